// User names, their password hashes and the account ids issued for them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

class Database;

// The game joins as "<account id>_<channel>"; this is the first half.
inline std::string_view AccountIdOf(std::string_view account) {
  return account.substr(0, account.find('_'));
}

class AccountStore {
 public:
  struct Credentials {
    std::string id;
    std::string passwordHash;
  };

  explicit AccountStore(Database& database) : database_(database) {}

  // The new account's id; nothing when the user name is taken.
  std::optional<std::string> Add(std::string_view username, std::string_view passwordHash);
  std::optional<Credentials> Find(std::string_view username);
  bool WasIssued(std::string_view id);

  // The key that signs the account's joins, made on first use.
  std::string JoinKey(std::string_view id);
  // Nothing when none has been handed out.
  std::optional<std::string> FindJoinKey(std::string_view id);

 private:
  Database& database_;
};

}  // namespace server
