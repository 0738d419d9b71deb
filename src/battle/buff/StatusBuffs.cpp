/*
 * Switches statuses on the actor as a buff applies and, for most, off again as it is undone.
 * FlagBuff sends both through SetFlag, and its Undo leaves the flag on when a replacement has
 * taken over.
 */
#include "battle/buff/StatusBuffs.h"

#include "battle/GameDataManager.h"
#include "battle/actor/Actor.h"
#include "battle/buff/BuffManager.h"
#include "battle/state/StateManager.h"

namespace battle {
namespace {

constexpr double kHideTime = 0.2;
constexpr double kShowTime = 1;

}  // namespace

void TrappedBuff::Apply(Actor& actor) { actor.SetTrapped(true); }

void TrappedBuff::Undo(Actor& actor) { actor.SetTrapped(false); }

void ZombieBuff::Apply(Actor& actor) { actor.SetIsZombie(true); }

void FlagBuff::Undo(Actor& actor) {
  // The manager's refusal to add the same id again is the sign that a live copy is in place.
  const bool replaced = !battle_.BuffMng().CheckCanAdd(GetID(), GetType(), actor);
  if (!replaced) SetFlag(actor, false);
}

void HurtlessBuff::SetFlag(Actor& actor, bool on) { actor.SetHurtless(on); }

void PeaceBuff::SetFlag(Actor& actor, bool on) {
  actor.SetCanAttack(!on);
  actor.SetCanAttacked(!on);
}

void HidingBuff::SetFlag(Actor& actor, bool on) {
  actor.SetIsHiding(on);
  if (GetValue() != 0) actor.FadeTo(on ? kHiddenOpacity : kOpaque, on ? kHideTime : kShowTime);
}

// While charmed, the actor's searches go unanswered; once it is itself again it asks anew.
void CharmedBuff::SetFlag(Actor& actor, bool on) {
  // The charmed flag is up whenever the target is cleared: raised before, lowered after, and the
  // state manager hears last.
  if (on) actor.SetIsCharmed(true);
  actor.SetEnemy(nullptr);
  if (on) return;
  actor.SetIsCharmed(false);
  actor.GetStateManager().OnCharmEnded();
}

void TauntedBuff::SetFlag(Actor& actor, bool on) {
  actor.SetIsTaunted(on);
  const Actor* enemy = actor.GetEnemy();
  // A target in the actor's own group goes with the taunt; one in another group stays.
  if (!on && enemy && enemy->GetGroupType() == actor.GetGroupType()) actor.SetEnemy(nullptr);
}

}  // namespace battle
