// A new player's first day, with the real client and the real server, by taps alone.

#include <gmock/gmock.h>

#include "battle/GameDataManager.h"
#include "client/app/ModuleControl.h"
#include "client/player/UserDataManager.h"
#include "client/screens/collection/common/CommonEvoDlg.h"
#include "client/screens/menu/MainMenuScene.h"
#include "client/screens/menu/OpenBoxLayer.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/InformationDlg.h"
#include "rules/Players.h"
#include "rules/GameTables.h"
#include "support/client/Battles.h"
#include "support/client/HudPlayer.h"
#include "support/client/Lobby.h"
#include "support/client/Pupil.h"

namespace client {
namespace {

// The menu goes on to its usual first visit once the tutorial has let go of the player.
bool IsFree() { return !g_MC->IsFirstEnter(qz::UIModule::MainMenu); }

// How long a battle may take before the player gives up on it.
constexpr double kLongestBattle = 900;
constexpr double kThinkingSeconds = 2;
constexpr int kFirstHero = 110;
constexpr int kFirstHeroShards = 30110;
constexpr engine::Vec2 kEmptySpot{8, 300};

class NewPlayer : public testing::Test {
 protected:
  // Builds with the first slot on every free tile that the purse allows while the slots show,
  // and taps on through the result, until the main menu is back. Pictures the first result shown.
  void FightToTheEnd(std::string_view picture) {
    test::HudPlayer player(game);
    const int self = *player.Battle().room.playerId;
    const std::map<int, battle::TroopTile> tiles = player.Battle().gameMap.GetTroopTiles(self);
    const int unit = *player.Battle().seat.GetCampRole(1);
    const int cost = qz::Tables().actors.GetSoldierInfo(unit)->cost;
    bool pictured = false;
    lastWinner_.reset();
    for (double spent = 0; !IsOnMenu(); spent += kThinkingSeconds) {
      if (qz::gdMng && qz::gdMng->outcome.GetLoser()) {
        lastWinner_ = qz::GetOtherWorld(*qz::gdMng->outcome.GetLoser());
      }
      ASSERT_LT(spent, kLongestBattle) << "the battle never ended: see "
                                       << game.Screenshot("journey-battle-stuck");
      for (const char* onward : {"Text_hint", "Text_continue", "Button_next"}) {
        if (!game.IsShown(onward)) continue;
        if (!std::exchange(pictured, true)) Look(picture);
        game.TapAt(game.Find(onward).GetWorldBox().Center());
      }
      for (const auto& [tile, place] : tiles) {
        if (!qz::gdMng || !game.IsShown("SoldierBtn_1/Image_frame")) break;
        if (player.Purse().coinNum < cost) break;
        if (!player.TroopOn(tile)) player.Place(1, tile);
      }
      game.Advance(kThinkingSeconds);
    }
  }

  // The store's offer of that item, on the open tab.
  Node& Goods(const std::string& name) {
    for (Node* offer : game.Find<ListView>("List_goods").GetItems()) {
      if (offer->Find<Label>("Text_name").GetText() == name) return *offer;
    }
    throw std::out_of_range("the store offers no " + name);
  }

  std::optional<qz::WorldType> lastWinner_;

  bool IsOnMenu() { return dynamic_cast<MainMenuScene*>(&game.GetScene()) != nullptr; }

  void Look(std::string_view name, double seconds = 1) {
    game.Look(fmt::format("journey-{}", name), seconds);
  }

  void Register() {
    ASSERT_TRUE(game.GetApp().Start());
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.IsShown("Button_regist"); }));
    game.Tap("Button_regist");
    game.TypeInto("Edit_name", "newcomer");
    game.TypeInto("Edit_password", "secret");
    game.TypeInto("Edit_repeat", "secret");
    Look("register");
    game.Tap("Button_register");
    game.PassLoginScene();
  }

  void LearnToPlay() {
    ASSERT_NO_FATAL_FAILURE(pupil.Enrol("Ann", "Button_new"));
    ASSERT_TRUE(pupil.FollowUntil(IsFree, 600));
    game.Advance(2);
    Look("menu-after-tutorial");
  }

  test::World world;
  test::OnlineGame game{world, test::Account{}, test::TutorialSettings()};
  test::Pupil pupil{game, {.album = "journey-tutorial", .pictured = {"101/11", "102/5"}}};
};

TEST_F(NewPlayer, LearnsPlaysAMissionAndARankedBattleSpendsAndWatchesTheReplay) {
  ASSERT_NO_FATAL_FAILURE(Register());
  ASSERT_NO_FATAL_FAILURE(LearnToPlay());
  game.Tap("Button_close");
  game.Advance(1);
  game.Tap("Button_mission");
  game.Advance(2);
  // The map opens on the last chapter, and the first mission is in the first.
  game.Tap("Chapter_1");
  game.Advance(2.2);
  Look("missions");
  game.Tap("Button_1");
  game.Advance(2);
  Look("mission-detail");
  game.Tap("Button_start_3");
  ASSERT_TRUE(test::EntersBattle(game));
  game.Advance(3);
  Look("mission");
  FightToTheEnd("mission-result");
  EXPECT_TRUE(g_User->IsMissionCleared(101));
  Look("menu-after-mission");

  game.Tap("Button_battle");
  Look("matching");
  ASSERT_TRUE(test::EntersBattle(game));
  game.Advance(3);
  Look("ranked");
  EXPECT_EQ(qz::gdMng->room.roomType, qz::RoomType::AI);
  FightToTheEnd("ranked-result");
  ASSERT_TRUE(lastWinner_);
  Look("menu-after-ranked");

  game.Tap("box1");
  game.Advance(1);
  Look("chest");
  game.Tap("Button_start");
  game.Advance(1);
  game.Tap("box1");
  game.Advance(1);
  const int gold = g_User->GetItemNum(qz::ItemID::Gold);
  game.TapText("直接打开");
  ASSERT_TRUE(game.WaitUntil([&] { return game.FindByType<OpenBoxLayer>(); }));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.IsShown("Text_hint"); }, 30));
  Look("chest-opened", 0);
  game.TapAt(kEmptySpot);
  game.Advance(1);
  EXPECT_GE(g_User->GetItemNum(qz::ItemID::Gold), gold + 999);

  // Enough of the first hero's shards for his second star.
  game.Tap("Button_5");
  game.Advance(1);
  Look("store");
  game.TapText("英雄");
  game.Advance(1);
  Node& shards = Goods(qz::w("item30110_name"));
  for (int purchase = 1; purchase <= 2; ++purchase) {
    game.Tap(shards);
    game.Tap("Button_purchase");
    ASSERT_TRUE(game.WaitUntil([this] { return game.FindByType<InformationDlg>(); }, 3));
    if (purchase == 1) Look("store-bought");
    game.TapAt(kEmptySpot);
    game.Advance(1);
  }
  EXPECT_EQ(g_User->GetItemNum(kFirstHeroShards), 10);
  game.PressBack();
  game.Advance(1);

  game.Tap("Button_1");
  game.Advance(1);
  game.Tap("Button_hero");
  game.Advance(1);
  game.Tap(fmt::format("Hero_{}", kFirstHero));
  game.Advance(1);
  Look("hero");
  game.Tap("Button_up_3");
  game.Advance(1);
  Look("hero-star");
  game.Tap("Button_evo");
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.FindByType<CommonEvoDlg>(); }));
  Look("hero-starred", 2);
  EXPECT_EQ(g_User->FindHero(kFirstHero)->star, 2);
  fmt::print("{}\n", game.DumpTree());
  fmt::print("{}\n", game.DumpTree());
}

}  // namespace
}  // namespace client
