// Creates an account, and logs the player in with it.
#pragma once

#include "client/net/Servlets.h"
#include "client/ui/BaseDlg.h"

namespace client {

class RegisterDlg final : public BaseDlg {
 public:
  explicit RegisterDlg(servlets::AccountCallback onAccount) : onAccount_(std::move(onAccount)) {}

 private:
  void onCreate() override;
  void Register();

  servlets::AccountCallback onAccount_;
  Token request_;
};

}  // namespace client
