// A monster of a wave, or one that a player has sent. Its death earns coins.
#pragma once

#include "battle/actor/Actor.h"

namespace battle {

class Monster final : public Actor {
 public:
  using Actor::Actor;

  qz::MonsterType GetMonsterType() const;
  // Multiplies attack and hit points by the room's difficulty.
  void UpdateDataByDiff();

  bool IsCanBeMoved() const override;
  bool IsCanBuffed() const override;
  void OnDead(Actor* killer, std::optional<int> playerId) override;
};

}  // namespace battle
