// A player's unit, which evolves along the branches of its row.
#pragma once

#include "battle/actor/Troop.h"

namespace battle {

class Soldier : public Troop {
 public:
  using Troop::Troop;

  void Init(qz::ActorInfo data) override;

  // The unit it was built as.
  int GetOriId() const { return iOriId_; }
  // The unit it becomes on a branch, counted from 1.
  std::optional<int> GetNextId(int branch) const;
  void LevelUp(int branch) override;
  // A view lifts a hovering unit, gives it jets and a shadow, and drops it in place of "dead".
  virtual bool IsHovering() const { return false; }

 private:
  // The level to which its player has trained the unit that it was built as.
  int GetOwnersLevel() const;

  int iOriId_ = 0;
};

}  // namespace battle
