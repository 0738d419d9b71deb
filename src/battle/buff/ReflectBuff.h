// Returns a percentage of direct damage. The actor sums the values; the buff shows the flash.
#pragma once

#include "battle/buff/BuffBase.h"
#include "battle/effect/EffectHandle.h"

namespace battle {

class ReflectBuff final : public BuffBase {
 public:
  using BuffBase::BuffBase;

  // Plays the row's effect, at most one at a time.
  void OnWork();

 private:
  EffectHandle pEffect_;
};

}  // namespace battle
