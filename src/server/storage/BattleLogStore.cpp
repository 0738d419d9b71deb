/*
 * Keeps three things in step: a row for each battle, the rows that tie it to its players, and the
 * replay files on disk. NewRoomId makes an empty row, Add fills it and then trims the lists and
 * the replay folder. Dropping a battle only notes its replay's name, so whoever runs the
 * transaction must call OnSaved after the commit or OnUndone after a rollback.
 */
#include "server/storage/BattleLogStore.h"

#include <algorithm>
#include <set>

#include "rules/Log.h"
#include "server/Failure.h"
#include "server/storage/Database.h"

namespace server {
namespace {

namespace fs = std::filesystem;

// A number rather than NULL, because Drop compares it with an equals sign, which NULL never
// satisfies.
constexpr int kNotRecommended = -1;

// Expects the id in column 0 and the log in column 1. A log that does not parse is left out.
std::vector<BattleLog> Logs(Rows rows) {
  std::vector<BattleLog> logs;
  while (rows.Next()) {
    BattleLog log{.roomId = rows.Int(0)};
    if (log.battle.ParseFromString(rows.Bytes(1))) logs.push_back(std::move(log));
  }
  return logs;
}

// Reads all the rows before the caller changes the tables that they come from.
std::vector<int> Ids(Rows rows) {
  std::vector<int> ids;
  while (rows.Next()) ids.push_back(rows.Int(0));
  return ids;
}

// A missing file counts as 0 bytes instead of throwing.
std::uintmax_t SizeOf(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  return error ? 0 : size;
}

}  // namespace

BattleLogStore::BattleLogStore(Database& database, fs::path replayFolder,
                               std::uintmax_t replayBudget)
    : database_(database), replayFolder_(std::move(replayFolder)), replayBudget_(replayBudget) {
  // On a full disk the server starts all the same, and sweeps at its next start.
  try {
    // SQLite does not nest transactions, so the store must be made outside of one.
    database_.Begin();
    Sweep();
    database_.Commit();
    OnSaved();
  } catch (const Failure& failure) {
    qz::LogError("cannot sweep the old battles: {}", failure.what());
    database_.Rollback();
    OnUndone();
  }
}

void BattleLogStore::Sweep() {
  // The newest row stays, so that no room number comes back.
  database_.Run("DELETE FROM battle WHERE log IS NULL AND id < (SELECT max(id) FROM battle)");
  std::set<std::string> named;
  for (const BattleLog& log :
       Logs(database_.Query("SELECT id, log FROM battle WHERE log IS NOT NULL"))) {
    if (!log.battle.path().empty()) named.insert(log.battle.path());
  }
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(replayFolder_, error)) {
    const std::string name = entry.path().filename().string();
    // Named replays count towards the budget. Unnamed ones go without ever being counted, and
    // files of other kinds are left alone.
    if (named.contains(name)) {
      replayBytes_ += SizeOf(entry.path());
    } else if (entry.path().extension() == ".replay") {
      doomed_.push_back(name);
    }
  }
  KeepWithinBudget();
}

int BattleLogStore::NewRoomId() {
  // If the table's highest id is 41, this hands out 42; should that be undone, the table says 41
  // again but lastRoomId_ still says 42, so the next is 43. An empty table reads as 0, and the
  // first room is 1.
  const int id = std::max(lastRoomId_, database_.Number("SELECT max(id) FROM battle")) + 1;
  database_.Run("INSERT INTO battle (id) VALUES (?)", id);
  lastRoomId_ = id;
  return id;
}

// The row must exist already, since an update of an unknown id changes nothing. A second call for
// the same room would fail on the player rows' primary key.
void BattleLogStore::Add(const BattleLog& log, std::optional<int> recommendedStar) {
  database_.Run("UPDATE battle SET seats = ?, recommended_star = ?, log = ? WHERE id = ?",
                log.battle.doublebattlelog_size(), recommendedStar.value_or(kNotRecommended),
                Blob{log.battle.SerializeAsString()}, log.roomId);
  for (const war::DoubleBattleLogProto& player : log.battle.doublebattlelog()) {
    // Such seats have no history, and two of them in one battle would clash on the primary key.
    if (player.uid() == 0) continue;
    database_.Run("INSERT INTO battle_player VALUES (?, ?)", player.uid(), log.roomId);
  }
  if (!log.battle.path().empty()) replayBytes_ += SizeOf(replayFolder_ / log.battle.path());
  KeepNewest(log, recommendedStar);
  KeepWithinBudget();
}

// Only the battles that this one pushes out of a list can have become unwanted.
void BattleLogStore::KeepNewest(const BattleLog& log, std::optional<int> recommendedStar) {
  const int seats = log.battle.doublebattlelog_size();
  std::vector<int> candidates;
  for (const war::DoubleBattleLogProto& player : log.battle.doublebattlelog()) {
    if (player.uid() == 0) continue;
    // The new battle is already in the table, so the offset skips it and the 19 before it. LIMIT
    // -1 means no limit: all that is older comes back.
    const std::vector<int> older = Ids(database_.Query(
        "SELECT battle FROM battle_player JOIN battle ON id = battle WHERE player = ? AND "
        "seats = ? ORDER BY battle DESC LIMIT -1 OFFSET ?",
        player.uid(), seats, kHistorySize));
    for (const int id : older) {
      database_.Run("DELETE FROM battle_player WHERE player = ? AND battle = ?", player.uid(), id);
    }
    candidates.insert(candidates.end(), older.begin(), older.end());
  }
  if (recommendedStar) {
    const std::vector<int> older = Ids(database_.Query(
        "SELECT id FROM battle WHERE seats = ? AND recommended_star = ? ORDER BY id DESC "
        "LIMIT -1 OFFSET ?",
        seats, *recommendedStar, kRecommendedSize));
    for (const int id : older) {
      database_.Run("UPDATE battle SET recommended_star = ? WHERE id = ?", kNotRecommended, id);
    }
    candidates.insert(candidates.end(), older.begin(), older.end());
  }
  // Runs after both kinds of list are trimmed, as a battle may go only once it is in neither.
  Drop(candidates);
}

void BattleLogStore::Drop(const std::vector<int>& candidates) {
  // One battle can fall out of several players' lists; the set visits it once.
  for (const int id : std::set(candidates.begin(), candidates.end())) {
    Rows rows = database_.Query(
        "SELECT id, log FROM battle WHERE id = ? AND recommended_star = ? AND NOT EXISTS "
        "(SELECT 1 FROM battle_player WHERE battle = id)",
        id, kNotRecommended);
    for (const BattleLog& log : Logs(std::move(rows))) DropBattle(log.roomId, log.battle.path());
  }
}

void BattleLogStore::DropBattle(int id, const std::string& replay) {
  database_.Run("DELETE FROM battle_player WHERE battle = ?", id);
  // NewRoomId counts on from the highest row, so that row is emptied instead of deleted. With rows
  // 5 to 9, dropping 7 deletes it, while dropping 9 only clears it, and Sweep removes it once a
  // newer row exists.
  if (id < database_.Number("SELECT max(id) FROM battle")) {
    database_.Run("DELETE FROM battle WHERE id = ?", id);
  } else {
    database_.Run("UPDATE battle SET log = NULL, seats = NULL WHERE id = ?", id);
  }
  if (replay.empty()) return;
  // The count is unsigned, so taking away more than it holds would wrap round to a huge number.
  replayBytes_ -= std::min(replayBytes_, SizeOf(replayFolder_ / replay));
  doomed_.push_back(replay);
}

// The oldest battles go first, whatever lists they are in.
void BattleLogStore::KeepWithinBudget() {
  // With a budget of 100 and replays of 60, 30 and 20, oldest first, the 60 goes and 50 remain. A
  // battle without a replay is dropped on the way too, though it frees nothing.
  while (replayBytes_ > replayBudget_) {
    const std::vector<BattleLog> oldest = Logs(
        database_.Query("SELECT id, log FROM battle WHERE log IS NOT NULL ORDER BY id LIMIT 1"));
    if (oldest.empty()) return;
    DropBattle(oldest[0].roomId, oldest[0].battle.path());
  }
}

void BattleLogStore::OnSaved() {
  std::error_code error;
  // A file that cannot be removed is passed over; no log names it any more, so the next Sweep
  // finds it again.
  for (const std::string& replay : doomed_) fs::remove(replayFolder_ / replay, error);
  doomed_.clear();
  savedBytes_ = replayBytes_;
}

// The rollback has brought the rows back, so their replays must stay and the count returns to its
// last saved value.
void BattleLogStore::OnUndone() {
  doomed_.clear();
  replayBytes_ = savedBytes_;
}

std::vector<BattleLog> BattleLogStore::History(int player, int seats, int limit) {
  return Logs(
      database_.Query("SELECT id, log FROM battle_player JOIN battle ON id = battle "
                      "WHERE player = ? AND seats = ? ORDER BY battle DESC LIMIT ?",
                      player, seats, limit));
}

std::vector<BattleLog> BattleLogStore::Recommended(int seats, int lowestStar, int highestStar,
                                                   int limit) {
  // The lower bound is raised to 0, so a range from -1 to 3 is searched as 0 to 3 and battles that
  // are not recommended stay out.
  return Logs(
      database_.Query("SELECT id, log FROM battle WHERE seats = ? AND recommended_star "
                      "BETWEEN max(?, 0) AND ? ORDER BY id DESC LIMIT ?",
                      seats, lowestStar, highestStar, limit));
}

}  // namespace server
