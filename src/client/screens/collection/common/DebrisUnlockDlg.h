// What the unlock dialogs of heroes and skills share: the cost in debris and gold, and its check.
#pragma once

#include <optional>

#include "client/screens/collection/common/UnlockDlg.h"
#include "rules/Items.h"
#include "rules/enums/ErrorCode.h"

namespace client {

class DebrisUnlockDlg : public UnlockDlg {
 protected:
  using UnlockDlg::UnlockDlg;

  // The cost is compared with the wallet once, here.
  void Offer(const qz::ItemCost& cost);
  virtual void SendRequest() = 0;
  // A refusal is silent, and allows another try.
  void OnReply(int state);

 private:
  void Confirm();

  std::optional<qz::ErrorCode> errorCode_;
  Node* lackIcon_ = nullptr;
};

}  // namespace client
