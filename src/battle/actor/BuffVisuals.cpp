/*
 * Keeps one entry for each lasting effect an actor wears, with a count of the buffs that share it.
 * Ids given while the actor is out of the scene wait in a list that OnEnter replays through Add.
 * Tint, scale and the opacity flag are copied into the entry, so TakeOff can undo them even when
 * the effect's handle no longer leads anywhere.
 */
#include "battle/actor/BuffVisuals.h"

#include <algorithm>
#include <utility>

#include "battle/GameDataManager.h"
#include "battle/actor/ActorBase.h"
#include "battle/effect/EffectBase.h"
#include "battle/effect/EffectManager.h"
#include "rules/Lookup.h"

namespace battle {
namespace {

constexpr int kZOrder = 3;

}  // namespace

void BuffVisuals::Add(int effectId) {
  if (Worn* worn = qz::FindIn(vBuffEffects_, effectId)) {
    ++worn->count;
    return;
  }
  if (!actor_.IsInScene()) return waiting_.push_back(effectId);
  EffectBase* effect = actor_.GetBattle().EffMng().CreateEffect(effectId);
  if (!effect) return;

  const Worn worn{.effect = effect->GetHandle(),
                  .color = effect->GetActorColor(),
                  .scale = effect->GetActorScale(),
                  .changesOpacity = effect->GetActorOpacity().has_value()};
  if (!effect->IsAutoRemove()) vBuffEffects_.emplace(effectId, worn);
  effect->AddToActor(actor_, kZOrder);
  if (worn.color) actor_.SetColor(*worn.color);
  // Factors multiply, so effects can come off in any order: from scale 1, factors 1.5 and 2 give
  // 3, and taking off the first leaves 2.
  if (worn.scale) actor_.SetScale(actor_.GetLook().scale * *worn.scale);
  if (worn.changesOpacity) actor_.SetOpacity(*effect->GetActorOpacity());
}

void BuffVisuals::OnEnter() {
  // The list is emptied before the loop because Add may append to it.
  for (const int effectId : std::exchange(waiting_, {})) Add(effectId);
}

void BuffVisuals::Remove(int effectId) {
  // A waiting id has changed nothing on the actor yet, so dropping one entry is enough.
  if (const auto entry = std::ranges::find(waiting_, effectId); entry != waiting_.end()) {
    waiting_.erase(entry);
    return;
  }
  Worn* worn = qz::FindIn(vBuffEffects_, effectId);
  if (!worn || --worn->count > 0) return;
  TakeOff(*worn);
  vBuffEffects_.erase(effectId);
}

void BuffVisuals::RemoveAll() {
  for (auto& [id, worn] : std::exchange(vBuffEffects_, {})) TakeOff(worn);
}

void BuffVisuals::SetShown(bool shown) {
  for (auto& [id, worn] : vBuffEffects_) {
    // Skips entries already in the wanted state, so that a tint is not set or unset twice.
    if (std::exchange(worn.shown, shown) == shown) continue;
    if (EffectBase* effect = worn.effect.Get()) effect->setVisible(shown);
    if (worn.color && shown) actor_.SetColor(*worn.color);
    if (worn.color && !shown) actor_.UnsetColor(*worn.color);
  }
}

void BuffVisuals::Raise(double distance) {
  for (const auto& [id, worn] : vBuffEffects_) {
    EffectBase* effect = worn.effect.Get();
    if (effect && effect->GetBindingBone() != kRootBone) {
      effect->SetPosition(effect->GetPosition() + qz::Point{0, distance});
    }
  }
}

void BuffVisuals::TakeOff(Worn& worn) {
  if (worn.color && worn.shown) actor_.UnsetColor(*worn.color);
  // A factor of zero cannot be divided out, so the scale then returns to 1.
  if (worn.scale) actor_.SetScale(*worn.scale != 0 ? actor_.GetLook().scale / *worn.scale : 1);
  if (worn.changesOpacity) actor_.SetOpacity(kOpaque);
  worn.effect.Remove();
}

}  // namespace battle
