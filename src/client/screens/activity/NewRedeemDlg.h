// The gift-code page in a pop-up of its own.
#pragma once

#include "client/ui/BaseDlg.h"

namespace client {

class NewRedeemDlg final : public BaseDlg {
 public:
  NewRedeemDlg() : BaseDlg(qz::UIModule::NewRedeem) {}

 private:
  void onCreate() override;
};

}  // namespace client
