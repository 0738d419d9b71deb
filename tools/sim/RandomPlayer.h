// A player who throws dice for everything: the army, and what to do, when and where. No price and
// no phase holds this player back, and some commands are not even well-formed.
#pragma once

#include <cstdint>

#include "battle/math/Random.h"
#include "protocol/pb/BattleProto.pb.h"
#include "rules/BattleCommand.h"

namespace qz {
class GameTables;
}

namespace sim {

class RandomPlayer {
 public:
  RandomPlayer(const qz::GameTables& tables, int playerId, std::int64_t seed);

  // Every hero and unit, with any stars, skills and levels, and any map skin.
  war::BattleArenaProto MakeRecord();
  // For one turn: mostly nothing. Never a surrender.
  std::optional<war::ActionProto> Act();

 private:
  void AddHeroes(war::BattleArenaProto& record);
  qz::BattleCommand::Data MakeCommand();
  qz::BattleCommand::Data MakeArmyCommand();
  void Garble(war::ActionProto& action);

  bool OneIn(int outcomes) { return dice_.Between(1, outcomes) == 1; }
  template <typename Range>
  const auto& AnyOf(const Range& range) {
    return *std::next(std::begin(range), dice_.Between(1, std::ssize(range)) - 1);
  }

  const qz::GameTables& tables_;
  const int playerId_;
  battle::Random dice_;
  int turnsPerCommand_;  // on average
};

}  // namespace sim
