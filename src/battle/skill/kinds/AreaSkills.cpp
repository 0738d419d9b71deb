/*
 * Lays effects on the ground and manages the buffs of the actors inside them. AreaSkill creates
 * one terrain, passes its collisions to vTerrainBuffs_, and takes the buffs back when the effect
 * ends or the skill is cleared. The other classes each change one step: OriginalFury lays many
 * bursts instead, ExtremeCold adds a push to the hit, and JusticeTrial has its own rule for who
 * gets buffs.
 */
#include "battle/skill/kinds/AreaSkills.h"

#include "battle/GameDataManager.h"
#include "battle/actor/Actor.h"
#include "battle/buff/BuffManager.h"
#include "battle/effect/EffectBase.h"
#include "battle/effect/Scatter.h"
#include "battle/effect/attribute/AttributeBase.h"
#include "rules/Text.h"

namespace battle {
namespace {

constexpr int kDefaultBursts = 15;
constexpr double kBurstGap = 0.1;
constexpr double kPushStep = 30;
constexpr int kMostPushSteps = 3;

}  // namespace

void AreaSkill::OnWork() {
  EffectBase* terrain = CreateOwnEffect(pData_.atk_effect, nullptr, GetSkillPos());
  if (!terrain) return;
  terrain->SetEndCallback([this] {
    pTerrainEffect_ = {};
    vTerrainBuffs_.OnClearTerrain();
  });
  // Text that is no number counts as 0, and 0 leaves the attribute's own value in force.
  const double terrainLife = qz::ToNumber(pData_.custom_data).value_or(0);
  AttributeBase* collide = terrain->GetAttributeByType(qz::AttributeType::Collide);
  if (collide && terrainLife != 0) collide->Values().value = terrainLife;
  terrain->AddToMap();
  pTerrainEffect_ = terrain->GetHandle();
}

void AreaSkill::DidCollide(std::span<ActorBase* const> actors) {
  vTerrainBuffs_.DidCollide(actors, TerrainBuffIds(), AsSource());
}

void AreaSkill::Clear() {
  // Clearing twice does no harm: should the end callback run as well, it finds no records left.
  vTerrainBuffs_.OnClearTerrain();
  pTerrainEffect_.Remove();
}

void OriginalFury::OnWork() {
  const qz::Point point = GetSkillPos();
  const bool mirrored = point.x < pActor_.GetPosition().x;
  const double effectCount = qz::ToNumber(pData_.custom_data).value_or(kDefaultBursts);
  // The count stays a fraction. With 3.5 the loop lays bursts 1, 2 and 3, delayed by 0.1, 0.2 and
  // 0.3; with 0 it lays none.
  for (int i = 1; i <= effectCount; ++i) {
    // The first burst lands exactly on the skill's point, and the others scatter around it.
    const qz::Point offset = i == 1 ? qz::Point{} : Scatter(battle_, GetDamageRange());
    LayBurst(point + offset, i * kBurstGap, mirrored);
  }
}

void OriginalFury::LayBurst(qz::Point position, double delay, bool mirrored) {
  EffectBase* burst = CreateOwnEffect(pData_.atk_effect, nullptr, position);
  if (!burst) return;
  for (const auto& attribute : burst->GetAttributes()) {
    AttributeInfo& values = attribute->Values();
    if (values.type == qz::AttributeType::Delay) values.timeNext = delay;
    // A target to the left of the actor flips the horizontal offset, so the burst comes in from
    // the other side.
    if (values.type == qz::AttributeType::Place && mirrored && values.pos) values.pos->x *= -1;
  }
  burst->AddToMap();
}

void ExtremeCold::DidHit(Actor* target, const EffectBase* effect) {
  AreaSkill::DidHit(target, effect);
  // The ordinary hit has been dealt by now, even to a target that cannot be moved. Without an
  // effect there is no centre to push away from.
  if (!target || !target->IsCanBeMoved() || !effect) return;
  const double distance = kPushStep * battle_.random(kMostPushSteps);
  HitBack(effect->GetPosition(), *target, distance);
}

void JusticeTrial::OnExecute() {
  AreaSkill::OnExecute();
  // Kept for the whole cast, so a caster who changes sides later does not change who is favoured.
  // Before the first cast it is empty, equals no side, and nobody gets buffs.
  eGroupType_ = pActor_.GetGroupType();
}

// Everybody is examined once per stay. Buffs with a time limit run on after their actor has left.
void JusticeTrial::DidCollide(std::span<ActorBase* const> actors) {
  vTerrainBuffs_.ClearLeavers(actors);
  for (ActorBase* actor : actors) {
    if (!vTerrainBuffs_.IsNewcomer(*actor)) continue;
    // Made before the side is checked, so the other side gets an empty record too. An actor that
    // changes sides during its stay is not looked at again.
    HeldBuffs& record = vTerrainBuffs_.RecordOf(*actor);
    if (actor->GetGroupType() != eGroupType_) continue;
    for (const int id : pData_.get_buff_id) {
      BuffBase* buff = Buffs().AddBuff(*actor, id, AsSource());
      if (buff && !buff->IsAutoRemove()) record.Hold(*buff);
    }
  }
}

}  // namespace battle
