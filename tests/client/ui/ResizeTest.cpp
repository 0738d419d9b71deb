/*
 * Resizes the window while screens or a battle are up and checks, after a single step, that the
 * layout has followed. The first test opens its dialogs once and takes them through two more
 * shapes, so the second shape starts from the layout that the first one left. The other compares a
 * battle's nodes before and after one change. Expected positions come from the scene's size, read
 * again after the step, since figures from before the change would describe the old shape.
 */
#include <gmock/gmock.h>

#include "client/ui/BaseDlg.h"
#include "client/ui/MaskLayer.h"
#include "client/ui/Toolkit.h"
#include "support/client/Battles.h"
#include "support/client/Game.h"

namespace client {
namespace {

// Registered for screen::Store, it gives the test a full screen with a top bar and nothing of a
// store's own content.
class Hall final : public BaseDlg {
 public:
  Hall() : BaseDlg(screen::Store::kId, Backdrop::Picture) {}

 private:
  void onCreate() override {
    LoadUI("EmptyLayer", qz::UIPosHorizontal::Center, qz::UIPosVertical::Center, TopBar::Yes);
  }
};

// Whatever the window turns into, the screens that show take its shape in the same frame: no bars,
// the top bar along the top edge, a dialog in the middle and whole, its title clear of the toasts,
// and its dimming over all of it.
TEST(Resize, TheScreensThatShowTakeTheWindowsNewShapeAtOnce) {
  test::Game game(test::kScreenShapes[1]);
  g_MC->GetScreens().Add<screen::Store, Hall>();
  game.RunEmptyScene();
  g_MC->OpenModule(screen::Store{});
  g_MC->OpenModule(screen::ItemDetail{.itemId = qz::ItemID::Diamond});
  game.Advance(1);

  // The game starts in shape 1, so both passes change the size: from 1 to 0, then from 0 to 2.
  for (const test::ScreenShape& shape : {test::kScreenShapes[0], test::kScreenShapes[2]}) {
    game.GetDirector().SetFrameSize(shape.pixels);
    game.Step();
    const Rect scene{{}, SceneSize()};
    const Rect shown = game.GetDirector().GetViewport().GetVisibleRect();
    EXPECT_NEAR(shown.size.width, scene.size.width, 0.5) << shape << ": no bars";
    EXPECT_NEAR(shown.size.height, scene.size.height, 0.5) << shape << ": no bars";
    const Rect panel = game.Find("Image_bg").GetWorldBox();
    EXPECT_NEAR(panel.Center().x, scene.Center().x, 1) << shape;
    EXPECT_TRUE(panel.Bottom() >= 0 && panel.Top() <= scene.Top()) << shape;
    const Rect title = game.Find("Image_ribbon").GetWorldBox();
    EXPECT_FALSE(qz::GetToastBand().Meets(title.Bottom(), title.Top())) << shape;
    const Rect back = game.Find("Button_back").GetWorldBox();
    EXPECT_LT(back.Left(), 60) << shape;
    EXPECT_GT(back.Top(), scene.Top() - 60) << shape;
    for (const engine::Node* node : game.GetShownNodes()) {
      const auto* mask = dynamic_cast<const MaskLayer*>(node);
      // A mask may reach past the scene's edges but not fall short of one.
      if (!mask) continue;
      const Rect dim = mask->GetWorldBox();
      EXPECT_TRUE(dim.Left() <= 0 && dim.Bottom() <= 0 && dim.Right() >= scene.Right() &&
                  dim.Top() >= scene.Top())
          << shape << ": the dimming covers the window";
    }
    game.Look(fmt::format("resize-{}", shape.name), 0);
  }
}

TEST(Resize, ARunningBattleTakesTheNewShapeAndItsTopBarStaysTogether) {
  test::Game game(test::kScreenShapes[2]);
  test::StartMission(game);
  // Reads the scene's width at each call, so the offset stays comparable across the resize: x =
  // 300 in a scene 1000 wide gives -200, and at 1200 wide the node must stand at 400 to match.
  const auto fromMiddle = [&](std::string_view name) {
    return game.Find(name).GetWorldPosition().x - SceneSize().width / 2;
  };
  const double portrait = fromMiddle("Node_head_2");
  game.GetDirector().SetFrameSize(test::kScreenShapes[0].pixels);
  game.Step();
  EXPECT_NEAR(game.GetDirector().GetViewport().GetVisibleRect().size.width, SceneSize().width, 0.5);
  EXPECT_NEAR(fromMiddle("Node_head_2"), portrait, 1) << "the portrait beside its health bar";
  EXPECT_LT(game.Find("Node_head_2").GetWorldPosition().x, SceneSize().width);
  const Rect warning = game.Find("HitWarning").GetWorldBox();
  EXPECT_NEAR(warning.size.width, SceneSize().width, 1) << "the King's red frame rims the window";
  EXPECT_NEAR(warning.size.height, SceneSize().height, 1);
  game.Look("resize-battle-4x3");
}

}  // namespace
}  // namespace client
