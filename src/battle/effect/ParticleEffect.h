// An effect shown by a particle system. Visibility, rotation and scale go to its emitter, which
// comes into being after the leading attributes have started.
#pragma once

#include "battle/effect/EffectBase.h"

namespace battle {

class ParticleEffect final : public EffectBase {
 public:
  using EffectBase::EffectBase;

  void SetRemove() override;
  void setVisible(bool visible) override;
  void setRotation(double degrees) override;
  void setScale(qz::Point scale) override;
  void Stretch(double azimuth, double length, double slack) override;

 private:
  void onEnter() override;
};

}  // namespace battle
