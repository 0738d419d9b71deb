// A battle opens on the player's own King and build tiles, on every shape of screen.
#include <gtest/gtest.h>

#include "battle/GameDataManager.h"
#include "battle/actor/ActorBase.h"
#include "battle/setup/GuideBattleSetup.h"
#include "client/app/Services.h"
#include "client/battle/scene/BattleSceneBase.h"
#include "client/battle/view/ActorView.h"
#include "client/battle/view/BattleTargetUI.h"
#include "client/battle/view/MapView.h"
#include "rules/GameTables.h"
#include "support/client/Battles.h"
#include "support/client/OnlineGame.h"

namespace test {
namespace {

// Where the own King and his plate stand on the screen, and what of the interface hangs over his
// columns from the top: the strip, the status panel and the goal banners once they have slid in.
struct KingInView {
  engine::Rect king;
  double freeTop;
};

std::optional<KingInView> LookAtOwnKing(Game& game) {
  constexpr engine::Rect kBody{{-60, -20}, {120, 200}};  // from the feet, in map space
  for (engine::Node* node : game.GetShownNodes()) {
    const auto* view = dynamic_cast<client::ActorView*>(node);
    if (!view || view->GetActor().GetType() != qz::ActorType::King ||
        view->GetActor().GetWorldType() != qz::gdMng->room.selfWorld)
      continue;
    const engine::Rect king =
        view->GetWorldTransform().Bounds(kBody).Union(view->Find("KingPlate").GetWorldBox());
    const auto isOver = [&king](const engine::Rect& box) {
      return box.Left() < king.Right() && box.Right() > king.Left();
    };
    double top = game.Find("Node_strip").GetWorldBox().Bottom();
    if (game.IsShown("Node_display") && isOver(game.Find("Node_display").GetWorldBox()))
      top = std::min(top, game.Find("Node_display").GetWorldBox().Bottom());
    for (engine::Node* shown : game.GetShownNodes()) {
      const auto* goal = dynamic_cast<client::BattleTargetUI*>(shown);
      if (goal && isOver(goal->GetRestingBox()))
        top = std::min(top, goal->GetRestingBox().Bottom());
    }
    return KingInView{king, top};
  }
  return std::nullopt;
}

// The own King shows whole in the window, his plate below all that hangs over him from the top.
void ExpectKingClear(Game& game, const std::string& seen) {
  const std::optional<KingInView> view = LookAtOwnKing(game);
  ASSERT_TRUE(view) << seen << ": no King";
  const engine::Rect screen{{}, engine::SceneSize()};
  const engine::Rect& king = view->king;
  const bool clear = king.Left() >= 0 && king.Right() <= screen.Right() && king.Bottom() >= 0 &&
                     king.Top() <= view->freeTop;
  EXPECT_TRUE(clear) << seen << ": the King " << king.Left() << ".." << king.Right() << " x "
                     << king.Bottom() << ".." << king.Top() << ", free below " << view->freeTop
                     << " on a screen " << screen.Right() << " x " << screen.Top();
  if (!clear) game.Screenshot(fmt::format("king-covered-{}", seen));
}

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

// Whatever battle the player enters, and whatever shape the window takes in it, the view shows his
// own King whole with the plate that names him below the top strip, the status panel and the goal
// of a mission: a mission's own opening point and the point a resize keeps are steered clear.
TEST_P(StartView, TheOwnKingStandsClearOfTheInterfaceAtTheStartAndAfterAResize) {
  const ScreenShape low{"1024x576", {1024, 576}};
  const std::vector<ScreenShape> shapes{kScreenShapes[0], kScreenShapes[1], kScreenShapes[2], low};
  const auto throughShapes = [&](Game& game, const std::string& battle) {
    game.Advance(1.5);  // the goal has slid in
    ExpectKingClear(game, fmt::format("{}-{}", battle, GetParam().name));
    for (const ScreenShape& shape : shapes) {
      if (std::string_view(shape.name) == GetParam().name) continue;
      game.GetDirector().SetFrameSize(shape.pixels);
      game.Advance(1);
      ExpectKingClear(game, fmt::format("{}-{}-to-{}", battle, GetParam().name, shape.name));
    }
  };
  for (const int mission : {101, 109}) {
    Game game(GetParam());
    StartMission(game, mission);
    throughShapes(game, fmt::format("mission{}", mission));
  }
  World world;
  OnlineGame ann(world, "Ann", TestSettings(GetParam()));
  ann.Join();
  StartNetworkBattle({&ann});
  throughShapes(ann, "practice");
}

// A window that changes its shape mid-battle keeps the point in the middle, as far as the map's
// edges allow, and shows map from edge to edge.
TEST(StartView, AResizedWindowKeepsItsPointAndShowsOnlyMap) {
  Game game(kScreenShapes[0]);
  client::MapView& map = StartMission(game).GetMap();
  game.Advance(1);  // the view has made room for the goal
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
  game.Advance(1);  // the view has made room for the goal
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
