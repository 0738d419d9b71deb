/*
 * Keeps accounts in one table and the keys for their joins in another, both looked up through
 * bound statements. An account gets its key only when JoinKey is first called, and later calls
 * return that same key.
 */
#include "server/storage/AccountStore.h"

#include "server/Text.h"
#include "server/storage/Database.h"

namespace server {
namespace {

// Hex digits include no underscore, so AccountIdOf, which cuts at the first one, gets the whole id
// back.
constexpr std::size_t kIdBytes = 12;
constexpr std::size_t kJoinKeyBytes = 32;

}  // namespace

std::optional<std::string> AccountStore::Add(std::string_view username,
                                             std::string_view passwordHash) {
  // Without this look, a taken name would break the UNIQUE column and throw Failure.
  if (Find(username)) return std::nullopt;
  std::string id = RandomHex(kIdBytes);
  database_.Run("INSERT INTO account VALUES (?, ?, ?)", id, username, passwordHash);
  return id;
}

std::optional<AccountStore::Credentials> AccountStore::Find(std::string_view username) {
  Rows rows = database_.Query("SELECT id, password_hash FROM account WHERE username = ?", username);
  if (!rows.Next()) return std::nullopt;
  return Credentials{rows.Bytes(0), rows.Bytes(1)};
}

bool AccountStore::WasIssued(std::string_view id) {
  // A match selects 1, while Number gives 0 for no row.
  return database_.Number("SELECT 1 FROM account WHERE id = ?", id) != 0;
}

std::string AccountStore::JoinKey(std::string_view id) {
  if (std::optional<std::string> known = FindJoinKey(id)) return *known;
  std::string key = RandomHex(kJoinKeyBytes);
  database_.Run("INSERT INTO account_key (account, key) VALUES (?, ?)", id, key);
  return key;
}

std::optional<std::string> AccountStore::FindJoinKey(std::string_view id) {
  Rows rows = database_.Query("SELECT key FROM account_key WHERE account = ?", id);
  if (!rows.Next()) return std::nullopt;
  return rows.Bytes(0);
}

}  // namespace server
