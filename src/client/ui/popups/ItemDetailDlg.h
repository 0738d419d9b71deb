// Shows what an item is, and how many of it the player has.
#pragma once

#include "client/ui/BaseDlg.h"

namespace qz {
struct ItemInfo;
}  // namespace qz

namespace client {

class ItemDetailDlg final : public BaseDlg {
 public:
  explicit ItemDetailDlg(const qz::ItemInfo& item)
      : BaseDlg(qz::UIModule::ItemDetail), item_(item) {}

 private:
  void onCreate() override;

  const qz::ItemInfo& item_;
};

}  // namespace client
