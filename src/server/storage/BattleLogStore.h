// Room numbers, and the logs of settled battles for histories and recommendations.
#pragma once

#include <optional>
#include <vector>

#include "protocol/pb/RankProto.pb.h"

namespace server {

class Database;

// A log lists its players in seat order, for 1v1 as for 2v2.
struct BattleLog {
  int roomId = 0;
  war::DoubleArenaPathProto battle;
};

class BattleLogStore {
 public:
  explicit BattleLogStore(Database& database) : database_(database) {}

  // Never the same twice, so that a replay's name stays its own.
  int NewRoomId();

  // A battle with a `recommendedStar` is offered to everyone, in the tier of that star count.
  void Add(const BattleLog& log, std::optional<int> recommendedStar);

  // Newest first. `seats` is 2 or 4.
  std::vector<BattleLog> History(int player, int seats, int limit);
  std::vector<BattleLog> Recommended(int seats, int lowestStar, int highestStar, int limit);

 private:
  Database& database_;
};

}  // namespace server
