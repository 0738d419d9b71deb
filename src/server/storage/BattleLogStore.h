// Room numbers, and the logs of settled battles for histories and recommendations.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "protocol/pb/RankProto.pb.h"

namespace server {

class Database;

// A log lists its players in seat order, for 1v1 as for 2v2.
struct BattleLog {
  int roomId = 0;
  war::DoubleArenaPathProto battle;
};

// What is kept of battles: each player's newest `kHistorySize` of each size, and the newest
// `kRecommendedSize` recommended ones of each size and star count. The others go, replays and
// all; when the replays still take more than the budget, the oldest go too.
class BattleLogStore {
 public:
  static constexpr int kHistorySize = 20;
  static constexpr int kRecommendedSize = 10;

  // Forgets the rooms that a stopped server left unsettled, and replays that no log names.
  BattleLogStore(Database& database, std::filesystem::path replayFolder,
                 std::uintmax_t replayBudget);

  // Never the same twice, so that a replay's name stays its own: not even when the work that took
  // a number is undone, since the room may have been seen by then.
  int NewRoomId();

  // A battle with a `recommendedStar` is offered to everyone, in the tier of that star count.
  // Its replay, when it has one, is in the folder already.
  void Add(const BattleLog& log, std::optional<int> recommendedStar);

  // Newest first. `seats` is 2 or 4.
  std::vector<BattleLog> History(int player, int seats, int limit);
  std::vector<BattleLog> Recommended(int seats, int lowestStar, int highestStar, int limit);

  // The replays of the battles that a saved transaction has let go are removed only then.
  void OnSaved();
  void OnUndone();
  std::uintmax_t ReplayBytes() const { return replayBytes_; }

 private:
  void Sweep();
  void KeepNewest(const BattleLog& log, std::optional<int> recommendedStar);
  void Drop(const std::vector<int>& candidates);
  void DropBattle(int id, const std::string& replay);
  void KeepWithinBudget();

  Database& database_;
  const std::filesystem::path replayFolder_;
  const std::uintmax_t replayBudget_;
  std::uintmax_t replayBytes_ = 0;
  std::uintmax_t savedBytes_ = 0;
  int lastRoomId_ = 0;               // the last handed out, saved or not
  std::vector<std::string> doomed_;  // replays of dropped battles, until the drop is saved
};

}  // namespace server
