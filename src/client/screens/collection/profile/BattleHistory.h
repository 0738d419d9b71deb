// The player's recent battles of both modes, told from the player's side.
#pragma once

#include <string>
#include <vector>

#include "rules/BattleRecord.h"
#include "rules/Calendar.h"
#include "rules/enums/BattleEnums.h"
#include "rules/enums/SocialEnums.h"

namespace war {
class SelDoubleLogsResponse;
class SelLogsResponse;
}  // namespace war

namespace client {

struct PastPlayer {
  std::string name;
  int star = 0;
  int rank = 0;
  int hero = 0;                       // 0 for none
  std::vector<qz::RecordUnit> units;  // the most often built first
};

struct PastBattle {
  qz::BattleKind type = qz::BattleKind::Single;
  qz::RoomType room = qz::RoomType::Single;  // which names the mode
  std::string path;                          // of the replay
  qz::TimeStamp c_time = 0;
  qz::TimeStamp e_time = 0;
  bool won = false;
  int selfIndex = 1;                // the player's stand; in 1v1 always the first
  std::vector<PastPlayer> players;  // by stand
};

class BattleHistory {
 public:
  static constexpr int kRows = 19;

  // Each replaces the battles of its mode.
  void Take(const war::SelLogsResponse& reply, int ownId);
  void Take(const war::SelDoubleLogsResponse& reply, int ownId);

  // At most kRows, the newest first.
  std::vector<PastBattle> GetNewest() const;

 private:
  std::vector<PastBattle> singles_;
  std::vector<PastBattle> doubles_;
};

}  // namespace client
