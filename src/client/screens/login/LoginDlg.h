// The account form of the login scene: logs in, or leads to the registration.
#pragma once

#include "client/net/Servlets.h"
#include "engine/scene/Scene.h"

namespace client {

class LoginDlg final : public Layer {
 public:
  LoginDlg(servlets::AccountCallback onAccount, std::function<void()> onNativeLogin);

 private:
  void LogIn();

  servlets::AccountCallback onAccount_;
  Token request_;
};

}  // namespace client
