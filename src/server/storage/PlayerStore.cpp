/*
 * Keeps player records as serialized blobs in the player table, with names and star counts copied
 * into columns that SQL can search and sort. Get and Edit both go through Load, which fills
 * cache_; Edit also sets aside the record as it was. SaveEdits or RevertEdits then settles the
 * changes, and EndWork comes last, dropping the originals and the unpinned records. The lookups
 * query the table, so they see edited names and stars only once SaveEdits has written them.
 */
#include "server/storage/PlayerStore.h"

#include <fmt/format.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include "server/Failure.h"
#include "server/storage/AccountStore.h"
#include "server/storage/Database.h"

namespace server {
namespace {

constexpr int kFirstPlayerId = 10001;
constexpr int kUnranked = -1;

// Tells those who have never played from those with 0 stars: num 0 gives -1, while num 3 with star
// 0 gives 0 and a place on the board.
int RankedStar(const war::BattleStatsProto& stats) {
  return stats.num() > 0 ? stats.star() : kUnranked;
}

const char* StarColumn(qz::BattleKind kind) {
  return kind == qz::BattleKind::Double ? "double_star" : "single_star";
}

std::vector<int> Ids(Rows rows) {
  std::vector<int> ids;
  while (rows.Next()) ids.push_back(rows.Int(0));
  return ids;
}

std::optional<int> FirstId(Rows rows) {
  if (!rows.Next()) return std::nullopt;
  return rows.Int(0);
}

// The same record gives the same bytes, whatever the order of its maps.
std::string Serialized(const PlayerRecord& record) {
  std::string bytes;
  {
    google::protobuf::io::StringOutputStream stream(&bytes);
    google::protobuf::io::CodedOutputStream coded(&stream);
    coded.SetSerializationDeterministic(true);
    record.SerializeToCodedStream(&coded);
  }
  return bytes;
}

}  // namespace

const war::BattleStatsProto& StatsOf(const PlayerRecord& record, qz::BattleKind kind) {
  return kind == qz::BattleKind::Double ? record.double_stats() : record.single_stats();
}

int PlayerStore::Create(std::string_view account) {
  // The max of an empty table is NULL, so coalesce falls back to 10001; with 10001 as the highest
  // id, the next is 10002.
  const int id = database_.Number("SELECT coalesce(max(id) + 1, ?) FROM player", kFirstPlayerId);
  database_.Run("INSERT INTO player (id, account_id) VALUES (?, ?)", id, AccountIdOf(account));
  // The row has to be inserted first, as Edit loads it from the table.
  war::UserProto& user = *Edit(id).mutable_user();
  user.set_id(id);
  user.set_uid(std::string(account));
  return id;
}

PlayerRecord& PlayerStore::Load(int id) {
  if (const auto cached = cache_.find(id); cached != cache_.end()) return cached->second;
  Rows rows = database_.Query("SELECT record FROM player WHERE id = ?", id);
  PlayerRecord record;
  if (!rows.Next() || !record.ParseFromString(rows.Bytes(0))) {
    throw Failure(fmt::format("the record of player {} is missing or damaged", id));
  }
  evictable_.push_back(id);
  return cache_[id] = std::move(record);
}

PlayerRecord& PlayerStore::Edit(int id) {
  PlayerRecord& record = Load(id);
  // The first edit stores the copy; a later one finds the entry and leaves it, so the original
  // still predates the changes.
  originals_.try_emplace(id, record);
  return record;
}

// A record that was only looked at is not written: on a full disk, what changes nothing still
// succeeds.
void PlayerStore::SaveEdits() {
  for (const auto& [id, original] : originals_) {
    const PlayerRecord& record = cache_.at(id);
    const std::string bytes = Serialized(record);
    if (bytes == Serialized(original)) continue;
    database_.Run(
        "UPDATE player SET name = ?, single_star = ?, double_star = ?, record = ? WHERE id = ?",
        record.user().name(), RankedStar(record.single_stats()), RankedStar(record.double_stats()),
        Blob{bytes}, id);
  }
}

void PlayerStore::RevertEdits() {
  // Assigns into the existing cache entries, so references handed out earlier stay valid and show
  // the old contents.
  for (auto& [id, original] : originals_) cache_.at(id) = std::move(original);
  originals_.clear();
}

void PlayerStore::EndWork() {
  originals_.clear();
  for (const int id : evictable_) {
    if (!pinned_.contains(id)) cache_.erase(id);
  }
  evictable_.clear();
}

void PlayerStore::Unpin(int id) {
  pinned_.erase(id);
  // EndWork empties evictable_ even of pinned players, so the id has to be listed again or its
  // record would stay cached.
  evictable_.push_back(id);
}

bool PlayerStore::Exists(int id) {
  return database_.Number("SELECT 1 FROM player WHERE id = ?", id) != 0;
}

std::optional<int> PlayerStore::FindByAccount(std::string_view account) {
  return FirstId(
      database_.Query("SELECT id FROM player WHERE account_id = ?", AccountIdOf(account)));
}

std::optional<int> PlayerStore::FindByName(std::string_view name) {
  return FirstId(database_.Query("SELECT id FROM player WHERE name = ?", name));
}

std::vector<int> PlayerStore::SearchNames(std::string_view part, int limit) {
  return Ids(database_.Query(
      "SELECT id FROM player WHERE instr(lower(name), lower(?)) > 0 ORDER BY length(name), id "
      "LIMIT ?",
      part, limit));
}

std::vector<int> PlayerStore::SampleNamed(int limit) {
  return Ids(
      database_.Query("SELECT id FROM player WHERE name != '' ORDER BY random() LIMIT ?", limit));
}

std::vector<int> PlayerStore::Leaders(qz::BattleKind kind, int limit) {
  return Ids(database_.Query(
      fmt::format("SELECT id FROM player WHERE {0} >= 0 ORDER BY {0} DESC, id LIMIT ?",
                  StarColumn(kind)),
      limit));
}

int PlayerStore::PlaceOf(int id, qz::BattleKind kind) {
  const int star = RankedStar(StatsOf(Get(id), kind));
  if (star == kUnranked) return 0;
  // Counts the players ahead in the order that Leaders uses: with stars 50, 50 and 30 for ids
  // 10001, 10002 and 10003, player 10002 has one ahead and takes place 2.
  return 1 + database_.Number(
                 fmt::format("SELECT count(*) FROM player WHERE {0} > ?1 OR ({0} = ?1 AND id < ?2)",
                             StarColumn(kind)),
                 star, id);
}

}  // namespace server
