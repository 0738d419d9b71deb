/*
 * Opens the loading screen for replays, a lesson, an arena match and a mission that cannot start,
 * and checks what it shows and where it leads. Each case fills in the battle parameters, runs the
 * screen through g_MC, lets time pass and then reads nodes by their path. The replay and the
 * lesson are followed until their battle scene appears. The arena is looked at while it still
 * loads, and the failing mission is followed until the loading scene has gone.
 */
#include "client/battle/scene/LoadingScene.h"

#include <gtest/gtest.h>

#include "client/app/ModuleControl.h"
#include "client/app/Services.h"
#include "client/battle/scene/BattleGuideScene.h"
#include "client/battle/scene/BattleVideoScene.h"
#include "client/ui/toolkit/Style.h"
#include "engine/text/Label.h"
#include "support/client/Battles.h"

namespace client {
namespace {

class LoadingScreen : public testing::TestWithParam<test::ScreenShape> {};

TEST_P(LoadingScreen, ShowsEveryPlayerOfAMatchAndThenStartsIt) {
  for (const int players : {2, 4}) {
    test::Game game(GetParam());
    battle::LoadingParams params = test::ReplayParams(players);
    params.vPlayerData[0].set_star(40);
    params.vPlayerData[1].set_map_id(players == 2 ? 50003 : 50004);
    g_MC->RunScene(screen::Battle{params});
    game.Look(fmt::format("loading-{}-players-{}", players, GetParam().name), 1.2);
    for (int playerId = 1; playerId <= players; ++playerId) {
      EXPECT_EQ(game.GetText(fmt::format("Player_{}/Text_name", playerId)),
                fmt::format("Player {}", playerId));
    }
    // Within the 170 x 400 frame: the portrait high up, the name at the centre, the rank below.
    const Node& banner = game.Find("Player_1");
    // Turns the child's anchor point into the banner's own coordinates by way of world space, so
    // the numbers below hold on every screen shape, whatever the scale or the nodes in between.
    const auto placeOf = [&](const char* name) {
      const Node& node = game.Find(fmt::format("Player_1/{}", name));
      return banner.ToLocal(node.ToWorld(node.GetSize().At(node.GetAnchor())));
    };
    EXPECT_EQ(banner.GetSize(), Size(170, 400));
    EXPECT_NEAR((placeOf("Node_portrait") - Vec2(85, 320)).Length(), 0, 0.01);
    EXPECT_NEAR((placeOf("Node_rank") - Vec2(85, 140)).Length(), 0, 0.01);
    EXPECT_NEAR(placeOf("Text_name").y, 200, 0.5);
    const Node& badge = *game.Find("Player_1/Node_rank").GetChildren().front();
    // Stars hang out below the badge's own box, so the lowest child has a negative y: on a badge
    // 100 high the check expects 100 * (0.5 - 0.85) = -35.
    double lowest = badge.GetSize().height;
    for (const auto& part : badge.GetChildren()) lowest = std::min(lowest, part->GetPosition().y);
    EXPECT_NEAR(lowest, badge.GetSize().height * (0.5 - 0.85), 0.01)
        << "the stars stand 0.85 of the badge below its centre";
    const Node& versus = game.Find("Image_vs");
    EXPECT_NEAR((versus.GetPosition() - versus.GetParent()->GetSize().At({0.5, 0.65})).Length(), 0,
                0.01)
        << "the VS sign stands at 0.65 of the middle panel's height";
    EXPECT_TRUE(game.Shows("Loading...."));
    const Label& caption = game.Find<Label>("Text_loading");
    EXPECT_EQ(caption.GetPosition(), Vec2(880, 50));
    EXPECT_EQ(caption.GetAnchor(), anchor::kLeft);
    EXPECT_TRUE(game.AdvanceUntil([&] { return game.FindByType<BattleVideoScene>(); }));
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LoadingScreen, testing::ValuesIn(test::kScreenShapes));

TEST(LoadingScene, ShowsNoPlayersBeforeALesson) {
  test::Game game;
  g_MC->RunScene(screen::GuideBattle{104});
  game.Look("loading-lesson");
  EXPECT_FALSE(game.IsShown("Image_vs"));
  EXPECT_TRUE(game.AdvanceUntil([&] { return game.FindByType<BattleGuideScene>(); }));
}

TEST(LoadingScene, ShowsTheScoresOfAnArenaAndWaitsForTheServer) {
  test::World world;
  test::OnlineGame ann(world, "Ann");
  ann.Join();
  battle::LoadingParams params = test::ReplayParams();
  params.roomType = qz::RoomType::Arena;
  // Without recorded battle data there is nothing to play from, so the loading screen is still up
  // for the look five seconds later.
  params.battleData.reset();
  // Ann takes the second place and the first gets a number that is not hers, so Player_2 is the
  // banner whose name must be green.
  params.vPlayerData[1].set_uid(ann.account.number);
  params.vPlayerData[0].set_uid(ann.account.number + 1);
  // Losses are not given but follow from the two numbers: 7 played less 5 won leaves 2.
  params.vPlayerData[1].set_num(7);
  params.vPlayerData[1].set_win(5);
  g_MC->RunScene(screen::Battle{params});
  ann.Look("loading-arena", 5);

  EXPECT_EQ(ann.GetText("Player_2/Text_wins"), "5");
  EXPECT_EQ(ann.GetText("Player_2/Text_losses"), "2");
  const Node& banner = ann.Find("Player_2");
  const Node& wins = ann.Find("Player_2/Text_wins");
  EXPECT_NEAR(banner.ToLocal(wins.ToWorld(wins.GetSize().At(wins.GetAnchor()))).y, 120, 0.5)
      << "the score at three tenths of the frame's height";
  EXPECT_EQ(ann.Find<Label>("Player_2/Text_name").GetColor(), qz::GREEN);
}

TEST(LoadingScene, SaysWhyABattleCannotStartAndLeaves) {
  test::Game game;
  g_MC->RunScene(screen::Battle{{.roomType = qz::RoomType::Mission, .missionId = 9999}});
  game.Advance(0.5);
  EXPECT_TRUE(game.Shows("9999"));
  // A battle that failed to load must not stay behind as the current one.
  EXPECT_FALSE(qz::gdMng);
  EXPECT_TRUE(game.AdvanceUntil([&] { return !game.FindByType<LoadingScene>(); }));
}

}  // namespace
}  // namespace client
