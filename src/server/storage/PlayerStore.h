// The players' records: read through a cache, changed in place, then saved or reverted together.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "rules/enums/SocialEnums.h"
#include "server/pb/PlayerRecord.pb.h"

namespace server {

class Database;

class PlayerStore {
 public:
  explicit PlayerStore(Database& database) : database_(database) {}

  // The number of a new player, whose record holds nothing but that number and the account.
  int Create(std::string_view account);

  // The player must exist. References last until the work in hand ends.
  const PlayerRecord& Get(int id) { return Load(id); }
  PlayerRecord& Edit(int id);

  // The edited players as they were before.
  const std::map<int, PlayerRecord>& Originals() const { return originals_; }
  void SaveEdits();
  void RevertEdits();

  // Ends a piece of work. Records stay cached for the players that are pinned.
  void EndWork();
  void Pin(int id) { pinned_.insert(id); }
  void Unpin(int id);

  bool Exists(int id);
  std::optional<int> FindByAccount(std::string_view account);
  std::optional<int> FindByName(std::string_view name);
  // The names that hold the part, the shortest first; Latin letters match in either case.
  std::vector<int> SearchNames(std::string_view part, int limit);
  std::vector<int> SampleNamed(int limit);

  // Leaderboards hold those who have played the mode: most stars first, then the oldest player.
  std::vector<int> Leaders(qz::BattleKind kind, int limit);
  int PlaceOf(int id, qz::BattleKind kind);  // from 1; 0 when not on the board

 private:
  PlayerRecord& Load(int id);

  Database& database_;
  std::map<int, PlayerRecord> cache_;
  std::map<int, PlayerRecord> originals_;
  std::set<int> pinned_;
  std::vector<int> evictable_;
};

const war::BattleStatsProto& StatsOf(const PlayerRecord& record, qz::BattleKind kind);

}  // namespace server
