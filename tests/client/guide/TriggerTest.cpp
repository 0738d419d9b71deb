/*
 * Tests guide triggers from the single condition up to a whole mission. The fixture's tests
 * register a row whose action only counts, send events to the shared g_Triggers, step the game and
 * compare the count. The other tests check the configured rows against the guide groups they name,
 * call the condition classes directly, and play missions to their end through a client and its
 * server.
 */
#include <gtest/gtest.h>

#include "battle/GameDataManager.h"
#include "battle/actor/Actor.h"
#include "battle/actor/ActorManager.h"
#include "client/guide/GuideConfig.h"
#include "client/guide/trigger/TriggerBase.h"
#include "client/guide/trigger/TriggerConfig.h"
#include "client/guide/trigger/TriggerManager.h"
#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"
#include "rules/Players.h"
#include "support/client/Battles.h"

namespace client {
namespace {

using enum qz::ConditionType;
using enum qz::ConditionLogicType;

class Triggers : public testing::Test {
 protected:
  Triggers() { game.RunEmptyScene(); }

  // Adds a trigger that counts its firings.
  void Add(TriggerRow row, double delay = 0) {
    // Whatever action the row came with is replaced, so a test sees firings only through the
    // counter.
    row.action = DispatchEventTrigger{[this] { ++fired; }, delay};
    g_Triggers->AddTrigger(row);
  }
  // Sends all the events before the first step, so they reach the triggers together. The count is
  // reset as it is read: each call reports only its own firings, and an empty list shows what
  // still fires without a new event.
  int FiredAfter(std::initializer_list<TriggerEvent> events) {
    for (const TriggerEvent& event : events) g_Triggers->SendEvent(event);
    game.Step(3);
    return std::exchange(fired, 0);
  }

  const ConditionRow waveOne{.type = WaveEnd, .wave = 1};
  const ConditionRow lastWave{.type = AllWaveEnd};
  test::Game game;
  int fired = 0;
};

// The rules answer the lessons' steps by name; each name they use is a step of its group.
TEST(TriggerTable, AnswersOnlyStepsItsGroupsHave) {
  for (const TriggerRow& row : TriggerConfig()) {
    for (const ConditionRow& condition : row.conditions) {
      if (condition.type != GuideStepBegin && condition.type != GuideStepEnd) continue;
      // A row without a group makes at() throw, which fails the test.
      const std::optional<GuideGroup> group = guide_config(condition.guideGroup.at(0));
      ASSERT_TRUE(group) << "row " << row.id;
      // Steps count from 1, so a missing index becomes 0 and fails here; a group of 12 steps
      // accepts 1 to 12.
      EXPECT_GE(condition.guideIdx.value_or(0), 1) << "row " << row.id;
      EXPECT_LE(condition.guideIdx.value_or(0), std::ssize(group->steps)) << "row " << row.id;
    }
  }
}

TEST_F(Triggers, WithoutConditionsAllHoldAndNoneDoes) {
  Add({.conditionType = type_or});
  EXPECT_EQ(FiredAfter({}), 0);
  // The type_or trigger is still registered, so a count of 1 also shows that it stays silent.
  Add({.conditionType = type_and});
  EXPECT_EQ(FiredAfter({}), 1);
}

TEST_F(Triggers, LatchesAddUpOverTimeAndFireOnce) {
  Add({.conditions = {waveOne, lastWave}});
  EXPECT_EQ(FiredAfter({{.eType = WaveEnd, .wave = 1}}), 0);
  // Wave 2 does not match waveOne; that condition is still met from the call before, and
  // AllWaveEnd completes the pair.
  EXPECT_EQ(FiredAfter({{.eType = WaveEnd, .wave = 2}, {AllWaveEnd}}), 1);
  // Both conditions are met afresh, but a trigger without loop is spent after one firing.
  EXPECT_EQ(FiredAfter({{.eType = WaveEnd, .wave = 1}, {AllWaveEnd}}), 0);
}

TEST_F(Triggers, ALoopFiresOnceForAllEventsOfAFrame) {
  Add({.loop = true, .conditionType = type_or, .conditions = {waveOne, lastWave}});
  EXPECT_EQ(FiredAfter({{.eType = WaveEnd, .wave = 1}, {AllWaveEnd}}), 1);
  // Firing clears the met conditions; if they stayed met, the loop would fire again here without
  // an event.
  EXPECT_EQ(FiredAfter({}), 0);
  EXPECT_EQ(FiredAfter({{AllWaveEnd}}), 1);
}

TEST_F(Triggers, TheSwitchesHoldTriggersBack) {
  Add({.conditions = {lastWave}, .triggerType = qz::TriggerType::TaskGuide});
  g_Triggers->SetGuideTriggerEnable(false);
  EXPECT_EQ(FiredAfter({{AllWaveEnd}}), 0);
  g_Triggers->SetGuideTriggerEnable(true);
  // An event sent while guide triggers are disabled is lost, not kept for later.
  EXPECT_EQ(FiredAfter({}), 0);

  g_Triggers->SetPause(true);
  EXPECT_EQ(FiredAfter({{AllWaveEnd}}), 0);
  g_Triggers->SetPause(false);
  // A pause only postpones: the event sent during it counts once the pause ends. The trigger was
  // not used up by the disabled spell either.
  EXPECT_EQ(FiredAfter({}), 1);
}

TEST_F(Triggers, AChangeOfSceneCancelsPendingActions) {
  Add({}, /*delay=*/1);
  game.Advance(0.5);
  // With no conditions the trigger fires at once and its action waits 1 second. The scene changes
  // at 0.5 and the clock runs on to 1.5, past the moment the action was due.
  GameControl::ClearValueForType(qz::GameControlType::SwichScene);
  game.Advance(1);
  EXPECT_EQ(fired, 0);
}

TEST_F(Triggers, ConditionsCompareTheirOwnFields) {
  constexpr auto kLeft = qz::WorldType::Left;
  constexpr auto kEnemy = qz::GroupType::Enemy;
  // The events leave eType unset because the conditions are called directly here, so only the
  // other fields decide. kAnyWave accepts wave 5 for BeforeRefreshMonster, yet not for WaveEnd.
  const struct {
    ConditionRow row;
    TriggerEvent event;
    bool holds;
  } cases[] = {
      {{.type = GuideEnd, .guideGroup = {1, {2, 1}}}, {.guideGroup = GuideGroupId{2, 1}}, true},
      {{.type = GuideEnd, .guideGroup = {1, {2, 1}}}, {.guideGroup = GuideGroupId{2, 2}}, false},
      {{.type = GuideStepEnd, .guideGroup = {101}, .guideIdx = 12},
       {.guideGroup = 102, .guideIdx = 12},
       false},
      {{.type = BeforeRefreshMonster, .wave = ConditionRow::kAnyWave}, {.wave = 5}, true},
      {{.type = WaveEnd, .wave = ConditionRow::kAnyWave}, {.wave = 5}, false},
      {{.type = AllSideClear, .world = kLeft, .group = kEnemy},
       {.world = kLeft, .group = kEnemy},
       true},
      {{.type = AllSideClear, .world = kLeft, .group = kEnemy}, {.world = kLeft}, false},
      {{.type = Achieve, .achieveId = 139, .bAchieve = false}, {}, true},
      {{.type = ForceGuide, .over = true}, {}, false},
  };
  for (const auto& each : cases) {
    const auto condition = GetConditionClass(each.row.type)(each.row);
    // The loop variable refers into the array, so the pointer difference is the index of the case;
    // a copy would break it.
    EXPECT_EQ(condition->CheckSatisfy(each.event), each.holds) << "case " << &each - cases;
  }
}

TEST(MissionTriggers, ShowTheGoalAndDeclareTheWinAfterTheLastWaveOnEitherSide) {
  for (const int seat : {1, 2}) {
    test::World world;
    test::OnlineGame ann(world, "Ann");
    ann.Join();
    const auto& missions = qz::Tables().missions.GetMissionInfo();
    // Takes the first mission whose player_id is this seat, so the test depends on no fixed
    // mission id.
    const auto mission =
        std::ranges::find(missions, seat, [](const auto& entry) { return entry.second.player_id; });
    ASSERT_NE(mission, missions.end());
    test::StartMission(ann, mission->first);
    ASSERT_NE(ann.FindByType<BattleTargetUI>(), nullptr);
    if (seat == 1) {
      // Icon, title and content side by side from 5 px in, and 20 px more than they take.
      const engine::Node& goal = *ann.FindByType<BattleTargetUI>()->GetChildren().front();
      // Sums the widths of the pieces already passed. With an icon 30 wide and a title 60 wide,
      // the title must start at 35 and the content at 95.
      double width = 0;
      for (const char* piece : {"Image_icon", "Text_title", "Text_content"}) {
        EXPECT_EQ(goal.Find(piece).GetBoundingBox().Left(), 5 + width) << piece;
        width += goal.Find(piece).GetWidth();
      }
      EXPECT_EQ(goal.GetWidth(), 20 + width);
      EXPECT_EQ(goal.GetHeight(), 50);
    }

    battle::GameDataManager& battle = test::BattleOf(ann);
    // Runs again and again as the condition of AdvanceUntil: each time it calls the next wave
    // early, takes from every living enemy exactly the health it has left, and reports whether the
    // battle is over.
    const auto slayAndSeeIfOver = [&battle] {
      battle.waves.CallMonsterEarly();
      for (battle::ActorBase* monster : battle.ActorMng(*battle.room.selfWorld).GetEnemyVec()) {
        if (!monster->IsDead()) monster->AsActor()->ChangeHp(-monster->AsActor()->GetCurHp());
      }
      return battle.IsGameOver();
    };
    ASSERT_TRUE(ann.AdvanceUntil(slayAndSeeIfOver, 300));
    // Shows that the win came with the last wave and not before it.
    EXPECT_EQ(battle.waves.GetCurWave(), battle.waves.GetWaveCount());
    // The loser is derived from the player's own world, so the same check serves both seats.
    EXPECT_EQ(battle.outcome.GetLoser(), qz::GetOtherWorld(*battle.room.selfWorld));
    EXPECT_TRUE(g_MC->IsModuleShowing(qz::UIModule::FightOver));
  }
}

}  // namespace
}  // namespace client
