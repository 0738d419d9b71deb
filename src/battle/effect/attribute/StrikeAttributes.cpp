/*
 * Lets effects deal damage, detect collisions and spawn further effects. The numbers of a blow
 * come from the skill, if there is one, or from the record, and the skill is told of the outcome
 * through DidHit or DidCollide. The attacker is described by parameters kept with the effect, so a
 * strike does not need the attacking actor itself.
 */
#include "battle/effect/attribute/StrikeAttributes.h"

#include <cmath>

#include "battle/Damage.h"
#include "battle/GameDataManager.h"
#include "battle/actor/FindFighters.h"
#include "battle/effect/EffectBase.h"
#include "battle/effect/EffectManager.h"
#include "battle/skill/SkillBase.h"

namespace battle {
namespace {

constexpr double kFullDamage = 100;
// Seconds between two scans of a collision step.
constexpr double kCheckTimeGap = 0.5;

struct Blow {
  double ratio;
  double fixed;
  bool mustHit;
};

Blow BlowOf(const SkillBase& skill) {
  return {skill.GetSkillRatio(), skill.GetSkillFixed(), skill.IsMustHit()};
}

bool Strike(const EffectBase& effect, ActorBase* target, Blow blow) {
  // Without attacker parameters nothing is struck, and the blow counts as a miss.
  const auto& attacker = effect.GetSelfActorParams();
  return attacker && HurtEnemy(*attacker, target, blow.ratio, blow.fixed, blow.mustHit);
}

// Whether the lower half of the actor's body meets the rectangle around `center`, edges included.
bool FootBoxMeets(const ActorBase& actor, qz::Point center, qz::Size area) {
  // Example: feet at (0, 0), a body of 40 by 100 and an area of 20 by 30 around (30, 60). Across,
  // 30 <= 30 holds; upwards, the body's lower half spans 0 to 50 and the area 45 to 75, so they
  // meet.
  const qz::Point feet = actor.GetPosition();
  const qz::Size body = actor.GetContentSize();
  return std::abs(feet.x - center.x) <= (body.width + area.width) / 2 &&
         feet.y <= center.y + area.height / 2 &&
         feet.y + body.height / 2 >= center.y - area.height / 2;
}

}  // namespace

void AttackAttribute::Start() {
  SkillBase* skill = pEffect_.GetSkill().get();
  Blow blow = skill ? BlowOf(*skill) : Blow{kFullDamage, 0, false};
  // The record's own damage takes precedence over the skill's here, whereas in
  // RangeAttackAttribute it counts only without a skill.
  blow.ratio = values_.damage.value_or(blow.ratio);
  blow.fixed = values_.fixedDamage.value_or(blow.fixed);

  ActorBase* target = pEffect_.GetTargetActor();
  const bool hit = Strike(pEffect_, target, blow);
  // The skill hears of a miss too, as a null target.
  if (skill) skill->DidHit(hit ? target->AsActor() : nullptr, &pEffect_);
  SetOver();
}

void RangeAttackAttribute::Start() {
  // Set first, so that the step is over even when the missing attacker ends it early.
  SetOver();
  const auto& attacker = pEffect_.GetSelfActorParams();
  if (!attacker) return;

  SkillBase* skill = pEffect_.GetSkill().get();
  const Blow blow = skill
                        ? BlowOf(*skill)
                        : Blow{values_.damage.value_or(0), values_.fixedDamage.value_or(0), false};
  qz::Size area{values_.width.value_or(0), values_.height.value_or(0)};
  // One side of 0 is enough to replace the whole area with the skill's range.
  if (skill && (area.width == 0 || area.height == 0)) area = skill->GetDamageRange();

  // The search is finished before the first blow falls.
  const auto targets =
      FindFighters(pEffect_.GetBattle().ActorMng(attacker->world), [&](const Actor& actor) {
        return actor.GetRealGroupType() != attacker->group &&
               FootBoxMeets(actor, pEffect_.GetPosition(), area);
      });
  for (Actor* target : targets) {
    if (Strike(pEffect_, target, blow) && skill) skill->DidHit(target, &pEffect_);
  }
}

// Without a world there is nobody to scan, so the step does not start; Scan relies on this when it
// dereferences the world type.
void CollideAttribute::Active() {
  if (pEffect_.GetWorldType()) AttributeBase::Active();
}

void CollideAttribute::Start() {
  iCount_ = 0;
  iCheckTime_ = 0;
  size_ = {values_.width.value_or(0), values_.height.value_or(0)};
  const bool hasOwnSize = values_.width && values_.height;
  if (!hasOwnSize && pEffect_.GetSkill()) size_ = pEffect_.GetSkill()->GetDamageRange();
}

void CollideAttribute::Step(double dt) {
  if (values_.overType == OverType::Time && Elapsed() >= values_.value) return SetOver();
  iCheckTime_ += dt;
  if (iCheckTime_ < kCheckTimeGap) return;
  // Time beyond the gap is dropped. As the clock starts at 0, the first scan comes no sooner than
  // 0.5 seconds after the start.
  iCheckTime_ = 0;

  std::vector<ActorBase*> found;
  for (const qz::GroupType group : {qz::GroupType::Self, qz::GroupType::Enemy}) {
    if (LooksFor(group)) Scan(group, found);
  }
  // Called after each scan, even when nobody was found.
  if (pEffect_.GetSkill()) pEffect_.GetSkill()->DidCollide(found);
}

bool CollideAttribute::LooksFor(qz::GroupType group) const {
  if (values_.groupType == CollideGroup::All) return true;
  const auto& attacker = pEffect_.GetSelfActorParams();
  // Self and Enemy are meant from the attacker's side: for an attacker of the Enemy group,
  // CollideGroup::Self selects GroupType::Enemy. Without an attacker only All finds anybody.
  return attacker && (group == attacker->group) == (values_.groupType == CollideGroup::Self);
}

// Fallen defenders are found, fallen monsters are not.
void CollideAttribute::Scan(qz::GroupType group, std::vector<ActorBase*>& found) {
  for (ActorBase* actor : pEffect_.GetBattle().ActorMng(*pEffect_.GetWorldType()).GetAllActors()) {
    // Once the count is reached, the rest of this group and the group after it go unreported.
    if (IsOver()) return;
    if (actor->GetRealGroupType() != group) continue;
    if (group == qz::GroupType::Enemy && actor->IsDead()) continue;
    if (!FootBoxMeets(*actor, pEffect_.GetPosition(), size_)) continue;

    found.push_back(actor);
    // The count runs on across scans, so an actor who stays in the area counts again each time:
    // with a value of 3, one such actor ends the step at the third scan.
    ++iCount_;
    if (values_.overType == OverType::Count && iCount_ >= values_.value) SetOver();
  }
}

void NewEffectAttribute::Start() {
  for (int i = 0; i < values_.count; ++i) {
    EffectBase* next = pEffect_.GetBattle().EffMng().CreateEffect(
        values_.newID, pEffect_.GetSelfActor(), pEffect_.GetTargetActor(), pEffect_.GetPosition());
    if (!next) break;
    // Skill and attacker are handed on before the new effect is attached, so its own strikes can
    // use them.
    next->SetSkill(pEffect_.GetSkill());
    next->SetSelfActorParams(pEffect_.GetSelfActorParams());
    Attach(*next);
  }
  SetOver();
}

void NewEffectAttribute::Attach(EffectBase& next) const {
  // An effect that does not hang on an actor puts its successors on the map; otherwise they go to
  // the target, and are removed if it is gone from the scene.
  if (pEffect_.GetParent().kind != EffectParent::Kind::Actor) return next.AddToMap();
  const ActorBase* target = pEffect_.GetTargetActor();
  if (!target || !target->IsInScene()) return next.SetRemove();

  std::optional<int> zOrder;
  // With inherit, a present order of 12 and a zorder of 3 give 15; without it, AddToActor gets no
  // order.
  if (values_.inherit) zOrder = pEffect_.GetLook().zOrder + values_.zorder.value_or(0);
  next.AddToActor(*target, zOrder);
}

}  // namespace battle
