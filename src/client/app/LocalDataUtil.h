// What the device remembers across runs: the account form, the account id and the tutorial.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "client/app/Global.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/KeyValueStore.h"

namespace client {

class LocalDataUtil {
 public:
  struct Account {
    std::string userName;
    std::string password;

    bool operator==(const Account&) const = default;
  };

  // The finished tutorial groups, and the player's tutorial mode.
  static constexpr const char* kGuideKey = "guide";
  static constexpr const char* kGuideModeKey = "guideMode";

  LocalDataUtil(std::filesystem::path file, std::unique_ptr<engine::CredentialStore> secrets);
  static LocalDataUtil& GetInstance();

  void SetInt(const std::string& key, int value) { store_.SetInt(key, value); }
  int GetInt(const std::string& key, int fallback = 0) const;
  void SetStr(const std::string& key, const std::string& text) { store_.SetString(key, text); }
  std::string GetStr(const std::string& key, const std::string& fallback = "") const;
  void SetBool(const std::string& key, bool value) { store_.SetBool(key, value); }
  bool GetBool(const std::string& key, bool fallback) const;

  // The password goes to the credential store, never to the file.
  void SetAccount(const Account& account);
  Account GetAccount() const;

  // The account id of the last login. Forgetting or changing it clears the tutorial's progress.
  std::string GetWXUId() const;
  void SetWXUId(const std::string& id);
  void ClearWXUId();
  void ClearAccountData();
  // The key that signs the remembered account's joins; kept with the secrets, never in the file.
  std::string GetJoinKey() const;
  void SetJoinKey(const std::string& key);

  void SetServer(int id);
  int GetServer() const;

 private:
  engine::KeyValueStore store_;
  std::unique_ptr<engine::CredentialStore> secrets_;
};

inline constexpr Global<LocalDataUtil> g_LD;

}  // namespace client
