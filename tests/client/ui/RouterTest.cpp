#include <gmock/gmock.h>

#include "client/ui/BaseDlg.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/ItemDetailDlg.h"
#include "support/client/Game.h"

namespace client {
namespace {

using qz::UIModule;

// One class serves several requests, because the id comes from Request::kId and the layout is the
// same empty layer.
template <class Request>
class FullScreen final : public BaseDlg {
 public:
  FullScreen() : BaseDlg(Request::kId, Backdrop::Picture) {}

 private:
  void onCreate() override {
    LoadUI("EmptyLayer", qz::UIPosHorizontal::Center, qz::UIPosVertical::Center, TopBar::Yes);
  }
};

class RouterTest : public testing::TestWithParam<test::ScreenShape>, public test::Game {
 protected:
  RouterTest() : Game(GetParam()) {
    g_MC->GetScreens().Add<screen::Store, FullScreen<screen::Store>>();
    RunEmptyScene();
  }

  int allClosed = 0;
  // Declared after the counter it raises, so it is set up later and destroyed earlier. It also
  // listens before the constructor's body runs.
  Token listener = EventDispatcher::GetInstance().AddEventListener<qz::ON_All_DLG_CLOSE>(
      [this] { ++allClosed; });
};

TEST_P(RouterTest, AScreenOpensOnceAndTheBackKeyClosesFromTheTop) {
  ASSERT_TRUE(g_MC->OpenModule(screen::Store{}));
  EXPECT_FALSE(g_MC->OpenModule(screen::Store{}));
  // The refused id must leave nothing behind, or the valid request on the next line would fail as
  // a repeat.
  EXPECT_FALSE(g_MC->OpenModule(screen::ItemDetail{.itemId = -5}));
  ASSERT_TRUE(g_MC->OpenModule(screen::ItemDetail{.itemId = qz::ItemID::Diamond}));
  Look(fmt::format("item_detail_{}", GetParam().name));

  g_MC->CloseTopModule();
  EXPECT_FALSE(g_MC->IsModuleShowing(UIModule::ItemDetail));
  EXPECT_TRUE(g_MC->IsModuleShowing(UIModule::Store));
  Advance(0.2);
  EXPECT_FALSE(FindByType<ItemDetailDlg>());

  Tap("Button_back");
  Advance(0.4);
  EXPECT_FALSE(FindByType<BaseDlg>());
  // Still one: closing the item detail while the store showed did not send the event.
  EXPECT_EQ(allClosed, 1);
  g_MC->CloseModule(std::nullopt);
  EXPECT_EQ(allClosed, 2) << "a dialog without an id closing while no screen shows";
}

INSTANTIATE_TEST_SUITE_P(Shapes, RouterTest, testing::ValuesIn(test::kScreenShapes));

TEST(Router, TheItemDetailClosesByItsCloseButton) {
  test::Game game;
  game.RunEmptyScene();
  ASSERT_TRUE(g_MC->OpenModule(screen::ItemDetail{.itemId = qz::ItemID::Diamond}));
  game.Advance(0.5);
  game.Tap("Button_close");
  game.Advance(0.5);
  EXPECT_FALSE(g_MC->IsModuleShowing(UIModule::ItemDetail));
  EXPECT_FALSE(game.FindByType<ItemDetailDlg>());
}

TEST(Router, TheNameScreenStaysAndOnlyALogoutForgetsTheHistoryButNotTheChapter) {
  test::Game game;
  game.RunEmptyScene();
  g_MC->GetScreens().Add<screen::Name, FullScreen<screen::Name>>();
  g_MC->OpenModule(screen::Name{});
  g_MC->CloseTopModule();
  EXPECT_TRUE(g_MC->IsModuleShowing(UIModule::Name));

  // Switched off first, so that finding it on again below proves the scene switch restored it.
  g_MC->SetEnableUI(false);
  GameControl::ClearValueForType(qz::GameControlType::SwichScene);
  EXPECT_TRUE(g_MC->IsAllModuleClose() && g_MC->GetEnableUI());
  EXPECT_FALSE(g_MC->IsFirstEnter(UIModule::Name));
  g_MC->SetRecentOpenChapter({.difficulty = 2, .chapter = 3});
  GameControl::ClearValueForType(qz::GameControlType::Login);
  EXPECT_TRUE(g_MC->IsFirstEnter(UIModule::Name));
  EXPECT_EQ(g_MC->GetRecentOpenChapter()->chapter, 3) << "the recent chapter outlasts a logout";
}

TEST(Router, TheShowingCurrencyStoreHearsOfEveryRequestForItWithOrWithoutATab) {
  test::Game game;
  game.RunEmptyScene();
  g_MC->GetScreens().Add<screen::StoreDiamonds, FullScreen<screen::StoreDiamonds>>();
  std::vector<std::optional<qz::BuyType>> tabs;
  // Listens before the first opening, so the two entries expected below also show that this
  // opening sends no event: its Gold tab is absent, and only the two refused requests are heard.
  const Token listener = EventDispatcher::GetInstance().AddEventListener<qz::OPEN_DIAMOND_STORE>(
      [&tabs](const qz::OPEN_DIAMOND_STORE& event) { tabs.push_back(event.tab); });

  ASSERT_TRUE(g_MC->OpenModule(screen::StoreDiamonds{qz::BuyType::Gold}));
  EXPECT_FALSE(g_MC->OpenModule(screen::StoreDiamonds{}));
  EXPECT_FALSE(g_MC->OpenModule(screen::StoreDiamonds{qz::BuyType::WarGold}));
  EXPECT_THAT(tabs, testing::ElementsAre(std::nullopt, qz::BuyType::WarGold));
}

}  // namespace
}  // namespace client
