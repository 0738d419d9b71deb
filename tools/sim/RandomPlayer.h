// A player who throws dice for everything: the army, and what to do, when and where. It plays as
// the game's controls let a person play, from what its own game shows, which may be some turns
// behind: it pays the tables' prices, builds on its own free tiles and only in a preparation, and
// asks for nothing that it cannot afford. Whatever else it would do, it does nothing.
#pragma once

#include <cstdint>

#include "battle/math/Random.h"
#include "protocol/pb/BattleProto.pb.h"
#include "rules/BattleCommand.h"

namespace qz {
class GameTables;
}

namespace battle {
class GameDataManager;
}

namespace sim {

class RandomPlayer {
 public:
  RandomPlayer(const qz::GameTables& tables, int playerId, std::int64_t seed);

  // Every hero and unit, with any stars, skills and levels, and any map skin.
  war::BattleArenaProto MakeRecord();
  // For one turn: mostly nothing. Never a surrender, and for a computer's seat nothing that only a
  // person sends. `shown` is the battle as its game shows it.
  std::optional<war::ActionProto> Act(const battle::GameDataManager& shown);

 private:
  using Command = std::optional<qz::BattleCommand::Data>;

  void AddHeroes(war::BattleArenaProto& record);
  Command MakeCommand(const battle::GameDataManager& shown);
  Command MakeArmyCommand(const battle::GameDataManager& shown);
  Command Build(const battle::GameDataManager& shown, int tile);
  Command Upgrade(const battle::GameDataManager& shown, int tile);
  Command CallHero(const battle::GameDataManager& shown);
  Command RaiseHero(const battle::GameDataManager& shown);
  Command BuyMonster(const battle::GameDataManager& shown);
  Command RaiseKing(const battle::GameDataManager& shown);

  bool OneIn(int outcomes) { return dice_.Between(1, outcomes) == 1; }
  template <typename Range>
  const auto& AnyOf(const Range& range) {
    return *std::next(std::begin(range), dice_.Between(1, std::ssize(range)) - 1);
  }

  const qz::GameTables& tables_;
  const int playerId_;
  battle::Random dice_;
  int turnsPerCommand_;  // on average
  // The altar's button hides when it is used, and shows again once the game shows the altar or
  // hero gone: while `altarSent_`, `altarShown_` says whether the game has shown them yet.
  bool altarSent_ = false;
  bool altarShown_ = false;
};

}  // namespace sim
