/*
 * Draws small scenes for real and compares the resulting pixels, along with the renderer's count
 * of draw calls. Most tests build nodes, then call ExpectPixels, which captures the screen and so
 * also renews the statistics that are read right after it. Others compare whole captures through
 * WorstDifference, where even a difference of one counts. The last tests go below the nodes, to
 * the device's frames and memory, to cached layers and to files that cannot be read.
 */
#include <SDL.h>
#include <SDL_opengl.h>

#include "SampleTest.h"
#include "engine/render/CachedLayer.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Texture.h"
#include "engine/text/FontCache.h"
#include "support/Megabytes.h"

namespace engine {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

struct Probe {
  // In scene units with y upwards, not in pixels of the capture.
  Vec2 at;
  Color color;
};

// Of any colour channel, between two pictures of the same size.
int WorstDifference(const Bitmap& seen, const Bitmap& expected) {
  // Pictures of unequal size have no matching pixels to compare, so they count as kOpaque apart
  // and neither is read out of range.
  if (seen.GetWidth() != expected.GetWidth() || seen.GetHeight() != expected.GetHeight()) {
    return kOpaque;
  }
  int worst = 0;
  for (int y = 0; y < seen.GetHeight(); ++y) {
    for (int x = 0; x < seen.GetWidth(); ++x) {
      const Color a = seen.At(x, y), b = expected.At(x, y);
      worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
  }
  return worst;
}

class RenderTest : public SampleTest {
 protected:
  // Captures once and checks each probe against that picture. A probe's point goes through the
  // viewport's transform and is cut down to a whole pixel, so probes are best kept clear of edges.
  // Alpha is not compared.
  void ExpectPixels(const std::vector<Probe>& probes) {
    const Bitmap screen = director.CaptureScreen().value();
    for (const auto& [at, expected] : probes) {
      const Vec2 pixel = director.GetViewport().SceneToPixels().Apply(at);
      const Color seen = screen.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
      const int error = std::max({std::abs(seen.r - expected.r), std::abs(seen.g - expected.g),
                                  std::abs(seen.b - expected.b)});
      // Two steps per channel are let through, for rounding in blending and scaling.
      EXPECT_LE(error, 2) << fmt::format("at {}, {} is {} {} {}", at.x, at.y, seen.r, seen.g,
                                         seen.b);
    }
  }
};

TEST_F(RenderTest, PicturesAreTrimmedMirroredAndSliced) {
  scene.AddAt<Sprite>({32, 32}, "trimmed.png");
  scene.AddAt<Sprite>({132, 32}, "trimmed.png").SetScaleX(-1);
  scene.AddAt<Sprite>({232, 32}, "trimmed.png").SetFlipped(false, true);
  scene.AddAt<Sprite>({332, 32}, "trimmed.png").SetRotation(90);
  scene.AddAt<Sprite>({200, 200}, "frame.png", Size{200, 100});

  // The picture is 64 x 64 with its green in the top left 16 x 16. Centred on 32, 32 that is
  // around 8, 56; mirrored about x 132 it moves to 156, 56, flipped upside down to 208, 8, and
  // turned clockwise to the top right, 356, 56. The frame spans 100..300, and its red edge still
  // ends between 2 and 6 units in despite the stretching.
  ExpectPixels({{{8, 56}, kGreen},
                {{8, 8}, kBlack},
                {{156, 56}, kGreen},
                {{208, 8}, kGreen},
                {{356, 56}, kGreen},
                {{102, 200}, kRed},
                {{106, 200}, kBlue},
                {{200, 248}, kRed}});
  // Five sprites from two pictures fit in one call, so turning, mirroring and slicing must not
  // split a batch.
  EXPECT_EQ(director.GetRenderer().GetStats().drawCalls, 1);
}

// What a sprite shows of its box: where its picture has pixels, however the box stretches, fits or
// mirrors it; a nine-sliced picture fills its box.
TEST_F(RenderTest, ASpritesDrawnBoxIsWhereItsPictureHasPixels) {
  auto& plain = scene.Add<Sprite>("trimmed.png");
  auto& fitted = scene.Add<Sprite>("trimmed.png", Size{256, 64}).SetKeepAspect(true);
  auto& stretched = scene.Add<Sprite>("trimmed.png", Size{128, 128});
  auto& mirrored = scene.Add<Sprite>("trimmed.png").SetFlipped(true);
  EXPECT_EQ(plain.GetDrawnBox(), (Rect{{0, 48}, {16, 16}}));
  // Kept in proportion, the 64 x 64 picture stays at that size in the middle of the 256 wide box,
  // which shifts it by (256 - 64) / 2 = 96. Stretched to 128 it doubles, so 0, 48 becomes 0, 96
  // and 16 becomes 32.
  EXPECT_EQ(fitted.GetDrawnBox(), (Rect{{96, 48}, {16, 16}}));
  EXPECT_EQ(stretched.GetDrawnBox(), (Rect{{0, 96}, {32, 32}}));
  EXPECT_EQ(mirrored.GetDrawnBox(), (Rect{{48, 48}, {16, 16}}));
  EXPECT_EQ(scene.Add<Sprite>("frame.png", Size{200, 100}).GetDrawnBox(), (Rect{{}, {200, 100}}));
  // A sprite without a picture has an empty box rather than a failure.
  EXPECT_TRUE(scene.Add<Sprite>().GetDrawnBox().size.IsEmpty());
}

TEST_F(RenderTest, TintOpacityGreyAndAdditiveBlending) {
  auto& group = scene.Add<Node>().SetColor(kBlue).SetOpacity(128);
  group.AddAt<Sprite>({20, 20}, "white.png");
  auto& apart = scene.Add<Node>().SetOpacity(0).SetCascadeOpacity(false);
  apart.AddAt<Sprite>({60, 20}, "white.png");
  scene.Add<Node>().SetGrey(true).AddAt<Sprite>({100, 20}, "green.png");
  scene.AddAt<Sprite>({140, 20}, "red.png");
  scene.AddAt<Sprite>({140, 20}, "green.png").SetBlend(Blend::Additive);
  scene.AddAt<Sprite>({180, 20}, "red.png").Add<Panel>(Size{30, 16}, kBlue).SetZOrder(-1);

  // Blue at opacity 128 over black leaves 128 of blue. The second group is fully clear itself but
  // does not pass that on, so its child stays white. Green turns to a grey of 149, its weight in
  // brightness, and added red and green make yellow. The panel with z -1 is drawn behind its own
  // parent and shows only where it sticks out, at 195.
  ExpectPixels({{{20, 20}, {0, 0, 128}},
                {{60, 20}, kWhite},
                {{100, 20}, {149, 149, 149}},
                {{140, 20}, {255, 255, 0}},
                {{180, 20}, kRed},
                {{195, 20}, kBlue}});
}

TEST_F(RenderTest, BarsAndPiesShowTheirShare) {
  const auto add = [&](Vec2 at, FillDirection direction, double percent) {
    scene.AddAt<ProgressBar>(at, "red.png", direction).SetPercent(percent).SetSize({100, 100});
  };
  add({50, 50}, FillDirection::Right, 30);
  add({150, 50}, FillDirection::Down, 30);
  add({50, 200}, FillDirection::Clockwise, 30);
  add({200, 200}, FillDirection::CounterClockwise, 30);

  // The bar to the right ends at x 30 and the one downwards at y 70, so the probes sit 2 to either
  // side. 30 percent of a pie is 108 degrees from the top: 95, 190 lies at about 103 degrees and
  // is filled, 95, 175 at about 119 and is not.
  ExpectPixels({{{28, 50}, kRed},
                {{32, 50}, kBlack},
                {{150, 72}, kRed},
                {{150, 68}, kBlack},
                {{95, 245}, kRed},
                {{95, 190}, kRed},
                {{95, 175}, kBlack},
                {{20, 230}, kBlack},
                {{170, 230}, kRed},
                {{230, 230}, kBlack}});
}

TEST_F(RenderTest, ClippingAndNestedStencils) {
  scene.Add<Panel>(SceneSize(), kBlue);
  auto& window = scene.Add<Node>(Size{200, 200}).SetClipping(true);
  auto& holed = window.Add<ClippingNode>(true);
  holed.GetStencil().AddAt<Sprite>({50, 50}, "white.png");
  // The panels are as large as the scene, so whatever limits them is the clipping: red fills the
  // window except under the inverted stencil, green shows just inside the inner stencil, and the
  // two probes beyond 200 keep the blue ground.
  holed.Add<Panel>(SceneSize(), kRed);
  auto& spot = holed.Add<ClippingNode>();
  spot.GetStencil().AddAt<Sprite>({150, 150}, "white.png");
  spot.Add<Panel>(SceneSize(), kGreen);

  ExpectPixels({{{50, 50}, kBlue},
                {{100, 100}, kRed},
                {{150, 150}, kGreen},
                {{250, 100}, kBlue},
                {{100, 250}, kBlue}});
}

TEST_F(RenderTest, PiecesOfOneTextureShareACallUnlessAnotherLiesBetweenThem) {
  for (const int x : {50, 150, 250}) {
    scene.AddAt<Panel>({x, 50}, Size{40, 40}, kBlue);
    scene.AddAt<Sprite>({x, 50}, "red.png");
  }
  ExpectPixels({{{54, 54}, kRed}, {{254, 54}, kRed}, {{280, 80}, kBlue}});
  // The panels and the pictures alternate, but no later panel touches an earlier picture, so the
  // three panels can go in one call and the pictures in the next.
  EXPECT_EQ(director.GetRenderer().GetStats().drawCalls, 2);

  scene.AddAt<Panel>({50, 50}, Size{40, 40}, kGreen);
  ExpectPixels({{{54, 54}, kGreen}, {{46, 46}, kRed}});
  // This panel covers part of a picture already queued; joining the first call would put it
  // underneath, so it needs a third.
  EXPECT_EQ(director.GetRenderer().GetStats().drawCalls, 3);
}

TEST_F(RenderTest, TextIsBatchedAndRasterisedOnce) {
  const TextStyle style{.size = 40, .color = kGreen, .outline = 4, .outlineColor = kRed};
  auto& label = scene.AddAt<Label>({100, 100}, "■", style);
  scene.AddAt<Label>({200, 200}, "双王之战 Twin Crowns");
  ExpectPixels({{{100, 100}, kGreen}, {{82, 100}, kRed}, {{117, 100}, kRed}, {{100, 83}, kRed}});
  EXPECT_EQ(director.GetRenderer().GetStats().drawCalls, 1);

  const int glyphs = director.GetFonts().GetAtlas().GetGlyphCount();
  // The new colour reaches the fill but not the outline, and needs no new glyph.
  label.SetText("■").SetColor(kBlue);
  scene.AddAt<Label>({200, 250}, "王之双 Crown");
  scene.AddAt<Label>({300, 50}, "12", TextStyle{.font = "Fonts/digits.fnt"});
  ExpectPixels({{{100, 100}, kBlue}, {{82, 100}, kRed}, {{288, 50}, kRed}, {{308, 50}, kGreen}});
  // The later texts reuse characters that were drawn before, and the digits come from a bitmap
  // font, so the atlas has not grown.
  EXPECT_EQ(director.GetFonts().GetAtlas().GetGlyphCount(), glyphs);
}

TEST_F(RenderTest, ANodeRendersToAFileThatLoadsAsAPicture) {
  const test::TempFolder folder;
  const std::string file = folder.path() / "card.png";
  const auto card = Make<Panel>(Size{60, 40}, kBlue);
  // Position and scale place the card among other nodes and must not affect the file, which is 60
  // x 40 all the same.
  card->SetPosition(999, 999).SetScale(3).AddAt<Sprite>({8, 32}, "red.png");
  ASSERT_TRUE(director.RenderToPng(*card, file));
  EXPECT_FALSE(director.RenderToPng(*card, folder.path() / "absent" / "card.png"));

  EXPECT_EQ(scene.AddAt<Sprite>({30, 20}, file).GetSize(), Size(60, 40));
  ExpectPixels({{{8, 32}, kRed}, {{8, 8}, kBlue}, {{70, 8}, kBlack}});
}

TEST(Bitmap, HalvingAveragesEachSquareOfFour) {
  struct Case {
    int width, height;
    Size half;
    Color topLeft;  // of the half
  };
  // Columns of red, red, red, blue, over and over.
  const auto columns = [](int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) bitmap.At(x, y) = x % 4 == 3 ? kBlue : kRed;
    }
    return bitmap;
  };
  // Sides are halved rounding down, but not below one: 5 x 3 gives 2 x 1, and 1 x 6 gives 1 x 3.
  for (const auto& [width, height, half, topLeft] :
       std::vector<Case>{{8, 4, {4, 2}, kRed},
                         {5, 3, {2, 1}, kRed},  // the odd row and column are left out
                         {1, 6, {1, 3}, kRed},  // a side of one stays one
                         {4, 1, {2, 1}, kRed}}) {
    const Bitmap halved = columns(width, height).Halved();
    EXPECT_EQ(Size(halved.GetWidth(), halved.GetHeight()), half) << width << " x " << height;
    EXPECT_EQ(halved.At(0, 0), topLeft) << width << " x " << height;
  }
  const Bitmap eight = columns(8, 4).Halved();
  EXPECT_EQ(eight.At(1, 1), (Color{128, 0, 128}));  // red and blue, rounded
  // Halving again averages red with the 128, 0, 128 beside it: 191.5 and 64, rounded up to 192 and
  // 64.
  EXPECT_EQ(eight.Halved().At(0, 0), (Color{192, 0, 64}));
}

// Drawn at a quarter of its size, a picture shows the average of its pixels rather than whichever
// it happens to hit: its smaller levels have reached the device, whether made there or here.
TEST_F(RenderTest, APictureDrawnSmallShowsItsSmallerLevels) {
  const test::TempFolder folder;
  Bitmap columns(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) columns.At(x, y) = x % 4 == 3 ? kBlue : kRed;
  }
  for (const bool here : {false, true}) {
    SCOPED_TRACE(here ? "made here" : "made by the device");
    // Each round has a file name of its own, so that the second does not meet the picture loaded
    // by the first.
    const std::string file = folder.path() / fmt::format("columns-{}.png", here);
    ASSERT_TRUE(columns.SavePng(file));
    // Has to be set before the sprite asks for its picture, as the levels are made for a newly
    // loaded one.
    director.GetRenderer().GetDevice().MakeLevelsHere(here);
    auto& sprite = scene.AddAt<Sprite>({100, 100}, file);
    sprite.SetScale(0.25);
    // One pixel covers four columns, three red and one blue: 191.25 of red and 63.75 of blue.
    // Hitting a single column would give pure red or pure blue.
    ExpectPixels({{{100, 100}, {191, 0, 64}}});
    sprite.RemoveFromParent();
  }
}

TEST_F(RenderTest, CapturesOfOtherSizesInBetweenLeaveTheScreenAsItWas) {
  const test::TempFolder folder;
  scene.AddAt<Sprite>({30, 20}, "red.png");
  const Bitmap first = director.CaptureScreen().value();
  const auto card = Make<Panel>(Size{60, 40}, kBlue);
  ASSERT_TRUE(director.RenderToPng(*card, folder.path() / "card.png"));
  // The card was drawn at 60 x 40 in between, so a size or viewport left over from it would show
  // here.
  const Bitmap again = director.CaptureScreen().value();
  EXPECT_EQ(WorstDifference(again, first), 0);
  ExpectPixels({{{30, 20}, kRed}, {{200, 150}, kBlack}});
}

TEST_F(RenderTest, OnlyUnusedTexturesAreDroppedAndTheyComeBack) {
  auto& sprite = scene.AddAt<Sprite>({20, 20}, "red.png");
  const auto texture = sprite.GetPicture()->texture;
  ExpectPixels({{{20, 20}, kRed}});
  director.GetPictures().DropUnused();
  EXPECT_TRUE(texture->IsLoaded());

  sprite.RemoveFromParent();
  // The removed sprite lives until the frame ends and uses its picture until then; without this
  // step the texture would still count as used.
  driver.Step();
  director.GetPictures().DropUnused();
  EXPECT_FALSE(texture->IsLoaded());
  scene.AddAt<Sprite>({20, 20}, "green.png");
  ExpectPixels({{{20, 20}, kGreen}});
}

// A hidden window never waits for its frames, so only the device keeps them from piling up.
TEST_F(RenderTest, ShownFramesDoNotPileUpInMemory) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer keeps freed memory for a while";
#endif
  // Cheap to send and slow to draw, so that the device falls behind unless it is held back.
  constexpr int kLayers = 400;
  constexpr int kFrames = 30;
  for (int layer = 0; layer < kLayers; ++layer) {
    scene.AddAt<Sprite>({200, 150}, "white.png", Size{400, 300}).SetOpacity(8);
  }
  Device& device = director.GetRenderer().GetDevice();
  ASSERT_TRUE(device.Open());
  const auto show = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      // Drawn and presented directly, without the driver, so nothing else paces the loop.
      director.DrawFrame();
      device.Present();
    }
  };
  // Three frames first, so that what is set aside once at the start is not counted as growth.
  show(kFrames / 10);
  const double before = test::StatusMegabytes("VmRSS");
  show(kFrames);
  EXPECT_LT(test::StatusMegabytes("VmRSS"), before + 4) << "from " << before;
}

// With two devices open, each lets go of its unfinished frames in its own context, whichever drew
// last; a fence is unknown to any other.
TEST_F(RenderTest, ADeviceLetsGoOfItsFramesInItsOwnContext) {
  Device& first = director.GetRenderer().GetDevice();
  ASSERT_TRUE(first.Open());
  // Looked up after opening the device, and it reports on whichever context is current when it is
  // called.
  const auto error = reinterpret_cast<GLenum (*)()>(SDL_GL_GetProcAddress("glGetError"));
  ASSERT_TRUE(error);
  {
    // Confined to this block, so the second device closes while the first is still open.
    Device second("second", {64, 64}, /*offscreen=*/true);
    ASSERT_TRUE(second.Open());
    second.Present();
    second.Present();
    first.Present();
    // Each call returns one recorded error and clears it. Draining them here leaves the final
    // check with what closing the second device and the next Present bring up; the limit of ten
    // keeps the loop finite.
    for (int drained = 0; drained < 10 && error() != GL_NO_ERROR; ++drained) {
    }
  }
  first.Present();
  EXPECT_EQ(error(), static_cast<GLenum>(GL_NO_ERROR));
}

// Overlapping pictures, turned, scaled down and half clear, on a ground of their own, drawn through
// a cached layer or not.
class StillPictures final : public Node {
 public:
  explicit StillPictures(bool cached) : cached_(cached) { SetSize({300, 200}); }

 private:
  void Draw(Renderer& renderer, const Paint& paint) override {
    // The one drawing routine for both ways, so that a difference between captures can come only
    // from the layer.
    const auto pictures = [&] {
      PictureCache& cache = GetDirector().GetPictures();
      renderer.FillRect({{}, GetSize()}, paint.Tinted(kBlue));
      for (int i = 0; i < 12; ++i) {
        // Fractional places and odd angles keep the edges off the pixel grid, where a layer
        // shifted by part of a pixel would give itself away.
        const Affine place = Affine::Compose({20.3 + 23.7 * i, 40.6 + 9.1 * i}, 17.0 * i,
                                             {0.45 + 0.1 * (i % 4), 0.6});
        const Color tint{255, 255, 255, i % 3 == 0 ? 128 : 255};
        renderer.DrawPicture(*cache.Get(i % 2 == 0 ? "red.png" : "trimmed.png"),
                             paint.With(place, tint));
      }
    };
    if (!cached_) return pictures();
    renderer.DrawCached(layer_, {{}, GetSize()}, paint, pictures);
  }

  bool cached_;
  // Belongs to the node and lasts between frames, which is what lets a later frame copy it instead
  // of drawing the pictures again.
  CachedLayer layer_;
};

TEST_F(RenderTest, ACachedLayerShowsWhatDrawingDirectlyWouldAndFollowsItsNode) {
  auto& direct = scene.Add<StillPictures>(false);
  for (const Vec2 offset : {Vec2{}, Vec2{10.37, -3.61}}) {
    direct.SetPosition(offset);
    const Bitmap expected = director.CaptureScreen().value();
    // Hidden while the cached one is captured, or the half clear pictures would be blended twice.
    direct.SetVisible(false);
    // A new node in each round starts with an empty layer, so its first capture has to fill it.
    auto& cached = scene.Add<StillPictures>(true);
    cached.SetPosition(offset);
    const Bitmap seen = director.CaptureScreen().value();
    EXPECT_GT(director.GetRenderer().GetStats().drawCalls, 1) << "drawn into the layer";
    EXPECT_EQ(WorstDifference(seen, expected), 0)
        << fmt::format("moved by {}, {}", offset.x, offset.y);

    // The picture is not needed; this second drawing renews the statistics, which now show the
    // filled layer being reused.
    director.CaptureScreen();
    EXPECT_EQ(director.GetRenderer().GetStats().drawCalls, 1) << "only the copy";
    cached.RemoveFromParent();
    direct.SetVisible(true);
    driver.Step();
  }
}

TEST_F(RenderTest, BrokenAndMissingPicturesAreNamed) {
  driver.GetProblems().Allow(ProblemKind::BrokenFile);
  driver.GetProblems().Allow(ProblemKind::MissingPicture);
  // Spoils the page before a sprite asks for a picture on it, so red.png fails along with its page
  // and nothing is drawn.
  Write("page.png", "not a picture");
  scene.AddAt<Sprite>({20, 20}, "red.png");
  scene.AddAt<Sprite>({20, 20}, "absent.png");
  ExpectPixels({{{20, 20}, kBlack}});

  // The second line has a word where a number belongs. The index is read by a director as it
  // starts, hence the new one, whose problems reach the same list.
  Write("pictures.index", "page\tpage.png\t64\t64\npicture\tred.png\t0\tzero\n");
  EXPECT_FALSE(Director(GetConfig()).GetPictures().TryGet("red.png"));
  for (const char* name : {"page.png", "absent.png", "pictures.index, line 2"}) {
    EXPECT_THAT(driver.GetProblems().GetSeen(), Contains(HasSubstr(name)));
  }
}

}  // namespace
}  // namespace engine
