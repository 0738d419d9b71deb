#include "bake/BakedTest.h"
#include "engine/render/PictureCache.h"

namespace engine {
namespace {

using BakedPictures = test::BakedTest;

TEST_F(BakedPictures, SharedPartsTakeTheColoursOfEachUse) {
  shop.Write("art/_shared/style.css", ":root { --main: #00f; } .lit { fill: url(#shine); }");
  shop.WriteSvg("art/_shared/parts.svg", R"svg(
    <linearGradient id="shine"><stop stop-color="var(--main)"/></linearGradient>
    <symbol id="tile" viewBox="0 0 20 20"><rect class="lit" width="20" height="20"/></symbol>)svg");
  shop.WriteSvg("art/UI/a.svg", R"svg(
    <symbol id="tile" viewBox="0 0 100 40" data-scale="1">
      <use href="#tile"/><use href="#tile" x="20" style="--main: #f00"/>
      <rect x="40" width="20" height="20" style="--main: white" fill="var(--main-deep)"/>
    </symbol>
    <symbol id="panel" viewBox="0 0 30 20" data-slice="1 2 3 4"/>)svg");
  auto& sprite = Open().Add<Sprite>("UI/tile.png");
  sprite.SetAnchor(anchor::kBottomLeft);

  EXPECT_EQ(sprite.GetSize(), Size(100, 40));
  EXPECT_EQ(ColorAt({10, 30}), "#00f");
  EXPECT_EQ(ColorAt({30, 30}), "#f00");
  EXPECT_EQ(ColorAt({50, 30}), "#889");
  EXPECT_EQ(ColorAt({10, 10}), "#000");
  EXPECT_EQ(director->GetPictures().Get("UI/panel.png")->insets, (Insets{1, 2, 3, 4}));
}

TEST_F(BakedPictures, FramesOfAModelHangFiveBelowItsFeet) {
  shop.WriteSvg("rigs/a.svg", "<rect id='body' y='-40' width='20' height='60' fill='#0f0'/>");
  shop.Write("rigs/a.rig", "model imp\n bone b part=body\n clip stand 1f loop");
  Open().AddAt<Sprite>({100, 95}, "imp-stand_0.png").SetAnchor(anchor::kBottom);
  for (const Vec2 inside : {Vec2{102, 138}, Vec2{118, 82}}) EXPECT_EQ(ColorAt(inside), "#0f0");
  for (const Vec2 outside : {Vec2{97, 120}, Vec2{110, 143}, Vec2{110, 77}}) {
    EXPECT_EQ(ColorAt(outside), "#000");
  }
}

TEST_F(BakedPictures, AFontHasItsGlyphsAndInheritsItsLook) {
  shop.Write("fonts/a.json", R"({"big": {"glyphs": "■", "size": 40, "fill": "#f00"},
                                 "rank/small": {"like": "big", "size": 20}})");
  Open();
  const std::string metrics = bake::ReadFile(shop.output() / "Fonts/rank/small.fnt");
  EXPECT_THAT(metrics, ::testing::HasSubstr("glyph\t9632\t20\t"));
  director->GetRunningScene()->AddAt<Sprite>({100, 100}, "Fonts/rank/small/9632.png");
  EXPECT_EQ(ColorAt({100, 100}), "#f00");
}

}  // namespace
}  // namespace engine
