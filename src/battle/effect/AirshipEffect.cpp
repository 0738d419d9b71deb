/*
 * Waits for the timeline to end, then for five seconds drops bombs at random offsets from the spot
 * where it entered. The run lives in bombing_, which is filled by the first update that finds the
 * timeline over and emptied by Reset, so that a reused effect starts a new run.
 */
#include "battle/effect/AirshipEffect.h"

#include "battle/GameDataManager.h"
#include "battle/effect/EffectIds.h"
#include "battle/effect/EffectManager.h"
#include "battle/effect/Scatter.h"
#include "battle/effect/attribute/AttributeBase.h"
#include "battle/skill/SkillBase.h"

namespace battle {
namespace {

constexpr double kLife = 5;
constexpr int kCircleZOrder = 1;

}  // namespace

void AirshipEffect::onEnter() {
  SkeletonEffect::onEnter();
  selfPos_ = GetPosition();
  if (GetSkill()) area_ = GetSkill()->GetDamageRange();
}

void AirshipEffect::onExit() {
  SkeletonEffect::onExit();
  if (bombing_) bombing_->pCircleEffect.Remove();
}

void AirshipEffect::Update(double dt) {
  SkeletonEffect::Update(dt);
  if (IsRemove() || !IsAllAttributeOver()) return;
  if (!bombing_) BeginRun();

  bombing_->iTimeInterval += dt;
  // The interval starts full, so the first bomb comes at once. The excess is dropped: with updates
  // of 0.04 seconds, a bomb follows every third one, 0.12 seconds apart.
  if (bombing_->iTimeInterval >= kAttackCD) {
    Shoot();
    bombing_->iTimeInterval = 0;
  }
  bombing_->iTime += dt;
  if (bombing_->iTime >= kLife) {
    bombing_->pCircleEffect.Remove();
    SetRemove();
  }
}

void AirshipEffect::Reset() {
  SkeletonEffect::Reset();
  bombing_.reset();
}

void AirshipEffect::BeginRun() {
  bombing_ = BombingRun{};
  EffectBase* circle = GetBattle().EffMng().CreateEffect(EffectId::kAirshipCircle);
  if (!circle) return;
  bombing_->pCircleEffect = circle->GetHandle();
  circle->AddTo({.kind = EffectParent::Kind::Effect, .effect = GetSerial()}, kCircleZOrder);
}

// Building the bomb may draw too, between the two draws of its drop point.
void AirshipEffect::Shoot() {
  const qz::Point start{selfPos_.x + Scatter(GetBattle(), area_.width), selfPos_.y};
  EffectBase* bomb =
      GetBattle().EffMng().CreateEffect(EffectId::kAirshipBomb, nullptr, nullptr, start);
  const qz::Point drop{start.x, start.y + Scatter(GetBattle(), area_.height)};
  // Tested only after the second draw, so a failed creation does not change how many draws are
  // made here.
  if (!bomb) return;

  bomb->SetSelfActorParams(GetSelfActorParams());
  bomb->SetSkill(GetSkill());
  // The drop point has to be set before AddToMap, because entering the scene activates the
  // attributes.
  if (AttributeBase* move = bomb->GetAttributeByType(qz::AttributeType::Move)) {
    move->Values().pos = drop;
  }
  bomb->AddToMap();
}

}  // namespace battle
