// A battle opens on the player's own King and build tiles, on every shape of screen.
#include <gtest/gtest.h>

#include "battle/GameDataManager.h"
#include "battle/setup/GuideBattleSetup.h"
#include "client/app/Services.h"
#include "client/battle/scene/BattleSceneBase.h"
#include "client/battle/view/MapView.h"
#include "rules/GameTables.h"
#include "support/client/Battles.h"

namespace test {
namespace {

class StartView : public testing::TestWithParam<ScreenShape> {
 protected:
  static void ExpectHomeInView(const client::BattleSceneBase& scene, const std::string& battle) {
    const battle::GameDataManager& state = *qz::gdMng;
    const client::MapView& map = scene.GetMap();
    const qz::Point king = *state.gameMap.GetPlaces(*state.room.selfWorld).king;
    EXPECT_TRUE(map.IsOnScreen(king)) << battle << ": the King";
    for (const auto& [index, tile] : state.gameMap.GetTroopTiles(*state.room.playerId)) {
      EXPECT_TRUE(map.IsOnScreen(tile.centre)) << battle << ": build tile " << index;
    }
  }
};

TEST_P(StartView, ShowsTheKingAndTheBuildTilesOfEveryMission) {
  std::vector<int> missions;
  {
    const Game tables;
    for (const auto& entry : qz::Tables().missions.GetMissionInfo())
      missions.push_back(entry.first);
  }
  for (const int id : missions) {
    Game game(GetParam());
    ExpectHomeInView(StartMission(game, id), fmt::format("mission {}", id));
    if (id < 200 && id % 4 == 1)
      game.Screenshot(fmt::format("start-view-{}-{}", id, GetParam().name));
  }
}

TEST_P(StartView, ShowsTheKingAndTheBuildTilesOfEveryLesson) {
  for (const int lesson : {101, 103, 104, 105, 106}) {
    Game game(GetParam());
    ExpectHomeInView(StartGuideBattle(game, lesson), fmt::format("lesson {}", lesson));
  }
}

// A window that changes its shape mid-battle keeps the point in the middle, as far as the map's
// edges allow, and shows map from edge to edge.
TEST(StartView, AResizedWindowKeepsItsPointAndShowsOnlyMap) {
  Game game(kScreenShapes[0]);
  client::MapView& map = StartMission(game).GetMap();
  const engine::Size whole = map.GetPiexlSize();
  const qz::Point nearTheRightEdge{whole.width - 400, whole.height / 2};
  map.LookAt(nearTheRightEdge);
  for (const ScreenShape& shape : {kScreenShapes[2], kScreenShapes[1], kScreenShapes[0]}) {
    game.GetDirector().SetFrameSize(shape.pixels);
    game.Step();
    const engine::Size screen = engine::SceneSize();
    const qz::Point lowLeft = map.GetMapPosFromWorldPos({0, 0});
    const qz::Point highRight = map.GetMapPosFromWorldPos({screen.width, screen.height});
    EXPECT_GE(lowLeft.x, -1) << shape;
    EXPECT_GE(lowLeft.y, -1) << shape;
    EXPECT_LE(highRight.x, whole.width + 1) << shape << ": nothing beyond the map's right edge";
    EXPECT_LE(highRight.y, whole.height + 1) << shape;
    EXPECT_TRUE(map.IsOnScreen(nearTheRightEdge)) << shape;
  }
  const qz::Point middle{whole.width / 2, whole.height / 2};
  map.LookAt(middle);
  game.GetDirector().SetFrameSize(kScreenShapes[1].pixels);
  game.Step();
  EXPECT_NEAR(map.GetCentre().x, middle.x, 1) << "the middle stays in the middle";
  EXPECT_NEAR(map.GetCentre().y, middle.y, 1);
}

// The right-hand player's view starts against the map's right edge, where that King stands; a
// narrower window keeps it there, and so on the left.
TEST(StartView, AViewAgainstAnEdgeStaysAgainstItWhenTheWindowNarrows) {
  Game game(kScreenShapes[2]);
  client::MapView& map = StartMission(game).GetMap();
  const engine::Size whole = map.GetPiexlSize();
  for (const double side : {whole.width, 0.0}) {
    game.GetDirector().SetFrameSize(kScreenShapes[2].pixels);
    game.Step();
    map.LookAt({side, whole.height / 2});
    const qz::Point edge{side == 0 ? 10 : whole.width - 10, whole.height / 2};
    for (const ScreenShape& shape : {kScreenShapes[1], kScreenShapes[0]}) {
      game.GetDirector().SetFrameSize(shape.pixels);
      game.Step();
      EXPECT_TRUE(map.IsOnScreen(edge)) << shape << ": the edge at " << side;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, StartView, testing::ValuesIn(kScreenShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
