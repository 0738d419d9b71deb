#include "client/battle/BattleScreens.h"
#include "client/player/UserDataManager.h"
#include "client/screens/missions/MissionCard.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/InformationDlg.h"
#include "rules/GameTables.h"
#include "support/client/OnlineGame.h"

namespace client {
namespace {

class OfflineBattles : public testing::TestWithParam<test::ScreenShape> {
 protected:
  OfflineBattles() {
    g_MC->GetScreens().Add<screen::Battle>([this](const screen::Battle& request) -> Owned<Node> {
      started.emplace_back(request.params.roomType, request.params.missionId);
      return nullptr;
    });
  }

  // A player who has won the training battles up to this one.
  test::Account CreatePlayer(int lastTraining) {
    const test::Account account = world.server.CreateAccount("Ann");
    world.server.FinishTutorial(account, lastTraining);
    return account;
  }
  void TapAndWait(std::string_view path) {
    game.Tap(path);
    game.Advance(2.2);
  }
  void Look(std::string_view name) { game.Look(fmt::format("{}_{}", name, GetParam().name)); }
  int FirstMission() { return game.TryFind<MissionCard>("Image_map1")->GetMission()->id; }

  test::World world;
  test::OnlineGame game{world, CreatePlayer(101), test::TestSettings(GetParam())};
  std::vector<std::pair<qz::RoomType, int>> started;
};

TEST_P(OfflineBattles, TheMapLeadsToTheNextMissionAndRefusesTheOnesBeyond) {
  game.Join();
  g_User->UpdateMission(101);
  g_MC->OpenModule(screen::Mission{});
  game.Advance(1);
  game.TapAt(game.Find("Tab2").GetWorldPosition());
  game.Advance(2);
  EXPECT_EQ(FirstMission(), 109);
  game.Tap("MoreChapters");
  EXPECT_EQ(game.GetVisibleTexts().back(), qz::w("error11"));
  TapAndWait("Chapter_1");
  Look("missions");
  EXPECT_TRUE(game.IsShown("Image_map1/Image_stamp"));
  EXPECT_FALSE(game.IsShown("Image_map2/Image_mask"));
  EXPECT_TRUE(game.IsShown("Image_map3/Image_mask"));

  TapAndWait("Button_3");
  Look("mission_detail");
  game.Tap("Button_start_3");
  EXPECT_TRUE(game.Shows(qz::w("a00260", "碎石如雨", qz::w("a00066"))));
  g_MC->CloseTopModule();
  game.Advance(1);
  TapAndWait("Button_2");
  game.Tap("Button_start_3");
  EXPECT_EQ(started, (decltype(started){{qz::RoomType::Mission, 102}}));
}

TEST_P(OfflineBattles, TheMapRemembersTheChapterAndPointsAtAMissingUnit) {
  game.Join();
  g_User->UpdateMission(103);
  const auto reopen = [&] {
    g_MC->CloseTopModule();
    game.Advance(0.2);
    g_MC->OpenModule(screen::Mission{});
    game.Advance(2);
  };
  reopen();
  TapAndWait("Tab3");
  EXPECT_EQ(FirstMission(), 309);
  reopen();
  EXPECT_EQ(FirstMission(), 109);
  TapAndWait("Tab2");
  TapAndWait("Chapter_1");
  reopen();
  EXPECT_EQ(FirstMission(), 201);

  TapAndWait("Button_3");
  game.Tap("Button_start_3");
  Look("mission_locked_unit");
  EXPECT_TRUE(game.IsShown("Sprite_target2"));
  EXPECT_FALSE(game.IsShown("Sprite_target3"));
  EXPECT_TRUE(game.Find<ListView>("Panel_unit").GetItem(0)->TryFind("RedPoint"));
  for (const int unitId : qz::Tables().missions.GetMissionInfo(203)->units) {
    g_User->AddUnitList({unitId});
  }
  qz::dispatchEvent(qz::ROLE_UPDATE{});
  EXPECT_FALSE(game.IsShown("Panel_unit/RedPoint") || game.IsShown("Panel_unit/Image_lock"));
  game.Tap("Button_start_3");
  EXPECT_EQ(started.size(), 1u);
}

TEST_P(OfflineBattles, LeavingTheMapWhileACardTakesOffLeavesNothingBehind) {
  game.Join();
  g_MC->OpenModule(screen::Mission{});
  game.Advance(2);
  game.Tap("Button_1");
  game.Advance(0.25);
  g_MC->CloseTopModule();
  game.Advance(0.2);
  EXPECT_TRUE(g_MC->IsAllModuleClose());
  EXPECT_THAT(game.GetScene().GetChildren(), testing::IsEmpty());
}

TEST_P(OfflineBattles, TrainingEntriesUnlockInTurnAndPayOutBeforeTheyArePlayedAgain) {
  game.Join();
  g_User->UpdateAchievement({139, qz::AchieveState::Completed});
  g_MC->OpenModule(screen::Dungeon{});
  game.Advance(5);
  Look("dungeon");
  game.Tap("Button_3");
  EXPECT_TRUE(game.Shows(qz::w("a00120")));
  const auto claim = [&](std::string_view button) {
    TapAndWait(button);
    EXPECT_TRUE(game.FindByType<InformationDlg>()) << button;
    game.TapAt({5, 5});
    game.Advance(2);
    EXPECT_FALSE(game.FindByType<InformationDlg>()) << button;
  };
  claim("Button_1");
  EXPECT_TRUE(game.IsShown("Button_1/Image_stamp"));
  game.Tap("Button_1");
  game.Tap("Button_2");

  world.server.FinishTutorial(game.account, 104);
  game.Advance(15);
  game.Tap("Button_4");
  Look("mirror");
  claim("Item_1/Button");
  EXPECT_TRUE(game.IsShown("Item_1/Image_stamp"));
  game.Tap("Item_3/Button");
  game.Tap("Item_2/Button");
  using enum qz::RoomType;
  EXPECT_EQ(started, (decltype(started){{Guide, 101}, {Guide, 102}, {Guide, 105}}));
}

INSTANTIATE_TEST_SUITE_P(Shapes, OfflineBattles, testing::ValuesIn(test::kScreenShapes));

}  // namespace
}  // namespace client
