// Screens one seat's commands, and keeps the accounts that follow from them.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "protocol/pb/BattleProto.pb.h"
#include "rules/BattleCommand.h"

namespace server {

struct Content;

class Ledger {
 public:
  struct Totals {
    int power = 0;
    int peakPower = 0;
    int income = 0;
    int kills = 0;
    int monstersSent = 0;
    std::map<int, int> units;  // built and not sold, by unit id
    int hero = 0;
  };

  explicit Ledger(const Content& content) : content_(content) {}

  // The command as it goes into the turn; nothing when it is malformed, repeated or excessive.
  std::optional<war::ActionProto> Accept(const war::ActionProto& action);
  void StartTurn() { commandsThisTurn_ = 0; }

  const Totals& GetTotals() const { return totals_; }

 private:
  struct Tile {
    int unit = 0;  // as it was built; 0 for the hero's altar
    int power = 0;
  };

  bool IsWithinLimits(const war::ActionProto& action) const;
  void Invest(int pos, int coin);

  // False drops the command.
  bool Book(const qz::command::AddUnit& command);
  bool Book(const qz::command::UpUnit& command);
  bool Book(const qz::command::SellUnit& command);
  bool Book(const qz::command::HeroBuild& command);
  bool Book(const qz::command::AddHero& command);
  bool Book(const qz::command::UpHero& command);
  bool Book(const qz::command::BuyMonster& command);
  bool Book(const qz::command::UpKing& command);
  bool Book(const qz::command::KillMonster& command);
  bool Book(qz::command::WaveEnd& command);
  bool Book(const qz::command::Chat& command);
  bool Book(const qz::command::Unknown&) { return false; }
  bool Book(const qz::command::Yield&) { return true; }
  bool Book(const qz::command::AskYield&) { return true; }
  bool Book(const qz::command::BuyFarmer&) { return true; }
  bool Book(const qz::command::Cure&) { return true; }
  bool Book(const qz::command::UpTech&) { return true; }
  bool Book(const qz::command::RefreshUnit&) { return true; }

  const Content& content_;
  Totals totals_;
  std::map<int, Tile> tiles_;
  int heroTile_ = 0;
  std::set<int> wavesPaid_;
  std::vector<bool> killReports_;  // by report id
  int commandsThisTurn_ = 0;
  std::size_t bytesAccepted_ = 0;
};

}  // namespace server
