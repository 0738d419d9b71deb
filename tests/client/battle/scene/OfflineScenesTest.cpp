/*
 * Runs battles that need no server, namely replays, a mission and guide lessons, inside a full
 * client. One replay is first played by the driver alone, and its state hashes and loser are the
 * measure for the same battle drawn at several frame rates. The other tests send commands or
 * touches to the battle in qz::gdMng, let time pass and watch frames, events, the camera and
 * labels. qz::gdMng holds a battle only between the start of a scene and its end, so it is read
 * after the start.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/Content.h"
#include "battle/actor/ActorManager.h"
#include "battle/actor/King.h"
#include "battle/driver/FrameDriver.h"
#include "battle/setup/GuideBattleSetup.h"
#include "battle/setup/LoadBattle.h"
#include "client/app/Events.h"
#include "client/app/Services.h"
#include "client/app/SoundUtil.h"
#include "client/battle/BattleEvents.h"
#include "client/battle/scene/EntryFlash.h"
#include "rules/GameTables.h"
#include "rules/Players.h"
#include "support/battle/ShippedContent.h"
#include "support/client/HashLog.h"
#include "support/client/ResultCatcher.h"

namespace client {
namespace {

using qz::WorldType;

struct BareRun {
  test::HashesByFrame hashes;
  WorldType loser;
};

// Plays the battle to its end with no client and no clock, one frame per turn of the loop. Only a
// verdict ends the loop, so the parameters must describe a battle that reaches one. The hash is
// taken after each frame under the new frame count, to be matched by frame number with the
// client's log.
BareRun RunWithoutViews(const battle::LoadingParams& params) {
  const battle::Content& content = test::ShippedContent();
  const auto loaded =
      battle::LoadBattle(content, content.tables().common.GetConstants(), params, std::nullopt);
  battle::GameDataManager& battle = *loaded.battle;
  battle::BuildBattle(battle);
  const auto driver = battle::MakeDriver(battle);
  test::HashesByFrame hashes;
  while (!battle.outcome.GetLoser()) {
    driver->GameFrameTurn();
    hashes[battle.GetFrameCount()] = battle.GetStateHash();
  }
  return {std::move(hashes), *battle.outcome.GetLoser()};
}

class ReplayAtRate : public testing::TestWithParam<double> {};

TEST_P(ReplayAtRate, IsTheSameBattleAsWithoutViewsAndEndsInItsResult) {
  const battle::LoadingParams params = test::ReplayParams(2, "qingtong1", "huangjin3");
  const BareRun bare = RunWithoutViews(params);
  test::Game game;
  // Both watchers are in place before the battle starts, so the log has the early frames too.
  test::ResultCatcher catcher(game);
  test::HashLog log(game);
  test::StartBattle(game, params);
  // A battle runs 20 frames a second. At 3 steps a second one step must therefore play six or
  // seven battle frames, while at 75 many steps play none; neither may change the outcome. The
  // bound of 3600 seconds stops a battle that never gives a result.
  for (double time = 0; !catcher.result && time < 3600; time += 1 / GetParam()) {
    game.GetDirector().Step(1 / GetParam());
  }
  ASSERT_TRUE(catcher.result);
  EXPECT_EQ(catcher.result->type, qz::RoomType::Video);
  // The bare run knows the loser, the result names the winner.
  EXPECT_EQ(catcher.result->win, qz::GetOtherWorld(bare.loser));
  EXPECT_GT(log.Compare(bare.hashes), 300);
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, ReplayAtRate, testing::Values(3, 24, 75));

TEST(Replay, StandsStillWhileHaltedAndLeavesAtNormalSpeed) {
  test::Game game;
  BattleSceneBase& scene = test::StartBattle(game, test::ReplayParams());
  const auto framesInASecond = [&] {
    const int before = qz::gdMng->GetFrameCount();
    game.Advance(1);
    return qz::gdMng->GetFrameCount() - before;
  };
  game.GetDirector().SetTimeScale(4);
  // 20 frames a second at four times the speed make 80, give or take one for where the second
  // begins.
  EXPECT_NEAR(framesInASecond(), 80, 1);
  scene.SetHalted(true);
  EXPECT_EQ(framesInASecond(), 0);
  scene.SetHalted(false);
  EXPECT_NEAR(framesInASecond(), 80, 1);

  g_MC->RunScene(screen::Clear{});
  game.Step(2);
  // The scale was still 4 when the scene was left, so leaving it must have put it back to 1.
  EXPECT_EQ(game.GetDirector().GetTimeScale(), 1);
  EXPECT_FALSE(qz::gdMng);
}

TEST(Mission, OpensWithCloudsAndMusicAndIsLostWhenNobodyDefends) {
  test::Game game;
  test::ResultCatcher catcher(game);
  g_MC->RunScene(screen::Battle{{.roomType = qz::RoomType::Mission, .missionId = 312}});
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.FindByType<EntryFlash>(); }));
  // Late enough for the clouds to be under way and early enough that they still show; after three
  // more seconds they must be gone.
  game.Advance(0.55);
  game.Screenshot("battle-entry");
  EXPECT_THAT(G_SoundUtil->GetAudio().Playing(), testing::Contains(testing::HasSubstr("battle")));
  game.Look("battle-mission", 3);
  EXPECT_FALSE(game.FindByType<EntryFlash>());
  EXPECT_TRUE(game.Shows(qz::w("a00222", qz::gdMng->waves.GetWaveCount())));
  for (const char* absent : {"Farmer", "Button_monster", "Button_refresh", "Button_tech"}) {
    EXPECT_FALSE(game.IsShown(absent)) << absent;
  }

  game.GetDirector().SetTimeScale(3);
  ASSERT_TRUE(game.AdvanceUntil([&] { return catcher.result.has_value(); }, 600));
  EXPECT_EQ(catcher.result->type, qz::RoomType::Mission);
  EXPECT_FALSE(catcher.result->bWin);
}

// With the tutorial switched off nothing would bring the slots up, and a first lesson would leave
// the player with no control at all; with it on, the lesson hides both until it shows them.
TEST(Lesson, WithTheTutorialOffALessonOpensWithItsSlotsAndAWayOut) {
  for (const bool tutorial : {false, true}) {
    client::Settings settings = test::TestSettings();
    settings.Guide_Flag = tutorial;
    test::Game game(settings);
    test::StartGuideBattle(game, 101);
    game.Advance(2);
    // Compares two truth values that must differ: with the tutorial on the node is hidden, with it
    // off it is shown.
    EXPECT_NE(game.IsShown("Node_offer"), tutorial) << "tutorial " << tutorial;
    EXPECT_NE(game.IsShown("Button_pause"), tutorial) << "tutorial " << tutorial;
    if (!tutorial) game.Look("lesson-without-tutorial");
  }
}

TEST(Lesson, APausingDialogStopsItsFrames) {
  test::Game game;
  BattleSceneBase& scene = test::StartGuideBattle(game);
  scene.SetPause(true);
  const int frames = qz::gdMng->GetFrameCount();
  game.Advance(1);
  EXPECT_EQ(qz::gdMng->GetFrameCount(), frames);
  scene.SetPause(false);
  game.Advance(1);
  EXPECT_NEAR(qz::gdMng->GetFrameCount(), frames + 20, 1);
}

TEST(Lesson, TheCameraSeeksTheFallenKingBeforeTheResultOpens) {
  test::Game game;
  test::ResultCatcher catcher(game);
  MapView& map = test::StartGuideBattle(game).GetMap();
  int wins = 0;
  const Token listener =
      EventDispatcher::GetInstance().AddEventListener<qz::FIGHT_WIN>([&] { ++wins; });
  // Taken before the surrender, while the King still stands.
  const qz::Point king = qz::gdMng->ActorMng(WorldType::Right).FindKing()->GetPosition();

  qz::gdMng->AddCommand({qz::RIGHT_SIDE_PLAYER_ID, qz::command::Yield{}});
  game.Advance(0.5);
  EXPECT_TRUE(game.Shows(qz::w("a00117")));
  EXPECT_FALSE(map.IsOnScreen(king));
  qz::gdMng->SendCommand(qz::command::Yield{});  // too late to change the verdict
  // About 2.2 seconds after the surrender the camera has reached the King, but the result must
  // still be waiting.
  game.Advance(1.7);
  game.Screenshot("battle-king-falls");
  EXPECT_TRUE(map.IsOnScreen(king));
  EXPECT_FALSE(catcher.result);

  game.Advance(5);
  // Two surrenders were sent, one for each side, yet only the first decides and only one result
  // comes.
  ASSERT_EQ(catcher.count, 1);
  EXPECT_TRUE(catcher.result->bWin);
  EXPECT_EQ(wins, 1);
}

// The camera crosses to the fallen King at its pace, leaving and arriving softly: every frame shows
// a point on the way, further along than the last, and none skips a stretch of it.
TEST(Lesson, TheCameraMovesToTheFallenKingOverItsWholeTime) {
  std::vector<test::ScreenShape> shapes(std::begin(test::kScreenShapes),
                                        std::end(test::kScreenShapes));
  shapes.push_back({"900x700", {900, 700}});
  for (const test::ScreenShape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    test::Game game(shape);
    MapView& map = test::StartGuideBattle(game).GetMap();
    const qz::Point from = map.GetCentre();
    qz::gdMng->AddCommand({qz::RIGHT_SIDE_PLAYER_ID, qz::command::Yield{}});
    // Returns on the first frame that moves the camera, so the path begins with the resting point
    // and the first step.
    ASSERT_TRUE(game.AdvanceUntil([&] { return qz::Distance(map.GetCentre(), from) > 0; }, 1));

    std::vector<qz::Point> path{from, map.GetCentre()};
    // The limit of 600 points ends the loop should the camera never come to rest.
    while (path.size() < 600) {
      game.Step();
      path.push_back(map.GetCentre());
      if (qz::Distance(path.back(), path[path.size() - 2]) < 1e-9) break;
    }
    const qz::Point to = path.back();
    const double length = qz::Distance(from, to);
    // The loop ends on a point equal to the one before, so the last step has no length. Five
    // points, for example, have four steps of which three move: 5 - 2 = 3. For the same reason the
    // last point before arrival is the third from the end.
    const double frames = static_cast<double>(path.size() - 2);
    // A way of 900, for instance, should take 900 / 1500 = 0.6 seconds, with two frames of
    // tolerance.
    EXPECT_NEAR(frames * test::Game::kFrameSeconds, length / 1500, 2 * test::Game::kFrameSeconds)
        << "the pace stays 1500";
    ASSERT_GT(length, 500);

    const double average = length / frames;
    double travelled = 0;
    for (std::size_t frame = 1; frame < path.size(); ++frame) {
      const double step = qz::Distance(path[frame - 1], path[frame]);
      travelled += step;
      // The straight distance from the start equals the sum of the steps only if the camera goes
      // in a line and never turns back.
      EXPECT_NEAR(qz::Distance(from, path[frame]), travelled, 0.5) << "frame " << frame;
      // A soft start and end make the middle faster than the average, but a jump over part of the
      // way would exceed this bound.
      EXPECT_LT(step, 1.6 * average) << "frame " << frame;
    }
    EXPECT_LT(qz::Distance(from, path[1]), average / 2) << "it leaves softly";
    EXPECT_LT(qz::Distance(path[path.size() - 3], to), average / 2) << "it arrives softly";
  }
}

TEST(Lesson, TheWaveLabelCountsOnFromTheWaveAfterTheSetupsStart) {
  test::Game game;
  test::StartGuideBattle(game);
  const int start = battle::guide_data(qz::gdMng->room.missionId)->startWave;
  EXPECT_EQ(game.GetText("Text_wave"), fmt::format("{}", start + 1));

  qz::gdMng->waves.CallMonsterEarly();
  // The battle is still preparing here, so the test first waits for the wave to begin. Otherwise
  // the next wait would be met at once and the label would be read too early.
  ASSERT_TRUE(game.AdvanceUntil([] { return !qz::gdMng->IsPreparing(); }));
  ASSERT_TRUE(game.AdvanceUntil([] { return qz::gdMng->IsPreparing(); }, 120));
  EXPECT_EQ(game.GetText("Text_wave"), fmt::format("{}", start + 2));
}

// Takes the place of the battle's focus and keeps the points that touches deliver to it.
class FocusProbe final : public battle::FocusNode {
 public:
  void ActiveFocus() override {}
  void InactiveFocus() override {}
  void DoFocus(qz::Point screenPoint) override { taps.push_back(screenPoint); }

  std::vector<qz::Point> taps;
};

TEST(Lesson, AShortTouchOnTheMapGoesToTheFocusWhileInputIsOn) {
  test::Game game;
  test::StartGuideBattle(game);
  FocusProbe probe;
  qz::gdMng->focus.SetFocusNode(&probe);
  const Vec2 start{600, 330};
  // 21 along either axis is already a drag. Further down 20 on both axes still counts as a tap,
  // although that way is about 28 long, so the limit holds for each axis by itself. The point
  // delivered is where the touch began.
  game.Drag(start, start + Vec2{21, 0});
  game.Drag(start, start + Vec2{0, -21});
  g_MC->SetEnableUI(false);
  game.TapAt(start);
  g_MC->SetEnableUI(true);
  EXPECT_THAT(probe.taps, testing::IsEmpty());

  game.Drag(start, start + Vec2{20, -20});
  EXPECT_THAT(probe.taps, testing::ElementsAre(ToPoint(start)));
  // The probe is a local that is destroyed before the game, so the battle must let go of its
  // pointer first.
  qz::gdMng->focus.SetFocusNode(nullptr);
}

TEST(Lesson, BuildingIsAnnouncedAndEndsAStepOfTheGuide) {
  test::Game game;
  test::StartGuideBattle(game);
  std::vector<std::pair<int, int>> built;
  int finished = 0;
  EventDispatcher& events = EventDispatcher::GetInstance();
  // The tokens keep the two listeners registered until the test ends.
  const Token soldiers = events.AddEventListener<qz::ADD_SOLDIER>(
      [&](const qz::ADD_SOLDIER& event) { built.emplace_back(event.playerId, event.pos); });
  const Token steps = events.AddEventListener<qz::GUIDE_FINISHED>([&] { ++finished; });

  qz::gdMng->SendCommand(qz::command::AddUnit{.coin = 50, .id = 1000, .pos = 3});
  game.Advance(0.1);
  // The announcement names player 1, for whom SendCommand acted, and the tile from the command.
  EXPECT_THAT(built, testing::ElementsAre(std::pair(1, 3)));
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace client
