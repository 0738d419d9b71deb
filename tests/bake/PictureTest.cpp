/*
 * Bakes small sources, shows them in the engine and reads colours back from the screen, so a fault
 * in the drawing, the packing or the sampling shows up as a wrong colour. Sources have to be
 * written before Open, which bakes them and creates the director that ColorAt needs. The shipped
 * ground is the exception: that test reads the finished pages directly, with no engine.
 */
#include <fmt/format.h>

#include <array>
#include <map>
#include <sstream>

#include "bake/BakedTest.h"
#include "bake/core/Files.h"
#include "engine/render/PictureCache.h"
#include "support/Folders.h"

namespace engine {
namespace {

using BakedPictures = test::BakedTest;

TEST_F(BakedPictures, SharedPartsTakeTheColoursOfEachUse) {
  // The variable is reached only through a gradient that the class refers to, so each use needs a
  // gradient of its own colours; one shared by all uses would paint both tiles alike.
  shop.Write("art/_shared/style.css", ":root { --main: #00f; } .lit { fill: url(#shine); }");
  shop.WriteSvg("art/_shared/parts.svg", R"svg(
    <linearGradient id="shine"><stop stop-color="var(--main)"/></linearGradient>
    <symbol id="tile" viewBox="0 0 20 20"><rect class="lit" width="20" height="20"/></symbol>)svg");
  // The picture has the same id as the shared symbol it uses. The href must find the shared one,
  // not the picture itself.
  shop.WriteSvg("art/UI/a.svg", R"svg(
    <symbol id="tile" viewBox="0 0 100 40" data-scale="1">
      <use href="#tile"/><use href="#tile" x="20" style="--main: #f00"/>
      <rect x="40" width="20" height="20" style="--main: white" fill="var(--main-deep)"/>
    </symbol>
    <symbol id="panel" viewBox="0 0 30 20" data-slice="1 2 3 4"/>)svg");
  auto& sprite = Open().Add<Sprite>("UI/tile.png");
  // With the bottom left corner at the origin, scene points are picture points with y turned over:
  // scene y 30 is y 10 in the SVG, inside the top row of squares.
  sprite.SetAnchor(anchor::kBottomLeft);

  EXPECT_EQ(sprite.GetSize(), Size(100, 40));
  EXPECT_EQ(ColorAt({10, 30}), "#00f");
  EXPECT_EQ(ColorAt({30, 30}), "#f00");
  // No source here sets --main-deep. The bake derives it from the --main in force at the element,
  // and white gives #889.
  EXPECT_EQ(ColorAt({50, 30}), "#889");
  // Nothing is drawn in the lower half, so the black behind the sprite shows.
  EXPECT_EQ(ColorAt({10, 10}), "#000");
  EXPECT_EQ(director->GetPictures().Get("UI/panel.png")->insets, (Insets{1, 2, 3, 4}));
}

// A picture that names its atlas keeps its name, but lies on a page of that atlas alone, so that a
// screen that shows it alone loads no more.
TEST_F(BakedPictures, APictureThatNamesItsAtlasLiesOnASmallPageOfItsOwn) {
  shop.WriteSvg("art/UI/a.svg", R"svg(
    <symbol id="big" viewBox="0 0 300 300"><rect width="300" height="300" fill="#f00"/></symbol>
    <symbol id="small" viewBox="0 0 20 20" data-atlas="UI/first" data-scale="1">
      <rect width="20" height="20" fill="#0f0"/></symbol>)svg");
  const std::string index = bake::ReadFile(shop.Baked() / "pictures.index");
  // The page's sides must be 20 to 29, the picture's 20 and a narrow margin. The 300 wide picture
  // could not fit there.
  EXPECT_THAT(index, testing::ContainsRegex("atlas\tUI/first\npage\tAtlas/UI/first-0.png\t2[0-9]\t"
                                            "2[0-9]\npicture\tUI/small.png\t"));
  EXPECT_THAT(index, testing::ContainsRegex("atlas\tUI\npage\tAtlas/UI-0.png\t[0-9]+\t[0-9]+\n"
                                            "picture\tUI/big.png\t"));
  Open().Add<Sprite>("UI/small.png").SetAnchor(anchor::kBottomLeft);
  EXPECT_EQ(ColorAt({10, 10}), "#0f0");
}

// Ground is laid from copies of one picture side by side, also drawn small, where the texels
// of the levels below the first reach past the picture's edges into its neighbours on the page.
TEST_F(BakedPictures, ARepeatingPictureShowsNoSeamBetweenItsCopies) {
  // The magenta dot shares the atlas so that a texel fetched from beyond the grass shows as
  // another colour.
  shop.WriteSvg("art/Map/a.svg", R"svg(
    <symbol id="grass" viewBox="0 0 64 64" data-repeat=""><rect width="64" height="64" fill="#0f0"/></symbol>
    <symbol id="dot" viewBox="0 0 8 8"><rect width="8" height="8" fill="#f0f"/></symbol>)svg");
  Scene& scene = Open();
  // The smaller scales bring in the lower mipmap levels and put the seams between whole pixels: at
  // 0.4 a side is 25.6.
  for (const double scale : {1.0, 0.4, 0.3}) {
    const double side = 64 * scale;
    for (int copy = 0; copy < 3; ++copy) {
      for (int row = 0; row < 2; ++row) {
        scene.AddAt<Sprite>({100 + copy * side, 100 + row * side}, "Map/grass.png")
            .SetAnchor(anchor::kBottomLeft)
            .SetScale(scale);
      }
    }
    for (const double along : {0.25, 0.5, 0.75}) {
      for (const double seam : {side, 2 * side}) {
        for (const double across : {-0.5, 0.5}) {
          // Looks half a unit to either side of a seam. At 0.4 the first seam lies at 125.6, so
          // the points are at 125.1 and 126.1.
          const Vec2 vertical{100 + seam + across, 100 + along * side};
          const Vec2 horizontal{100 + along * 3 * side, 100 + side + across};
          EXPECT_EQ(ColorAt(vertical), "#0f0")
              << vertical.x << ", " << vertical.y << " at " << scale;
          EXPECT_EQ(ColorAt(horizontal), "#0f0")
              << horizontal.x << ", " << horizontal.y << " at " << scale;
        }
      }
    }
    // Copies of the last scale left underneath would fill a gap with green and hide it.
    scene.RemoveAllChildren();
  }
}

// What a repeating picture draws up to its sides and past them, as noise does, must carry on into
// the next copy and the one below; away from the sides the picture keeps its look.
TEST_F(BakedPictures, ARepeatingPictureCarriesOnIntoItsCopies) {
  // The ramp runs across the diagonal, so opposite sides differ strongly, and the rect reaches 16
  // past each side to give the bake something to carry on with.
  const std::string ramp = R"svg(
    <linearGradient id="ramp" gradientUnits="userSpaceOnUse" x2="64" y2="64">
      <stop stop-color="#f00"/><stop offset="1" stop-color="#00f"/></linearGradient>
    <rect x="-16" y="-16" width="96" height="96" fill="url(#ramp)"/>)svg";
  // The same drawing twice, once without data-repeat, as the measure of how the picture looks
  // untouched.
  shop.WriteSvg("art/Map/a.svg",
                "<symbol id='ramp' viewBox='0 0 64 64' data-scale='1' data-repeat=''>" + ramp +
                    "</symbol><symbol id='plain' viewBox='0 0 64 64' data-scale='1'>" + ramp +
                    "</symbol>");
  Scene& scene = Open();
  for (int copy = 0; copy < 2; ++copy) {
    for (int row = 0; row < 2; ++row) {
      scene.AddAt<Sprite>({100 + copy * 64, 100 + row * 64}, "Map/ramp.png")
          .SetAnchor(anchor::kBottomLeft);
    }
  }
  scene.AddAt<Sprite>({300, 100}, "Map/plain.png").SetAnchor(anchor::kBottomLeft);

  // Colours a step apart, or less, in every channel.
  const auto alike = [](const std::string& one, const std::string& other) {
    // Starts at 1 to pass over the '#'. #a05 and #b15 are alike; #a05 and #c05 are not.
    for (std::size_t digit = 1; digit < one.size(); ++digit) {
      if (std::abs(std::stoi(one.substr(digit, 1), nullptr, 16) -
                   std::stoi(other.substr(digit, 1), nullptr, 16)) > 1) {
        return false;
      }
    }
    return true;
  };
  for (const double along : {4.0, 20.0, 32.0, 44.0, 60.0, 84.0, 108.0, 124.0}) {
    // The seam is at 100 + 64 = 164. Were the ramp merely cut off, its sides at half height would
    // be about #40b on the left of the seam and #b04 on the right, far more than a step apart.
    const Vec2 left{163.5, 100 + along}, right{164.5, 100 + along};
    EXPECT_PRED2(alike, ColorAt(left), ColorAt(right)) << "across at " << along;
    const Vec2 above{100 + along, 163.5}, below{100 + along, 164.5};
    EXPECT_PRED2(alike, ColorAt(above), ColorAt(below)) << "down at " << along;
  }
  // These points lie within about six units of the centre, where the repeating picture must match
  // the plain one exactly.
  for (const Vec2 middle : {Vec2{28, 30}, Vec2{36, 32}, Vec2{32, 38}}) {
    EXPECT_EQ(ColorAt(Vec2{100, 100} + middle), ColorAt(Vec2{300, 100} + middle)) << middle.x;
  }
}

// The shipped ground of every map: where two copies meet, side by side or one above the other, the
// step from one line of texels to the next is no larger than it is within the picture.
TEST(ShippedGround, MeetsItsCopiesWithoutALine) {
  struct Place {
    std::string page;
    int left, top, width, height;
  };
  std::map<std::string, Place> places;
  std::istringstream index(bake::ReadFile(test::ResourceFolder() / "pictures.index"));
  // Kept from line to line: a picture's line does not name its page, which is the last one listed
  // before it.
  std::string page;
  for (std::string line; std::getline(index, line);) {
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
    if (fields.size() > 1 && fields[0] == "page") page = fields[1];
    if (fields.size() > 5 && fields[0] == "picture") {
      places[fields[1]] = {page, std::stoi(fields[2]), std::stoi(fields[3]), std::stoi(fields[4]),
                           std::stoi(fields[5])};
    }
  }
  for (const char* theme : {"town", "city", "snowfield", "seaside"}) {
    for (const char* ground : {"land", "lawn", "lane", "water"}) {
      const std::string name = fmt::format("Map/{}/{}.png", theme, ground);
      // Stops here because the [] below would add a missing name with an empty page and zero
      // sizes.
      ASSERT_TRUE(places.contains(name)) << name;
      const Place& place = places[name];
      const auto bitmap = Bitmap::Load(test::ResourceFolder() / place.page);
      ASSERT_TRUE(bitmap) << place.page;
      for (const bool across : {true, false}) {
        const int length = across ? place.width : place.height;
        const int breadth = across ? place.height : place.width;
        // The mean difference of two columns, or two rows, of the picture.
        const auto step = [&](int one, int other) {
          // Compares two lines of texels across the run: columns when across is true, rows
          // otherwise. Per texel it adds the differences of red, green and blue, then takes the
          // mean over the line.
          double sum = 0;
          for (int along = 0; along < breadth; ++along) {
            const auto texel = [&](int line) {
              return across ? bitmap->At(place.left + line, place.top + along)
                            : bitmap->At(place.left + along, place.top + line);
            };
            const Color a = texel(one), b = texel(other);
            sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
          }
          return sum / breadth;
        };
        double within = 0;
        // Stops one short of the end, giving length - 1 steps between neighbours, the number the
        // sum is then divided by.
        for (int line = 0; line + 1 < length; ++line) within += step(line, line + 1);
        within /= length - 1;
        // Where copies meet, the last line lies next to the first. With a mean step of 3 inside
        // the picture, that joint must stay below 6. The comparison is strict, so a picture of one
        // flat colour would fail, 0 not being below 0.
        EXPECT_LT(step(length - 1, 0), 2 * within) << name << (across ? " across" : " down");
      }
    }
  }
}

TEST_F(BakedPictures, FramesOfAModelHangFiveBelowItsFeet) {
  // SVG y points down, so the body reaches 40 above the rig's origin and 20 below it.
  shop.WriteSvg("rigs/a.svg", "<rect id='body' y='-40' width='20' height='60' fill='#0f0'/>");
  shop.Write("rigs/a.rig", "model imp\n bone b part=body\n clip stand 1f loop");
  // The frame's bottom edge goes to 95, which puts the origin at 100. The body then covers x 100
  // to 120 and y 80 to 140, and the points below lie just inside and just outside those sides.
  Open().AddAt<Sprite>({100, 95}, "imp-stand_0.png").SetAnchor(anchor::kBottom);
  for (const Vec2 inside : {Vec2{102, 138}, Vec2{118, 82}}) EXPECT_EQ(ColorAt(inside), "#0f0");
  for (const Vec2 outside : {Vec2{97, 120}, Vec2{110, 143}, Vec2{110, 77}}) {
    EXPECT_EQ(ColorAt(outside), "#000");
  }
}

TEST_F(BakedPictures, AFontHasItsGlyphsAndInheritsItsLook) {
  // The second font sets only its size; glyphs and fill must come from the first.
  shop.Write("fonts/a.json", R"({"big": {"glyphs": "■", "size": 40, "fill": "#f00"},
                                 "rank/small": {"like": "big", "size": 20}})");
  Open();
  const std::string metrics = bake::ReadFile(shop.output() / "Fonts/rank/small.fnt");
  // 9632 is the code point of the square, which also names the glyph's picture below.
  EXPECT_THAT(metrics, ::testing::HasSubstr("glyph\t9632\t20\t"));
  director->GetRunningScene()->AddAt<Sprite>({100, 100}, "Fonts/rank/small/9632.png");
  EXPECT_EQ(ColorAt({100, 100}), "#f00");
}

}  // namespace
}  // namespace engine
