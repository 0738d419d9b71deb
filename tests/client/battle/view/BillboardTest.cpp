#include <gtest/gtest.h>

#include "battle/core/Players.h"
#include "battle/map/MapSkin.h"
#include "client/battle/view/Billboard.h"
#include "client/ui/Toolkit.h"
#include "engine/render/Bitmap.h"
#include "engine/widget/Panel.h"
#include "support/client/Game.h"

namespace client {
namespace {

// A colour that no board is drawn in.
constexpr Color kBackdrop{255, 0, 255};
// Below this a pixel's difference from the backdrop is the soft edge of a shape.
constexpr int kSeen = 48;
// What the soft edges of the pictures may leave between the measure and the pixels.
constexpr double kEdge = 2;

// The screen's box, in its own pixels, of those that differ from the backdrop.
std::optional<Rect> DrawnPixels(const Bitmap& screen) {
  std::optional<Rect> drawn;
  for (int y = 0; y < screen.GetHeight(); ++y) {
    for (int x = 0; x < screen.GetWidth(); ++x) {
      const Color seen = screen.At(x, y);
      const int difference =
          std::max({std::abs(seen.r - kBackdrop.r), std::abs(seen.g - kBackdrop.g),
                    std::abs(seen.b - kBackdrop.b)});
      if (difference < kSeen) continue;
      const Rect pixel{{static_cast<double>(x), static_cast<double>(y)}, {1, 1}};
      drawn = drawn ? drawn->Union(pixel) : pixel;
    }
  }
  return drawn;
}

// The face that the armed card and the boards' places keep clear of is measured from the board's
// picture: on the screen, the board without its posts covers that box and no pixel beyond it, and
// its posts stand below the face, behind it.
TEST(Billboard, ItsFaceIsTheBoxOfWhatItsPictureDraws) {
  test::Game game;
  const Size scene = SceneSize();
  for (const int skinId : {50001, 50002, 50003, 50004}) {
    SCOPED_TRACE(skinId);
    game.RunEmptyScene();
    game.GetScene().AddChild(Make<Panel>(scene, kBackdrop), -1);
    Sprite& board = game.GetScene().AddChild(
        MakeBillboard(*battle::FindMapSkin(skinId), battle::Players{}, qz::WorldType::Left));
    board.SetPosition(scene.width / 2, scene.height / 4);
    Node& posts = board.Find("Posts");
    const Affine toScene = game.GetDirector().GetViewport().SceneToPixels().Inverse();
    const auto seen = [&] {
      game.Step();
      const Rect pixels = DrawnPixels(game.GetDirector().CaptureScreen().value()).value_or(Rect{});
      const Vec2 one = toScene.Apply(pixels.origin), other = toScene.Apply(pixels.At({1, 1}));
      return Rect::Between({std::min(one.x, other.x), std::min(one.y, other.y)},
                           {std::max(one.x, other.x), std::max(one.y, other.y)});
    };

    posts.SetVisible(false);
    const Rect face = seen();
    const Rect measured = GetBoardFace(board);
    EXPECT_NEAR(face.Left(), measured.Left(), kEdge);
    EXPECT_NEAR(face.Right(), measured.Right(), kEdge);
    EXPECT_NEAR(face.Bottom(), measured.Bottom(), kEdge);
    EXPECT_NEAR(face.Top(), measured.Top(), kEdge);

    posts.SetVisible(true);
    const Rect sign = seen();
    EXPECT_TRUE(qz::GetDrawnBox(posts).Intersects(measured)) << "the board floats over its posts";
    EXPECT_LE(sign.Top(), measured.Top() + kEdge) << "the posts rise over the face";
    EXPECT_GT(measured.Bottom() - sign.Bottom(), kEdge) << "no posts below the face";
  }
}

}  // namespace
}  // namespace client
