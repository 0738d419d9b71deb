// Names one use of a pooled effect. Once that use is over the handle finds nothing, so a holder
// can never touch an effect that has been handed to somebody else.
#pragma once

#include <cstdint>

namespace battle {

class EffectBase;
class EffectManager;

// Counts the uses of effects in a battle, from 1.
using EffectSerial = std::uint32_t;

class EffectHandle {
 public:
  EffectHandle() = default;
  EffectHandle(EffectManager& manager, EffectSerial serial) : manager_(&manager), serial_(serial) {}

  // Null once the effect has been recycled.
  EffectBase* Get() const;
  // Marks the effect removed, if this use of it still lasts, and forgets it.
  void Remove();

  bool operator==(const EffectHandle&) const = default;

 private:
  EffectManager* manager_ = nullptr;
  EffectSerial serial_ = 0;
};

}  // namespace battle
