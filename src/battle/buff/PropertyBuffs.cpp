/*
 * Passes a value to the actor when a buff enters and its negative when it is undone. Property
 * changes go into dataBuff, as a ratio or a plain value; the skill buffs go through setters.
 */
#include "battle/buff/PropertyBuffs.h"

#include <cmath>

#include "battle/actor/Actor.h"
#include "battle/state/StateManager.h"

namespace battle {
namespace {

// The share is read before the ratio changes: if the maximum goes from 1000 to 1200, 500 points
// become 600. A maximum of 0 gives a share of 0.
void ChangeMaxHpKeepingShare(Actor& actor, double ratio) {
  const double oldMax = actor.GetMaxHp();
  const double share = oldMax > 0 ? actor.GetCurHp() / oldMax : 0;
  actor.dataBuff[qz::Property::HP].ratio += ratio;
  actor.ChangeHp(actor.GetMaxHp() * share - actor.GetCurHp(), /*isIndirect=*/true);
}

}  // namespace

void PropertyBuff::Add(Actor& actor, double amount) const {
  if (varyType_ == VaryType::Ratio) {
    actor.dataBuff[propType_].ratio += amount / 100;
  } else {
    actor.dataBuff[propType_].value += amount;
  }
  if (propType_ == qz::Property::Speed) actor.GetStateManager().OnSpeedChange();
}

void MaxHPVaryBuff::DidEnter() {
  Actor* actor = GetActor();
  if (!actor) return;
  const double ratio = GetValue() / 100;
  if (ratio >= 0) return ChangeMaxHpKeepingShare(*actor, ratio);
  actor->dataBuff[qz::Property::HP].ratio += ratio;
  // A reduction takes its percentage from the current points: at -20, 500 lose 100.
  actor->ChangeHp(actor->GetCurHp() * ratio, /*isIndirect=*/true);
}

void MaxHPVaryBuff::Undo(Actor& actor) { ChangeMaxHpKeepingShare(actor, -GetValue() / 100); }

// Values of 20 and -20 both pass -20 here, and 20 in Undo.
void SkillCDBuff::Apply(Actor& actor) { actor.SetSkillCDVary(-std::abs(GetValue())); }

void SkillCDBuff::Undo(Actor& actor) { actor.SetSkillCDVary(std::abs(GetValue())); }

void SkillRatioBuff::Apply(Actor& actor) { actor.SetSkillRatioVary(GetValue()); }

void SkillRatioBuff::Undo(Actor& actor) { actor.SetSkillRatioVary(-GetValue()); }

}  // namespace battle
