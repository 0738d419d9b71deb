// A battle opens on the player's own King and build tiles, on every shape of screen.
#include <gtest/gtest.h>

#include "battle/GameDataManager.h"
#include "battle/setup/GuideBattleSetup.h"
#include "client/battle/scene/BattleSceneBase.h"
#include "client/battle/view/MapView.h"
#include "client/app/Services.h"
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
    for (const auto& entry : qz::Tables().missions.GetMissionInfo()) missions.push_back(entry.first);
  }
  for (const int id : missions) {
    Game game(GetParam());
    ExpectHomeInView(StartMission(game, id), fmt::format("mission {}", id));
    if (id < 200 && id % 4 == 1) game.Screenshot(fmt::format("start-view-{}-{}", id, GetParam().name));
  }
}

TEST_P(StartView, ShowsTheKingAndTheBuildTilesOfEveryLesson) {
  for (const int lesson : {101, 103, 104, 105, 106}) {
    Game game(GetParam());
    ExpectHomeInView(StartGuideBattle(game, lesson), fmt::format("lesson {}", lesson));
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, StartView, testing::ValuesIn(kScreenShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
