// A summoned fighter or tower, which lasts for a time and no longer than its summoner.
#pragma once

#include "battle/actor/Actor.h"

namespace battle {

class SummonUnit final : public Actor {
 public:
  using Actor::Actor;

  static constexpr bool IsTowerId(int monsterId) { return monsterId >= 5504 && monsterId <= 5514; }

  // Takes `life` and `summonerTag` from the data.
  void Init(qz::ActorInfo data) override;

  void Update(double dt) override;
  void Hash(StateHasher& hasher) const override;

 private:
  bool IsSummonerDead() const;

  double life_ = 0;  // seconds left
  std::optional<int> summonerTag_;
};

}  // namespace battle
