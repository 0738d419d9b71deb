/*
 * Stores the account form, the account id, the server and the tutorial's progress, with plain
 * values in a key-value file and the password and join key in the credential store. A change of
 * account id runs through ClearWXUId, which drops what belonged to the old account.
 */
#include "client/app/LocalDataUtil.h"

namespace client {
namespace {

constexpr const char* kUserNameKey = "uname";
constexpr const char* kPasswordEntry = "pwd";
constexpr const char* kAccountIdKey = "wx";
constexpr const char* kJoinKeyEntry = "joinKey";
constexpr const char* kServerKey = "lastServer";

}  // namespace

LocalDataUtil::LocalDataUtil(std::filesystem::path file,
                             std::unique_ptr<engine::CredentialStore> secrets)
    : store_(std::move(file)), secrets_(std::move(secrets)) {}

int LocalDataUtil::GetInt(const std::string& key, int fallback) const {
  return static_cast<int>(store_.GetInt(key, fallback));
}

std::string LocalDataUtil::GetStr(const std::string& key, const std::string& fallback) const {
  return store_.GetString(key, fallback);
}

bool LocalDataUtil::GetBool(const std::string& key, bool fallback) const {
  return store_.GetBool(key, fallback);
}

void LocalDataUtil::SetAccount(const Account& account) {
  // The comparison covers both parts, so a new password under the same name is still written.
  if (account == GetAccount()) return;
  SetStr(kUserNameKey, account.userName);
  secrets_->Set(kPasswordEntry, account.password);
}

LocalDataUtil::Account LocalDataUtil::GetAccount() const {
  return {GetStr(kUserNameKey), secrets_->Get(kPasswordEntry).value_or("")};
}

std::string LocalDataUtil::GetWXUId() const { return GetStr(kAccountIdKey); }

void LocalDataUtil::SetWXUId(const std::string& id) {
  // Clearing has to come before the new id is stored, since ClearWXUId blanks that same entry.
  // With no id known yet, nothing is cleared, so tutorial progress made before the first login is
  // kept.
  if (const std::string known = GetWXUId(); !known.empty() && known != id) ClearWXUId();
  SetStr(kAccountIdKey, id);
}

void LocalDataUtil::ClearWXUId() {
  SetStr(kAccountIdKey, "");
  secrets_->Remove(kJoinKeyEntry);
  ClearAccountData();
}

void LocalDataUtil::ClearAccountData() {
  SetStr(kGuideKey, "");
  SetInt(kGuideModeKey, 0);
}

std::string LocalDataUtil::GetJoinKey() const { return secrets_->Get(kJoinKeyEntry).value_or(""); }

void LocalDataUtil::SetJoinKey(const std::string& key) {
  // An empty key removes the entry, and GetJoinKey then reads it as empty again.
  if (key.empty()) return secrets_->Remove(kJoinKeyEntry);
  if (key != GetJoinKey()) secrets_->Set(kJoinKeyEntry, key);
}

void LocalDataUtil::SetServer(int id) {
  if (id != GetServer()) SetInt(kServerKey, id);
}

int LocalDataUtil::GetServer() const { return GetInt(kServerKey); }

}  // namespace client
