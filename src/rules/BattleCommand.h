// What a player does in a battle, and its form on the wire. Prices travel inside the commands.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "rules/enums/BattleEnums.h"

namespace war {
class ActionProto;
}

namespace qz {

// `pos` is always the number of one of the player's build tiles.
namespace command {

struct Yield {};

struct AddUnit {
  int coin = 0;
  int id = 0;
  int pos = 0;
};

struct Cure {};

struct BuyMonster {
  int id = 0;
};

struct BuyFarmer {};

struct UpTech {};

struct UpUnit {
  int coin = 0;
  int pos = 0;
  int level = 0;
  int branch = 0;  // position in the unit's `next_id`, from 1
};

struct SellUnit {
  int pos = 0;
};

struct HeroBuild {
  int pos = 0;
};

struct AddHero {
  int coin = 0;
  int id = 0;
};

struct UpHero {
  int coin = 0;
};

struct UpKing {
  Property type = Property::HP;
};

struct RefreshUnit {
  int wood = 0;
};

// A sender knows the echo of its own reports by `uniq`.
struct WaveEnd {
  int wave = 0;
  int coin = 0;
  int sentAtTurn = 0;
  std::optional<int> uniq;
};

// Offline the coins keep their fractions; on the wire they are whole.
struct KillMonster {
  double coin = 0;
  int num = 0;
  int sentAtTurn = 0;
  std::optional<int> uniq;
};

struct Chat {
  ChatType type = ChatType::Face;
  int id = 0;        // position in the group of that type; 0 for a typed line
  std::string text;  // the typed line
};

struct AskYield {
  bool ask = false;  // true asks the partner to surrender, false refuses
};

// A type that this version does not know; executing it does nothing.
struct Unknown {
  int type = 0;
};

}  // namespace command

struct BattleCommand {
  // In the order of CommandType.
  using Data = std::variant<command::Yield, command::AddUnit, command::Cure, command::BuyMonster,
                            command::BuyFarmer, command::UpTech, command::UpUnit, command::SellUnit,
                            command::HeroBuild, command::AddHero, command::UpHero, command::UpKing,
                            command::RefreshUnit, command::WaveEnd, command::KillMonster,
                            command::Chat, command::AskYield, command::Unknown>;

  CommandType Type() const;
  // What executing it adds to the player's total power: the coins spent on units and heroes.
  int Power() const;

  int playerId = 0;
  Data data;
};

// Logs and drops a command that lacks a value or a seat, as every client of the battle does.
std::optional<BattleCommand> ParserAction(const war::ActionProto& action);
war::ActionProto MakeAction(const BattleCommand& command);

}  // namespace qz
