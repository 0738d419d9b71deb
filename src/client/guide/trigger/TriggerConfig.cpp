/*
 * Writes the scripted rules as a table of rows, each joining conditions to an action, and files
 * each group of rows under a type and a key. Rules work on one another through events: a camera
 * action reports its arrival under its trigger's id, and another rule waits for that with Camera.
 * Changing the id of a camera rule therefore means changing the conditions that name it.
 */
#include "client/guide/trigger/TriggerConfig.h"

#include "battle/setup/GuideBattleSetup.h"
#include "client/app/EventDispatcher.h"
#include "client/app/Events.h"
#include "client/guide/GuideConfig.h"
#include "engine/core/Log.h"

namespace client {
namespace {

using Rows = std::vector<TriggerRow>;
using Conditions = std::vector<ConditionRow>;
using enum qz::ConditionType;

constexpr qz::Point kBuildingGround{1010, 955};
constexpr double kZoomSeconds = 0.5;

// ---- The words in which the rules are written ----

TriggerRow Once(int id, TriggerKind action, Conditions all = {}) {
  // Left without conditions, such a rule is due at the first Update, which is how each lesson
  // starts its opening group.
  return {id, std::move(action), false, qz::ConditionLogicType::type_and, std::move(all)};
}

TriggerRow Whenever(int id, TriggerKind action, Conditions any) {
  // One condition is enough, and firing opens all the latches again, so a later event can fire the
  // rule anew.
  return {id, std::move(action), true, qz::ConditionLogicType::type_or, std::move(any)};
}

template <class Event>
DispatchEventTrigger Dispatch(Event event) {
  return {[event] { qz::dispatchEvent(event); }};
}

ViewPortMoveTrigger PanTo(qz::Point point) { return {.pos = point}; }

// The steps of one group, by the names GuideConfig.cpp gives them. A name it does not give is
// logged, and its conditions never hold.
struct Steps {
  ConditionRow Begin(std::string_view name) const {
    return {.type = GuideStepBegin, .guideGroup = {group}, .guideIdx = Index(name)};
  }
  ConditionRow End(std::string_view name) const {
    return {.type = GuideStepEnd, .guideGroup = {group}, .guideIdx = Index(name)};
  }
  // Names become indices while the table is being built, so an unknown one is logged then and not
  // when the step is reached.
  int Index(std::string_view name) const {
    const std::optional<int> index = guide_step_index(group, name);
    if (!index) engine::LogError("guide group {} has no step {}", group.ToString(), name);
    return index.value_or(0);
  }

  GuideGroupId group;
};

ConditionRow Camera(int triggerId) { return {.type = ViewportMoveOver, .triggerId = triggerId}; }
ConditionRow WaveBegins(int wave) { return {.type = BeforeRefreshMonster, .wave = wave}; }
ConditionRow WaveEnds(int wave) { return {.type = WaveEnd, .wave = wave}; }

ConditionRow Cleared(qz::WorldType world, qz::GroupType side) {
  return {.type = AllSideClear, .world = world, .group = side};
}

// ---- The rules ----

Rows MainMenuRules() {
  using namespace guide;
  const ConditionRow lessonOver{.type = GuideEnd,
                                .guideGroup = {kToFirstBattle, kToSecondBattle, kMidPlayerTour}};
  // It loops because the three groups can end at different times, and a rule that fires once would
  // miss the later ones.
  return {Whenever(1, ForceGuideTrigger{}, {lessonOver})};
}

// Each world has its own rule, because both clearings in a single "and" rule would have to be met
// together. Within a rule the two conditions may be met in either order, since each stays latched.
Rows MissionRules() {
  const ConditionRow lastWave{.type = AllWaveEnd};
  return {
      Once(50, GameWinTrigger{}, {Cleared(qz::WorldType::Left, qz::GroupType::Enemy), lastWave}),
      Once(51, GameWinTrigger{}, {Cleared(qz::WorldType::Right, qz::GroupType::Enemy), lastWave}),
  };
}

Rows DebugRules() { return {Once(100, Dispatch(qz::GUIDE_SOLDIER{}))}; }

// The pan links the waves to the guide: the end of wave 2 fires 109, whose arrival is what
// Camera(109) in rule 106 hears, and the guide continues. Id 114 stands twice, and no condition
// here refers to it.
Rows DefenceLesson() {
  const Steps step{guide::kDefenceLesson};
  return {
      Whenever(101, EnableMapTrigger{false}, {step.Begin("king")}),
      Whenever(102, EnableMapTrigger{true}, {step.End("lastEvolution")}),
      Once(103, GuideTrigger{{step.group}}),
      Whenever(104, GamePauseTrigger{true},
               {step.Begin("king"), step.Begin("fighting"), step.Begin("growth")}),
      Whenever(105, GamePauseTrigger{false},
               {step.End("lancer"), step.End("watch"), step.End("lastEvolution")}),
      // After the first pan the guide is not waiting, and this is lost.
      Whenever(106, GuideContinueTrigger{}, {Camera(109), WaveBegins(1), WaveEnds(1), WaveEnds(3)}),
      Whenever(107, TroopTrigger{},
               {step.End("lancer"), step.End("aura"), step.End("lastEvolution")}),
      Once(108, ShowTargetTrigger{BattleTargetUI::Goal::ProtectKing}, {step.End("waves")}),
      Whenever(109, PanTo(kBuildingGround), {step.End("king"), WaveEnds(1), WaveEnds(2)}),
      Once(110, Dispatch(qz::GUIDE_SOLDIER{}), {step.End("clock")}),
      Once(111, Dispatch(qz::GUIDE_GOLD{}), {step.End("coins")}),
      Once(112, Dispatch(qz::GUIDE_HERO{}), {step.End("hero")}),
      Once(113, Dispatch(qz::GUIDE_DATA{}), {step.End("growth")}),
      Once(114, GameWinTrigger{}, {step.End("farewell")}),
      Once(114, Dispatch(qz::CLOSE_MODULE{qz::UIModule::TroopTip}), {step.Begin("clock")}),
  };
}

// Arrivals of the camera set the order here. The end of "rival" fires the zoom 206, and its
// arrival lets 207 set the wave interval. The end of wave 9 fires the pan 209, whose arrival both
// brings back the default zoom through 208 and continues the guide through 210. The pan can
// repeat, but 208 answers only its first arrival.
Rows AttackLesson() {
  using enum ViewPortScaleTrigger::ScaleType;
  constexpr qz::Point kForest{250, 400};
  constexpr qz::Point kMonsterPen{1450, 370};
  const Steps step{guide::kAttackLesson};
  return {
      Whenever(201, EnableMapTrigger{false}, {step.Begin("rival")}),
      Whenever(202, EnableMapTrigger{true}, {step.End("overToYou")}),
      Whenever(203, GamePauseTrigger{true}, {step.Begin("stalemate")}),
      Whenever(204, GamePauseTrigger{false}, {step.End("overToYou")}),
      Once(205, GuideTrigger{{step.group}}),
      Once(206, ViewPortScaleTrigger{MaxHeight, kZoomSeconds}, {step.End("rival")}),
      Once(207, TroopTrigger{}, {Camera(206)}),
      Once(208, ViewPortScaleTrigger{Default, kZoomSeconds, qz::Point{1010, 1055}}, {Camera(209)}),
      Whenever(209, PanTo(kBuildingGround), {WaveEnds(9), step.End("pen")}),
      Whenever(210, GuideContinueTrigger{}, {Camera(209), Camera(216)}),
      Whenever(211, PanTo(kForest), {step.End("wood")}),
      Once(212, Dispatch(qz::GUIDE_WOOD{}), {Camera(211)}),
      Once(213, Dispatch(qz::GUIDE_TECH{}), {step.End("farmers")}),
      Once(214, Dispatch(qz::GUIDE_BUY_MON{}), {step.End("attack")}),
      Once(215, Dispatch(qz::CLOSE_MODULE{qz::UIModule::BuyMonster}), {step.End("bought")}),
      Whenever(216, PanTo(kMonsterPen), {step.End("bought")}),
      Once(217, Dispatch(qz::GUIDE_SOLDIER{}), {step.End("overToYou")}),
      Once(218, ViewPortMoveTrigger{qz::MapMoveType::EnemyHome},
           {Cleared(qz::WorldType::Right, qz::GroupType::Self)}),
      Once(219, GuideTrigger{{guide::kRivalBroken}}, {Camera(218)}),
  };
}

// One begin and one end drive most of the lesson: "careers" locks the map, pauses the battle and
// pans, and the end of "copier" undoes the lock and the pause and sends GUIDE_SOLDIER.
Rows CareerLesson() {
  const Steps step{guide::kCareerLesson};
  return {
      Whenever(301, EnableMapTrigger{false}, {step.Begin("careers")}),
      Whenever(302, EnableMapTrigger{true}, {step.End("copier")}),
      Once(303, GuideTrigger{{step.group}}),
      Whenever(304, GamePauseTrigger{true}, {step.Begin("careers")}),
      Whenever(305, GamePauseTrigger{false}, {step.End("copier")}),
      Whenever(311, PanTo(kBuildingGround), {step.Begin("careers")}),
      Once(312, Dispatch(qz::GUIDE_SOLDIER{}), {step.End("copier")}),
  };
}

Rows AllRules() {
  using enum qz::TriggerType;
  Rows table;
  const auto add = [&table](qz::TriggerType type, int key, Rows rows) {
    for (TriggerRow& row : rows) {
      // The rule functions leave type and key at their defaults, so without this each row would
      // count as MapId with key 0.
      row.triggerType = type;
      row.key = key;
      table.push_back(std::move(row));
    }
  };
  add(TaskGuide, 0, MainMenuRules());
  add(MapType, qz::ToInt(qz::RoomType::Mission), MissionRules());
  add(MapId, battle::kDebugGuideId, DebugRules());
  // These keys name battles and are separate from the trigger ids, though both have a 101.
  add(MapId, 101, DefenceLesson());
  add(MapId, 102, AttackLesson());
  add(MapId, 103, CareerLesson());
  return table;
}

}  // namespace

const std::vector<TriggerRow>& TriggerConfig() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid.
  static const Rows table = AllRules();
  return table;
}

}  // namespace client
