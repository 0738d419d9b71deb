// The kinds of condition, and the table that gives each type its class.

#include <algorithm>

#include "client/guide/GuideManager.h"
#include "client/guide/trigger/ConditionBase.h"
#include "client/player/UserDataManager.h"

namespace client {
namespace {

// False for an event that carries no group, even when the row lists several.
bool NamesGroupOf(const ConditionRow& row, const TriggerEvent& event) {
  return event.guideGroup && std::ranges::count(row.guideGroup, *event.guideGroup) > 0;
}

// ---- The battle ----

struct AllSideDeadCondition final : ConditionBase {
  using ConditionBase::ConditionBase;
  bool CheckSatisfy(const TriggerEvent& event) const override {
    // These compare optionals, and two empty ones are equal: a row that leaves out its world
    // matches only an event that has none either.
    return event.world == row_.world && event.group == row_.group;
  }
};

struct WaveEndCondition final : ConditionBase {
  using ConditionBase::ConditionBase;
  bool CheckSatisfy(const TriggerEvent& event) const override { return event.wave == row_.wave; }
};

struct MonsterRefreshCountCondition final : ConditionBase {
  using ConditionBase::ConditionBase;
  bool CheckSatisfy(const TriggerEvent& event) const override {
    // A row with kAnyWave takes each wave's spawning, while a row for wave 3 takes only an event
    // with wave 3.
    return row_.wave == ConditionRow::kAnyWave || event.wave == row_.wave;
  }
};

using MonsterRefreshCountEndCondition = MonsterRefreshCountCondition;

struct HomeStateCondition final : ConditionBase {
  using ConditionBase::ConditionBase;
  bool CheckSatisfy(const TriggerEvent& event) const override { return event.world == row_.world; }
};

struct ViewportMoveOver_Condition final : ConditionBase {
  using ConditionBase::ConditionBase;
  bool CheckSatisfy(const TriggerEvent& event) const override {
    // The row holds the id of the trigger that moved the camera, not of the trigger this condition
    // belongs to.
    return event.triggerId == row_.triggerId;
  }
};

// ---- The tutorial and the screens ----

struct GuideStepBegin_Condition final : ConditionBase {
  using ConditionBase::ConditionBase;
  // Step indices are looked up within a group, so the index alone does not identify a step and the
  // group has to match as well.
  bool CheckSatisfy(const TriggerEvent& event) const override {
    return NamesGroupOf(row_, event) && event.guideIdx == row_.guideIdx;
  }
};

using GuideStepEnd_Condition = GuideStepBegin_Condition;

struct GuideBeginCondition final : ConditionBase {
  using ConditionBase::ConditionBase;
  bool CheckSatisfy(const TriggerEvent& event) const override { return NamesGroupOf(row_, event); }
};

using GuideEndCondition = GuideBeginCondition;

struct CloseModuleCondition final : ConditionBase {
  using ConditionBase::ConditionBase;
  bool CheckSatisfy(const TriggerEvent& event) const override { return event.uiId == row_.uiId; }
};

using UnlockModuleCondition = CloseModuleCondition;

// ---- The player's progress: an event only prompts another look ----

struct StateCondition : ConditionBase {
  using ConditionBase::ConditionBase;
  // The event's fields are ignored and the state is read afresh. A look that finds it false leaves
  // an earlier latch closed, since TriggerBase::Hear sets latches but does not open them.
  bool CheckSatisfy(const TriggerEvent& /*event*/) const final { return CheckSatisfyOnInit(); }
};

struct AchieveCompleteCondition final : StateCondition {
  using StateCondition::StateCondition;
  bool CheckSatisfyOnInit() const override {
    // With bAchieve false this holds while the achievement is still unreached, so such a condition
    // can be met as soon as its trigger is built.
    return g_User->IsAchieveReached(row_.achieveId) == row_.bAchieve;
  }
};

struct ForceGuideOver_Condition final : StateCondition {
  using StateCondition::StateCondition;
  bool CheckSatisfyOnInit() const override { return g_Guide->IsForceGuideOver() == row_.over; }
};

template <class Kind>
std::unique_ptr<ConditionBase> Build(const ConditionRow& row) {
  return std::make_unique<Kind>(row);
}

using enum qz::ConditionType;

// A type needs an entry here to have its fields compared. Kinds that compare the same fields in
// the same way share one class through an alias.
constexpr std::pair<qz::ConditionType, ConditionClass> kClasses[] = {
    {WaveEnd, Build<WaveEndCondition>},
    {AllSideClear, Build<AllSideDeadCondition>},
    {BeforeRefreshMonster, Build<MonsterRefreshCountCondition>},
    {AfterRefreshMonster, Build<MonsterRefreshCountEndCondition>},
    {HomeState, Build<HomeStateCondition>},
    {ViewportMoveOver, Build<ViewportMoveOver_Condition>},
    {GuideStepBegin, Build<GuideStepBegin_Condition>},
    {GuideStepEnd, Build<GuideStepEnd_Condition>},
    {GuideBegin, Build<GuideBeginCondition>},
    {GuideEnd, Build<GuideEndCondition>},
    {CloseModule, Build<CloseModuleCondition>},
    {UnlockModule, Build<UnlockModuleCondition>},
    {Achieve, Build<AchieveCompleteCondition>},
    {ForceGuide, Build<ForceGuideOver_Condition>},
};

}  // namespace

ConditionClass GetConditionClass(qz::ConditionType type) {
  for (const auto& [known, conditionClass] : kClasses) {
    if (known == type) return conditionClass;
  }
  // AllWaveEnd, which the mission rules use, ends up here: its row gives nothing to compare, so
  // each event of that type meets it.
  return Build<ConditionBase>;
}

}  // namespace client
