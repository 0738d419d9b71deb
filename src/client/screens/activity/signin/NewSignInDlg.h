// The seven-day sign-in in a pop-up of its own.
#pragma once

#include "client/ui/BaseDlg.h"

namespace client {

class NewSignInDlg final : public BaseDlg {
 public:
  NewSignInDlg() : BaseDlg(qz::UIModule::NewSignIn) {}

 private:
  void onCreate() override;
  void onExit() override;
};

}  // namespace client
