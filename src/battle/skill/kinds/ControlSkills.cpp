/*
 * Carries out two skills that reach several opponents in one cast. Both collect their targets in a
 * vector before they act, so what happens to one target cannot disturb the search for the next.
 * ThunderChain then goes from link to link, while Taunt treats its targets alike and finishes with
 * the caster.
 */
#include "battle/skill/kinds/ControlSkills.h"

#include "battle/actor/FindFighters.h"
#include "battle/buff/BuffManager.h"
#include "battle/effect/EffectIds.h"
#include "battle/effect/EffectManager.h"

namespace battle {
namespace {

constexpr int kFurtherLinks = 2;
constexpr int kTauntSound = 204;
constexpr int kTauntEffectZOrder = 1;

}  // namespace

void ThunderChain::OnWork() {
  Actor* previous = nullptr;
  for (Actor* target : FindTargets()) {
    Shock(previous, *target);
    previous = target;
  }
}

// One pass over the world: an actor that was passed over is not tried against a later link.
std::vector<Actor*> ThunderChain::FindTargets() const {
  // The actor's current enemy opens the chain without passing through Check.
  Actor* enemy = pActor_.GetEnemy();
  std::vector<Actor*> chain;
  if (enemy) chain.push_back(enemy);
  // Three links with an enemy, two without one.
  const std::size_t longest = chain.size() + kFurtherLinks;

  for (ActorBase* candidate : World().GetAllActors()) {
    Actor* actor = candidate->AsActor();
    // Range is measured from the last link, not from the caster. With a range of 100, the caster
    // at 0 and the enemy at 80, an opponent at 150 is 70 away from the enemy and joins.
    if (!actor || actor == enemy || !Check(*actor, chain.empty() ? pActor_ : *chain.back()))
      continue;
    chain.push_back(actor);
    if (chain.size() == longest) break;
  }
  return chain;
}

bool ThunderChain::Check(const Actor& actor, const Actor& anchor) const {
  // Goes by the real group, where Taunt goes by GetGroupType. Both distances are squared, which
  // spares a root, and the edge of the range still counts.
  return actor.GetRealGroupType() != pActor_.GetRealGroupType() && !actor.IsDead() &&
         actor.GetType() != qz::ActorType::King &&
         qz::DistanceSquared(actor.GetPosition(), anchor.GetPosition()) <= GetAttackRangeSQ();
}

void ThunderChain::Shock(Actor* from, Actor& to) {
  // The first target has no predecessor, so it gets the mark but no link.
  if (from) Effects().ShowOnMap(EffectId::kLightningLink, from->GetPosition(), from, &to);
  Effects().ShowOnActor(EffectId::kLightningMark, to);
  Hit(&to);
}

void Taunt::OnWork() {
  for (Actor* target : GetTargets()) {
    Buffs().AddBuffs(*target, HitBuffs(), AsSource());
    target->SetEnemy(&pActor_);
  }
  // The caster gets its own buffs even if nobody was taunted.
  Buffs().AddBuffs(pActor_, pData_.get_buff_id);
  Effects().ShowOnActor(pData_.atk_effect, pActor_, kTauntEffectZOrder);
  PlaySound(kTauntSound);
}

std::vector<Actor*> Taunt::GetTargets() const {
  return FindFighters(World(), [this](const Actor& actor) {
    // An opponent closed to buffs is left out entirely, so it is not turned on the caster either.
    return actor.GetGroupType() != pActor_.GetGroupType() && !actor.IsDead() && actor.IsCanBuffed();
  });
}

}  // namespace battle
