/*
 * Drives whole bakes through a Workshop: a test writes sources, bakes, and looks at the steps run,
 * the errors or the files put out. Bakes of one Workshop share its output and cache, so the order
 * of writes and bakes within a test is what is being tested. The contact sheets and the packer are
 * called directly, without a bake before them.
 */
#include <gmock/gmock.h>

#include "bake/Workshop.h"
#include "bake/atlas/Packer.h"
#include "bake/sheet/Previews.h"

namespace bake {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* kDot = "<symbol id='dot' viewBox='0 0 8 8'><circle r='4'/></symbol>";

TEST(Baker, RunsOnlyWhatChangedAndRemovesWhatIsNoLongerMade) {
  const test::Workshop shop;
  shop.Write("maps/old.tmx", "<map/>");
  shop.WriteSvg("art/UI/a.svg", kDot);
  shop.Baked();
  // With nothing touched no step may run. This is the baseline for the lists below, which would
  // otherwise also hold steps that run every time.
  EXPECT_THAT(shop.Bake().stepsRun, IsEmpty());

  // A rename keeps the text and changes only the path, so the bake has to notice the set of files,
  // not just their contents.
  fs::rename(shop.content() / "maps/old.tmx", shop.content() / "maps/new.tmx");
  EXPECT_THAT(shop.Bake().stepsRun, ElementsAre("copies"));
  EXPECT_FALSE(fs::exists(shop.output() / "Map/old.tmx"));
  EXPECT_EQ(ReadFile(shop.output() / "Map/new.tmx"), "<map/>");

  // Here the sources stay as they are and an output goes missing; that alone must bring its step
  // back.
  fs::remove(shop.output() / "Atlas/UI-0.png");
  EXPECT_THAT(shop.Bake().stepsRun, ElementsAre("pictures"));
  EXPECT_TRUE(fs::exists(shop.output() / "Atlas/UI-0.png"));
}

TEST(Baker, AChangeToSharedArtReachesTheCachedPicturesThatUseIt) {
  const test::Workshop shop;
  shop.WriteSvg("art/UI/a.svg", "<symbol id='a' viewBox='0 0 8 8'><use href='#part'/></symbol>");
  shop.WriteSvg("art/_shared/parts.svg", "<rect id='part' width='8' height='8' fill='var(--x)'/>");
  // Only the style sheet changes between bakes. The picture reaches it through two hops, the
  // shared rect and its variable, so a cache that looked at a.svg alone would hand back the old
  // colour.
  const auto pageWith = [&](const std::string& color) {
    shop.Write("art/_shared/style.css", ":root { --x: " + color + "; }");
    return ReadFile(shop.Baked() / "Atlas/UI-0.png");
  };
  const std::string red = pageWith("#f00");
  EXPECT_NE(pageWith("#0000ff"), red);
  // Compares the bytes of the PNG, so going back to an earlier style must give exactly the earlier
  // page, cached or drawn anew.
  EXPECT_EQ(pageWith("#f00"), red);
}

TEST(Baker, ErrorsNameTheSourceAndComeAgainUntilItIsMended) {
  struct Case {
    std::string file, text, message;
  };
  const auto picture = [](const std::string& content) {
    return "<svg>\n<symbol id='a' viewBox='0 0 8 8'>\n" + content + "</symbol></svg>";
  };
  const Case cases[] = {
      {"art/UI/a.svg", "<svg>\n<g></svg>", "a.svg:2"},
      {"art/UI/a.svg", "<svg><symbol id='a'/></svg>", "a.svg:1: a picture needs a viewBox"},
      {"art/UI/a.svg", picture("<use href='#lost'/>"), "a.svg:3: no shape is called 'lost'"},
      {"art/UI/a.svg", picture("<g fill='var(--lost)'/>"), "a.svg:3: the variable --lost"},
      {"art/UI/a.svg", picture("<symbol id='a' viewBox='0 0 1 1'/>"), "is also drawn at"},
      {"fonts/a.json", R"({"x": {"like": "x"}})", "a.json: x"},
      {"layouts/a.json", "{", "layouts/a.json"},
      {"rigs/a.rig", "skeleton a\n clip run 1\n  leg x 0 1", "a.rig:3: a: 'leg' is not a bone"},
      {"rigs/a.rig", "skeleton a\n bone b part=lost", "a.rig:2: a: 'lost' is not a part"},
      {"rigs/a.rig", "skeleton a : b\nplan b : a", "inherits from itself"},
      {"rigs/a.rig", "skeleton a\n clip x = y\n clip y = x", "a.rig:2"},
      {"rigs/a.rig", "skeleton a\n bone b\n bone c in=b\n bone b in=c", "a.rig:4"},
      {"sound/a.sound", "music a\n track program=0\n  c d e | f", "a.sound:3: a: the bar line"},
      {"sound/a.sound", "sound a\n tone sine 440 1 gian=2", "a.sound:2: a: 'gian' is not one of"},
      {"sound/a.sound", "sound a\n tempo 90", "a.sound:1: nothing can be heard"},
  };
  const test::Workshop shop;
  for (const auto& [file, text, message] : cases) {
    // Plain Write rather than WriteSvg, whose wrapper would push each line number up by one.
    shop.Write(file, text);
    EXPECT_THAT(shop.Bake().errors, HasSubstr(message));
    // The second bake finds the same broken source. If a failed step were recorded as done, it
    // would report nothing.
    EXPECT_THAT(shop.Bake().errors, HasSubstr(message));
    // Several cases share a file name and all share the Workshop, so a source left behind would
    // add its errors to the next case.
    fs::remove(shop.content() / file);
  }
  shop.Baked();
}

TEST(Baker, WritesContactSheetsOfEveryKind) {
  const test::Workshop shop;
  for (const char* folder : {"art", "rigs", "sound"}) shop.AddSample(folder);
  const Previews previews(shop.content(), shop.cache(), {shop.output()});
  for (const auto& files : {previews.Pictures("UI/head"), previews.LineUp("Spine/,prince"),
                            previews.Strips("squire:run"), previews.Waves("ui/")}) {
    // An assertion that stops the test, since front() of an empty list is undefined.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_GT(Image::FromPng(ReadFile(files.front())).width(), 200);
  }
  // A filter that matches nothing throws instead of giving an empty list.
  EXPECT_THROW(previews.LineUp("nobody"), std::runtime_error);
}

// A repeating picture is kept clear of its neighbours and of the page's edge by its rim, on
// squares that the mipmaps keep whole.
TEST(Packer, RectanglesStayOnTheirPagesAndApart) {
  std::vector<Extent> sizes = {{3000, 1500}};
  // Mixed but repeatable sizes, 1 to 400 wide and 1 to 300 high, each seventh repeating. Index 14
  // gives 1 + 518 % 400 = 119 by 1 + 1274 % 300 = 75, and repeats.
  for (int index = 0; index < 300; ++index)
    sizes.push_back({1 + index * 37 % 400, 1 + index * 91 % 300, index % 7 == 0});
  const Packing packing = Pack(sizes);
  // Several pages are needed for the page comparison below to matter.
  ASSERT_GT(packing.pages.size(), 2u);
  for (std::size_t one = 0; one < sizes.size(); ++one) {
    const auto [page, x, y] = packing.spots[one];
    const Extent& extent = sizes[one];
    const Extent& sheet = packing.pages[page];
    const int rim = extent.repeats ? kMipmapBlock : 0;
    ASSERT_LE(x + extent.width + rim, sheet.width);
    ASSERT_LE(y + extent.height + rim, sheet.height);
    if (rim) {
      ASSERT_GE(std::min(x, y), rim);
      // Neither remainder is negative, so the sum is zero only when both are.
      ASSERT_EQ((x % kMipmapBlock) + (y % kMipmapBlock), 0);
      ASSERT_EQ((sheet.width % kMipmapBlock) + (sheet.height % kMipmapBlock), 0);
    }
    for (std::size_t other = 0; other < one; ++other) {
      const Packing::Spot& spot = packing.spots[other];
      // The largest of the four signed distances between the sides. Apart on one axis is enough:
      // 10 wide at x 0 and a neighbour at x 14 give 4, while overlapping rectangles make all four
      // negative.
      const int gap = std::max({spot.x - x - extent.width, x - spot.x - sizes[other].width,
                                spot.y - y - extent.height, y - spot.y - sizes[other].height});
      ASSERT_TRUE(spot.page != page || gap >= extent.Rim() + sizes[other].Rim());
    }
  }
}

}  // namespace
}  // namespace bake
