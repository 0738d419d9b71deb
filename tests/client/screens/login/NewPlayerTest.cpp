/*
 * Follows a new player at each window shape from registration through the choice of a name to
 * logging out and in again, taking pictures along the way. The one test is a single journey, so
 * each step relies on the state that the step before it left.
 */
#include "client/app/LocalDataUtil.h"
#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "support/client/OnlineGame.h"

namespace client {
namespace {

class NewPlayer : public testing::TestWithParam<test::ScreenShape> {
 protected:
  // Adds the shape's name, so the pictures of one shape do not take the names of another's.
  void Look(std::string_view name, double seconds = 1) {
    game.Look(fmt::format("{}_{}", name, GetParam().name), seconds);
  }

  test::World world;
  test::OnlineGame game{world, test::Account{}, test::TestSettings(GetParam())};
};

TEST_P(NewPlayer, RegistersChoosesANameAndFindsItAgainAfterLoggingOut) {
  const std::string longestUserName(18, 'a');
  ASSERT_TRUE(game.GetApp().Start());
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.IsShown("Button_regist"); }));
  Look("login_form");
  game.Tap("Button_regist");
  Look("login_register");
  game.TypeInto("Edit_name", longestUserName);
  game.TypeInto("Edit_password", "secret");
  game.TypeInto("Edit_repeat", "secret");
  game.Tap("Button_register");
  ASSERT_TRUE(game.WaitUntil([&] { return game.IsShown("Button_yes"); }));
  Look("login_notice", 1.5);
  game.Tap("Button_yes");
  Look("login_ready");
  game.Tap("Button_notice");
  game.PassLoginScene();

  // Neither the back key nor a touch outside may close the first naming; the dice must still be
  // there to tap.
  game.PressBack();
  game.TapAt({5, 5});
  game.Tap("Button_dice");
  Look("menu_name");
  const std::string name = game.GetText("Edit_name");
  game.Tap("Image_bg/Button_1");
  ASSERT_TRUE(game.WaitUntil([] { return !g_MC->IsFirstEnter(qz::UIModule::MainMenu); }));
  game.Advance(1);
  game.PressBack();
  Look("menu", 2);
  EXPECT_EQ(game.GetText("Text_name"), name);

  game.Tap("Button_setting");
  Look("menu_settings");
  game.Tap("Button_action");
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.IsShown("Button_login"); }));
  EXPECT_EQ(g_LD->GetWXUId(), "");
  EXPECT_EQ(game.GetText("Edit_name"), longestUserName);
  // Nothing is typed here: logging out forgets the id but leaves the form filled in.
  game.Tap("Button_login");
  game.PassLoginScene();
  EXPECT_EQ(g_User->GetNickname(), name);
  EXPECT_FALSE(g_MC->IsModuleShowing(qz::UIModule::Name));
}

INSTANTIATE_TEST_SUITE_P(Shapes, NewPlayer, testing::ValuesIn(test::kScreenShapes));

}  // namespace
}  // namespace client
