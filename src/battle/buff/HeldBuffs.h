// Buffs that a skill gave and will take back. Those that have left meanwhile are passed over.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "battle/buff/BuffBase.h"

namespace battle {

class ActorBase;

class HeldBuffs {
 public:
  // Adds the buffs to the actor, and holds those that it accepts.
  void Give(ActorBase& actor, std::span<const int> ids, BuffSource source = {}, bool force = false);
  void Hold(BuffBase& buff);
  // Marks them all removed and forgets them.
  void Remove();
  bool empty() const { return buffs_.empty(); }

 private:
  std::vector<std::weak_ptr<BuffBase>> buffs_;
};

}  // namespace battle
