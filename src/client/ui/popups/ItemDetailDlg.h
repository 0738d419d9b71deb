// Shows what an item is, and how many of it the player has.
#pragma once

#include "client/app/Screens.h"
#include "client/ui/BaseDlg.h"

namespace client {

class ItemDetailDlg final : public BaseDlg {
 public:
  explicit ItemDetailDlg(const screen::ItemDetail& request)
      : BaseDlg(request.kId), itemId_(request.itemId) {}

 private:
  void onCreate() override;

  int itemId_;
};

}  // namespace client
