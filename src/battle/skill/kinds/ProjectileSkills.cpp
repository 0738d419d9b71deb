/*
 * BarrageShot and FireworkShot fix their aim in OnExecute, as tags and as a point; each Shoot then
 * creates one effect, adjusts its attribute and only then adds it to the map. NuclearDetected
 * prepares nothing and attaches its effect to whoever is the enemy at that moment.
 */
#include "battle/skill/kinds/ProjectileSkills.h"

#include "battle/actor/FindFighters.h"
#include "battle/effect/EffectBase.h"
#include "battle/effect/attribute/AttributeBase.h"
#include "battle/math/Heading.h"
#include "rules/Lookup.h"

namespace battle {
namespace {

constexpr double kFanRadius = 200;
constexpr double kFanAngleStep = 15;
constexpr int kFanMoveTag = 1;
constexpr int kFireworkSound = 311;
constexpr int kNuclearSound = 208;
constexpr int kNuclearZOrder = 100;

}  // namespace

void BarrageShot::OnExecute() {
  SkillBase::OnExecute();
  const auto opponents = FindFighters(World(), [this](const Actor& actor) {
    return !actor.IsDead() && actor.GetRealGroupType() != pActor_.GetRealGroupType() &&
           IsInReach(actor);
  });
  vTargets_.clear();
  for (const Actor* opponent : opponents) {
    if (std::ssize(vTargets_) < iEventNum_) vTargets_.push_back(opponent->GetTag());
  }
}

void BarrageShot::Shoot() {
  const int shot = iDidEventNum_ + 1;
  // With fewer opponents than work events, the later shots find no tag and launch nothing. The tag
  // is looked up afresh because the opponent may have gone since the cast began.
  const int* tag = qz::AtPosition(vTargets_, shot);
  const Actor* target = tag ? World().FindFighter(*tag) : nullptr;
  if (!target || target->IsDead()) return;
  EffectBase* missile = CreateOwnEffect(pData_.track_effect, target, pActor_.GetShootPos());
  if (!missile) return;

  if (AttributeBase* move = missile->GetAttributeByType(qz::AttributeType::Move, kFanMoveTag)) {
    // Shot 1 gets a point at 30 degrees, shot 2 one at 45; x is mirrored to the side the caster
    // faces.
    qz::Point outwards = FromPolar(kFanRadius, kFanAngleStep * (shot + 1));
    outwards.x *= qz::ToInt(pActor_.GetDirType());
    move->Values().pos = pActor_.GetShootPos() + outwards;
  }
  missile->AddToMap();
}

void BarrageShot::ExecuteOver() {
  vTargets_.clear();
  SkillBase::ExecuteOver();
}

bool BarrageShotPVE::IsInReach(const Actor& opponent) const {
  return qz::DistanceSquared(opponent.GetPosition(), pActor_.GetPosition()) <=
         pActor_.GetViewRangeSQ();
}

void FireworkShot::OnExecute() {
  SkillBase::OnExecute();
  PlaySound(kFireworkSound);
  targetPos_ = GetSkillPos();
}

void FireworkShot::Shoot() {
  ShowCasterEffect();
  EffectBase* shot =
      CreateOwnEffect(pData_.track_effect, pActor_.GetEnemy(), pActor_.GetShootPos());
  if (!shot) return;
  if (AttributeBase* arc = shot->GetAttributeByType(qz::AttributeType::Parabola)) {
    std::optional<qz::Point>& landing = arc->Values().pos;
    // The arc takes an offset from the caster, and a y already set on the effect is added: from
    // (100, 50) to (400, 80) with y 20 gives (300, 50).
    landing = targetPos_ - pActor_.GetPosition() + qz::Point{0, landing ? landing->y : 0};
  }
  shot->AddToMap();
}

void NuclearDetected::Shoot() {
  const Actor* enemy = pActor_.GetEnemy();
  if (!enemy) return;
  if (EffectBase* mark = CreateOwnEffect(pData_.track_effect, enemy, {})) {
    mark->AddToActor(*enemy, kNuclearZOrder);
  }
  PlaySound(kNuclearSound);
}

}  // namespace battle
