// Small containers for what a battle holds once per world and once per player.
#pragma once

#include <array>
#include <vector>

#include "rules/enums/BattleEnums.h"

namespace battle {

template <typename Value>
struct PerWorld {
  Value& operator[](qz::WorldType world) { return world == qz::WorldType::Left ? left : right; }
  const Value& operator[](qz::WorldType world) const {
    return world == qz::WorldType::Left ? left : right;
  }

  Value left{};
  Value right{};
};

// Indexed by player id, from 1.
template <typename Value>
class PerPlayer {
 public:
  Value& operator[](int playerId) { return values_.at(playerId - 1); }
  const Value& operator[](int playerId) const { return values_.at(playerId - 1); }

  bool Has(int playerId) const { return playerId >= 1 && playerId <= size(); }
  int size() const { return static_cast<int>(values_.size()); }
  void Append(Value value) { values_.push_back(std::move(value)); }

  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }

 private:
  std::vector<Value> values_;
};

}  // namespace battle
