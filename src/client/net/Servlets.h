// The calls of the account service. Each is abandoned with its token, and calls back only on
// success: QZHttpRequest shows refusals and failures.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "client/app/Prelude.h"
#include "client/net/ServerInfo.h"
#include "rules/Calendar.h"

namespace client::servlets {

struct ServerList {
  std::vector<ServerInfo> servers;
  std::optional<qz::TimeStamp> time;
  std::string notice;
};

// What a login or a registration hands out. The id is empty when the name or the password was
// refused; the key signs the account's joins and is a secret like the password.
struct AccountGrant {
  std::string id;
  std::string key;
};
using AccountCallback = std::function<void(const AccountGrant& grant)>;

Token LogIn(const std::string& userName, const std::string& password, AccountCallback callback);
Token AddUser(const std::string& userName, const std::string& password, AccountCallback callback);
Token GetServers(std::function<void(const ServerList& list)> callback);
// The oldest version of the game that may still join.
Token GetVersion(std::function<void(int version)> callback);
Token RedeemCode(const std::string& code, const std::string& account, int serverId,
                 std::function<void()> callback, std::function<void()> onRefused = {});
void ValidateIdfa(const std::string& deviceCode);

}  // namespace client::servlets
