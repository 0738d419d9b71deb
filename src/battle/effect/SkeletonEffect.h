// An effect shown by a skeletal animation; the one kind that a beam can stretch.
#pragma once

#include "battle/effect/EffectBase.h"

namespace battle {

class SkeletonEffect : public EffectBase {
 public:
  using EffectBase::EffectBase;

  void Stretch(double azimuth, double length, double slack) override {
    EffectBase::Stretch(azimuth, length, slack);
    const double reach = GetContentSize().width - slack;
    if (GetInfo().size && reach != 0) look_.scale.x = length / reach;
  }
};

// Pictures and frame animations differ from the base only in how a view draws them.
using ImageEffect = EffectBase;
using FrameEffect = EffectBase;

}  // namespace battle
