#include "server/storage/BattleLogStore.h"

#include "server/storage/Database.h"

namespace server {
namespace {

constexpr int kNotRecommended = -1;

std::vector<BattleLog> Logs(Rows rows) {
  std::vector<BattleLog> logs;
  while (rows.Next()) {
    BattleLog log{.roomId = rows.Int(0)};
    if (log.battle.ParseFromString(rows.Bytes(1))) logs.push_back(std::move(log));
  }
  return logs;
}

}  // namespace

int BattleLogStore::NewRoomId() {
  database_.Run("INSERT INTO battle DEFAULT VALUES");
  return database_.Number("SELECT last_insert_rowid()");
}

void BattleLogStore::Add(const BattleLog& log, std::optional<int> recommendedStar) {
  database_.Run("UPDATE battle SET seats = ?, recommended_star = ?, log = ? WHERE id = ?",
                log.battle.doublebattlelog_size(), recommendedStar.value_or(kNotRecommended),
                Blob{log.battle.SerializeAsString()}, log.roomId);
  for (const war::DoubleBattleLogProto& player : log.battle.doublebattlelog()) {
    if (player.uid() == 0) continue;
    database_.Run("INSERT INTO battle_player VALUES (?, ?)", player.uid(), log.roomId);
  }
}

std::vector<BattleLog> BattleLogStore::History(int player, int seats, int limit) {
  return Logs(
      database_.Query("SELECT id, log FROM battle_player JOIN battle ON id = battle "
                      "WHERE player = ? AND seats = ? ORDER BY battle DESC LIMIT ?",
                      player, seats, limit));
}

std::vector<BattleLog> BattleLogStore::Recommended(int seats, int lowestStar, int highestStar,
                                                   int limit) {
  return Logs(
      database_.Query("SELECT id, log FROM battle WHERE seats = ? AND recommended_star "
                      "BETWEEN max(?, 0) AND ? ORDER BY id DESC LIMIT ?",
                      seats, lowestStar, highestStar, limit));
}

}  // namespace server
