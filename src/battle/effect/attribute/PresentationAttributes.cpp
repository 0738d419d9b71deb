/*
 * Drives what an effect shows and plays: clips, opacity, scale, visibility, pictures and sounds.
 * Most of the work is handed to the effect in Start; steps with a duration then wait in Step for
 * their clock, while momentary ones call SetOver straight away.
 */
#include "battle/effect/attribute/PresentationAttributes.h"

#include "battle/GameDataManager.h"
#include "battle/effect/EffectBase.h"
#include "battle/effect/EffectConfigManager.h"
#include "battle/effect/EffectManager.h"

namespace battle {

AnimateAttribute::AnimateAttribute(EffectBase& effect, const AttributeInfo& record)
    : AttributeBase(effect, record) {
  if (effect.GetType() == qz::EffectType::Skeleton) {
    const EffectConfigManager& config = effect.GetBattle().EffMng().GetConfig();
    // A clip that is not found gets length 0, so a step that does not loop is over at its first
    // Step.
    aniDuration_ = config.FindClipLength(effect.GetInfo().file, record.animation).value_or(0);
  } else if (effect.GetType() == qz::EffectType::Frames) {
    // Eight frames of 0.05 seconds make 0.4 seconds.
    aniDuration_ = record.frameTime * record.frames;
  }
}

void AnimateAttribute::Start() {
  const qz::EffectType type = pEffect_.GetType();
  // Other types have nothing to play; their duration is still 0, so the first Step ends them.
  if (type != qz::EffectType::Skeleton && type != qz::EffectType::Frames) return;
  pEffect_.PlayAnimation({values_.animation, values_.loop, values_.frames, values_.frameTime});
  if (values_.loop) SetOver();
}

void AnimateAttribute::Step(double) {
  if (Elapsed() >= aniDuration_) SetOver();
}

void FadeAttribute::Start() { pEffect_.Fade(values_.fromOpacity, values_.toOpacity, values_.time); }

void FadeAttribute::Step(double) {
  if (Elapsed() >= values_.time) SetOver();
}

void ScaleAttribute::Start() {
  begin_ = pEffect_.GetLook().scale;
  goal_ = values_.scale;
  // A relative 1.5 on a present scale of 2 leads to 3, for each axis on its own.
  if (values_.scaleType == ScaleType::Relative) goal_ = {goal_.x * begin_.x, goal_.y * begin_.y};
}

void ScaleAttribute::Step(double) {
  // This test also guards the division: with a time of 0 it fails, and the goal is set at once.
  if (Elapsed() < values_.time) {
    return pEffect_.setScale(begin_ + (goal_ - begin_) * (Elapsed() / values_.time));
  }
  pEffect_.setScale(goal_);
  SetOver();
}

void VisibleAttribute::Start() {
  pEffect_.setVisible(values_.visible);
  SetOver();
}

void VisibleAttribute::SetOver() {
  AttributeBase::SetOver();
  ReleaseNext();
}

void LoadTextureAttribute::Start() {
  pEffect_.ShowPicture(values_.file);
  SetOver();
}

void TurnAutoAttribute::Start() {
  if (pEffect_.GetBattle().random(1, 2) == 1)
    pEffect_.SetContentScaleX(-pEffect_.GetInfo().scale.x);
  SetOver();
}

// Replaces the base update, so neither the shared clock nor Step runs here. With timeNext 0.5 and
// updates of 0.25, two updates fill the clock and the third releases the next step.
void DelayAttribute::Update(double dt) {
  if (!IsActive() || IsOver()) return;
  if (waited_ < values_.timeNext) {
    waited_ += dt;
    return;
  }
  ReleaseNext();
  SetOver();
}

void RemoveAttribute::Start() { pEffect_.RemoveAttributeByType(values_.attributeType); }

void RemoveAttribute::Step(double) {
  // The step is over once its own timeNext has released the next one.
  if (IsExecuteNextAttribute()) SetOver();
}

void SoundPlayAttribute::Start() {
  pEffect_.PlaySound(values_.sound, values_.loop);
  SetOver();
}

void SoundStopAttribute::Start() {
  pEffect_.StopSound();
  SetOver();
}

}  // namespace battle
