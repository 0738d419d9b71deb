// The King whom a world defends. He rises once from his first fall; his second decides the battle.
#pragma once

#include <map>

#include "battle/actor/Actor.h"

namespace battle {

class King final : public Actor {
 public:
  static constexpr int kTag = 1;

  using Actor::Actor;

  // Attack, hit points and recovery.
  static bool IsUpgradable(qz::Property property);
  void LevelUp(qz::Property property, int count);
  int GetLevel(qz::Property property) const;
  // For each property. Partners share a King, and so may raise him twice as far.
  int GetMaxLevel() const;
  // The handicap of some missions: a single hit point.
  void Weaken();
  // Heals half of his maximum.
  void Cure() { ChangeHp(GetMaxHp() / 2, true); }
  bool HasRevived() const { return hasRevived_; }

  void SetCurHp(double hp) override;
  void ChangeHp(double amount, bool isIndirect = false, std::optional<int> tag = {},
                std::optional<int> playerId = {}) override;
  // Fixes the loser and pauses the battle. He stays on his feet until Collapse.
  void OnDead(Actor* killer, std::optional<int> playerId) override;
  void Collapse();

  bool HasHpBar() const override { return false; }
  bool IsCanBuffed() const override { return false; }
  bool IsCanBeMoved() const override { return false; }
  void Hash(StateHasher& hasher) const override;

 private:
  bool HasMenu() const override;
  void RaiseMaxHp(double gain);

  std::map<qz::Property, int> vLevel_;
  bool hasRevived_ = false;
};

}  // namespace battle
