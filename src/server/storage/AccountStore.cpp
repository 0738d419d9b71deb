#include "server/storage/AccountStore.h"

#include "server/Text.h"
#include "server/storage/Database.h"

namespace server {
namespace {

constexpr std::size_t kIdBytes = 12;  // the game logs in by the id alone, so none may be guessed

}  // namespace

std::optional<std::string> AccountStore::Add(std::string_view username,
                                             std::string_view passwordHash) {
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
  return database_.Number("SELECT 1 FROM account WHERE id = ?", id) != 0;
}

}  // namespace server
