// Leads from the logo to the main menu: an account, the server list, the version check, the link,
// and the wait for the player's data.
#pragma once

#include <string>

#include "client/net/ServerInfo.h"
#include "client/ui/GameSceneBase.h"

namespace client {

namespace servlets {
struct ServerList;
struct AccountGrant;
}  // namespace servlets

class LoginScene final : public GameSceneBase {
 public:
  LoginScene() : GameSceneBase(qz::SceneType::Login) {}

  // Starts on the account, once the logo is up.
  void ShowLoginLayer();
  // Makes it the server to play on.
  void UpdateServer(const ServerInfo& server);

 private:
  void onEnter() override;
  void ValidateDeviceOnce();
  void ShowLogo();
  // Where the logo stands once the servers are listed.
  Vec2 LogoCorner() const;

  // Shows the account form.
  void InitUIForgroud();
  void ShowNativeLogin();
  void sdkLoginCallback(const std::string& uid);
  void UseAccount(const servlets::AccountGrant& account);

  void SendGetServersRequest();
  void OnServerList(const servlets::ServerList& list);
  void ShowNotice();

  void EnterGame();
  void SetEnterUnlocked(bool unlocked);
  void OnVersion(int version);
  void JoinGame();

  template <class... Events>
  void AwaitInitialData();
  void OnAllReqFinshed();

  std::string sdkUid_;
  std::string joinKey_;    // a secret, like the password
  std::string noticeStr_;  // URL-encoded
  bool loginShowing_ = false;
  int completeCount_ = 0;  // of the initial data's events
  NodeRef<> logo_;
  bool logoInCorner_ = false;
  NodeRef<> loginDlg_;
  NodeRef<> enterEffect_;
  Token nativeLogin_;
  Token request_;
};

}  // namespace client
