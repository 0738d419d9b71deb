// A new player's first day, with the real client and the real server over loopback, by taps
// alone: registering, the tutorial, a mission, a ranked battle, a chest, the store, a hero's star
// and the replay of that ranked battle. The pictures are build/shots/journey-*.png.

#include <gmock/gmock.h>

#include "battle/GameDataManager.h"
#include "client/app/ModuleControl.h"
#include "client/player/UserDataManager.h"
#include "client/screens/collection/common/CommonEvoDlg.h"
#include "client/screens/menu/MainMenuScene.h"
#include "client/screens/menu/OpenBoxLayer.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/InformationDlg.h"
#include "rules/GameTables.h"
#include "rules/Players.h"
#include "support/client/Battles.h"
#include "support/client/HudPlayer.h"
#include "support/client/Lobby.h"
#include "support/client/Pupil.h"

namespace client {
namespace {

constexpr double kSettleSeconds = 1;
constexpr double kThinkingSeconds = 2;
// A battle that takes longer than this never ends.
constexpr double kLongestBattle = 1200;
constexpr Vec2 kEmptySpot{8, 300};

constexpr int kFirstMission = 101;
constexpr int kFirstHero = 110;
constexpr int kFirstHeroShards = 30110;

class NewPlayer : public testing::Test {
 protected:
  void Look(std::string_view name, double seconds = kSettleSeconds) {
    game.Look(fmt::format("journey-{}", name), seconds);
  }
  void TapAndSettle(std::string_view path) { test::TapAndSettle(game, path); }
  bool IsOnMenu() { return dynamic_cast<MainMenuScene*>(&game.GetScene()) != nullptr; }

  // ---- The steps ----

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
    // The menu goes on to its usual first visit once the tutorial has let go of the player.
    ASSERT_TRUE(pupil.FollowUntil([] { return !g_MC->IsFirstEnter(qz::UIModule::MainMenu); }));
    game.Advance(2);
    Look("menu-after-tutorial");
    EXPECT_EQ(g_User->GetNickname(), "Ann");
    if (g_MC->IsModuleShowing(qz::UIModule::Activity)) {
      game.TapAt(kEmptySpot);
      game.Advance(0.5);
    }
  }

  void PlayTheFirstMission() {
    game.Tap("Button_mission");
    // The map opens on the last chapter, and takes taps once its cards are in.
    game.Advance(2);
    game.Tap("Chapter_1");
    game.Advance(2.2);
    Look("missions");
    game.Tap("Button_1");
    game.Advance(2);
    Look("mission-detail");
    game.Tap("Button_start_3");
    ASSERT_TRUE(test::EntersBattle(game));
    EXPECT_EQ(qz::gdMng->room.missionId, kFirstMission);
    Look("mission", 3);
    ASSERT_NO_FATAL_FAILURE(FightToTheEnd("mission-result"));
    EXPECT_TRUE(g_User->IsMissionCleared(kFirstMission));
    Look("menu-after-mission");
  }

  // Nobody else is looking for a battle, so the server sends its computer.
  void PlayARankedBattle() {
    game.Tap("Button_battle");
    Look("matching");
    ASSERT_TRUE(test::EntersBattle(game));
    EXPECT_EQ(qz::gdMng->room.roomType, qz::RoomType::AI);
    Look("ranked", 3);
    ASSERT_NO_FATAL_FAILURE(FightToTheEnd("ranked-result"));
    ASSERT_TRUE(lastWinner_);
    rankedWinner_ = *lastWinner_;
    EXPECT_EQ(g_User->GetBattleData(qz::BattleKind::Single).num, 1);
    Look("menu-after-ranked");
  }

  // The tutorial's chest, which needs no waiting.
  void OpenTheChest() {
    TapAndSettle("box1");
    Look("chest", 0);
    TapAndSettle("Button_start");
    TapAndSettle("box1");
    const int gold = g_User->GetItemNum(qz::ItemID::Gold);
    game.TapText("直接打开");
    ASSERT_TRUE(game.WaitUntil([&] { return game.FindByType<OpenBoxLayer>(); }));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.IsShown("Text_hint"); }, 30));
    Look("chest-opened", 0);
    game.TapAt(kEmptySpot);
    game.Advance(kSettleSeconds);
    EXPECT_GE(g_User->GetItemNum(qz::ItemID::Gold), gold + 999);
  }

  // Enough of the first hero's shards for his second star.
  void BuyShards() {
    TapAndSettle("Button_5");
    Look("store");
    game.TapText("英雄");
    game.Advance(kSettleSeconds);
    Node& shards = Offer(qz::w(fmt::format("item{}_name", kFirstHeroShards)));
    for (int purchase = 1; purchase <= 2; ++purchase) {
      game.Tap(shards);
      game.Tap("Button_purchase");
      ASSERT_TRUE(game.WaitUntil([this] { return game.FindByType<InformationDlg>(); }, 3));
      if (purchase == 1) Look("store-bought");
      game.TapAt(kEmptySpot);
      game.Advance(kSettleSeconds);
    }
    EXPECT_EQ(g_User->GetItemNum(kFirstHeroShards), 10);
    game.PressBack();
    game.Advance(kSettleSeconds);
  }

  void RaiseTheFirstHero() {
    TapAndSettle("Button_1");
    TapAndSettle("Button_hero");
    TapAndSettle(fmt::format("Hero_{}", kFirstHero));
    Look("hero");
    TapAndSettle("Button_up_3");
    Look("hero-star");
    game.Tap("Button_evo");
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.FindByType<CommonEvoDlg>(); }));
    Look("hero-starred", 2);
    EXPECT_EQ(g_User->FindHero(kFirstHero)->star, 2);
    for (int screen = 0; screen < 2; ++screen) {
      game.PressBack();
      game.Advance(kSettleSeconds);
    }
  }

  void WatchTheReplay() {
    TapAndSettle("Button_4");
    Look("replays");
    game.Tap("Button_watch");
    ASSERT_TRUE(test::EntersBattle(game));
    EXPECT_EQ(qz::gdMng->room.roomType, qz::RoomType::Video);
    Look("replay", 20);
    ASSERT_NO_FATAL_FAILURE(FightToTheEnd("replay-result", /*build=*/false));
    EXPECT_EQ(lastWinner_, rankedWinner_);
  }

  // ---- How the player plays ----

  // Builds while the slots show, if asked to, and taps on through the result until the main menu
  // is back. Pictures the first result shown, and notes the winner.
  void FightToTheEnd(std::string_view picture, bool build = true) {
    bool pictured = false;
    lastWinner_.reset();
    for (double spent = 0; !IsOnMenu(); spent += kThinkingSeconds) {
      ASSERT_LT(spent, kLongestBattle)
          << "the battle never ended: see " << game.Screenshot("journey-battle-stuck");
      if (qz::gdMng && qz::gdMng->outcome.GetLoser()) {
        lastWinner_ = qz::GetOtherWorld(*qz::gdMng->outcome.GetLoser());
      }
      for (const char* onward : {"Text_hint", "Text_continue", "Button_next"}) {
        if (!game.IsShown(onward)) continue;
        if (!std::exchange(pictured, true)) Look(picture);
        game.TapAt(game.Find(onward).GetWorldBox().Center());
      }
      if (build && qz::gdMng && game.IsShown("SoldierBtn_1/Image_frame")) BuildOnFreeTiles();
      game.Advance(kThinkingSeconds);
    }
  }

  // With the first slot's unit, on every free tile that the purse allows.
  void BuildOnFreeTiles() {
    test::HudPlayer player(game);
    const battle::GameDataManager& battle = player.Battle();
    const int cost = qz::Tables().actors.GetSoldierInfo(*battle.seat.GetCampRole(1))->cost;
    for (const auto& [tile, place] : battle.gameMap.GetTroopTiles(*battle.room.playerId)) {
      if (player.Purse().coinNum < cost) return;
      if (!player.TroopOn(tile)) player.Place(1, tile);
    }
  }

  // The store's offer of that item, on the open tab.
  Node& Offer(const std::string& name) {
    for (Node* offer : game.Find<ListView>("List_goods").GetItems()) {
      if (offer->Find<Label>("Text_name").GetText() == name) return *offer;
    }
    throw std::out_of_range("the store offers no " + name);
  }

  test::World world;
  test::OnlineGame game{world, test::Account{}, test::TutorialSettings()};
  test::Pupil pupil{game, {.album = "journey-tutorial", .pictured = {"101/11", "102/5"}}};
  std::optional<qz::WorldType> lastWinner_;
  qz::WorldType rankedWinner_{};
};

TEST_F(NewPlayer, LearnsPlaysAMissionAndARankedBattleSpendsAndWatchesTheReplay) {
  ASSERT_NO_FATAL_FAILURE(Register());
  ASSERT_NO_FATAL_FAILURE(LearnToPlay());
  ASSERT_NO_FATAL_FAILURE(PlayTheFirstMission());
  ASSERT_NO_FATAL_FAILURE(PlayARankedBattle());
  ASSERT_NO_FATAL_FAILURE(OpenTheChest());
  ASSERT_NO_FATAL_FAILURE(BuyShards());
  ASSERT_NO_FATAL_FAILURE(RaiseTheFirstHero());
  ASSERT_NO_FATAL_FAILURE(WatchTheReplay());
  Look("menu-at-the-end");
}

}  // namespace
}  // namespace client
