// What soldiers and heroes share: a player pays for them, they stand on a build tile, come back for
// every wave and can be sold.
#pragma once

#include "battle/actor/Actor.h"

namespace battle {

class Troop : public Actor {
 public:
  using Actor::Actor;

  // Null for an actor of another kind.
  static Troop* From(ActorBase* actor);

  void Init(qz::ActorInfo data) override;

  int GetLevel() const { return iLevel_; }
  // All the coins that it and its upgrades cost.
  double GetPower() const { return iPower_; }
  // Its power during the wave in which it was built, half of that later.
  double GetRefund() const;
  virtual void BeSold();
  // A soldier evolves along the branch, counted from 1; a hero has only one way up.
  virtual void LevelUp(int branch = 1) = 0;

  void Hash(StateHasher& hasher) const override;

 protected:
  void GainLevel(double cost);

 private:
  bool HasMenu() const override;
  bool ShowsDetail() const override;

  int iLevel_ = 1;
  double iPower_ = 0;
  int iBornWave_ = 0;
};

}  // namespace battle
