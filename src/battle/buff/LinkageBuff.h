// A chance to pass further buffs to whom the actor hits, or to whoever hits it.
#pragma once

#include <vector>

#include "battle/buff/BuffBase.h"

namespace battle {

class LinkageBuff final : public BuffBase {
 public:
  using BuffBase::BuffBase;

  // Draws once, unless there is no other actor.
  void OnWork(Actor* other);
  const std::vector<int>& GetTriggerBuffId() const;
};

}  // namespace battle
