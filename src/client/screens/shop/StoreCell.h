// The card of one entry on a shelf of the store.
#pragma once

#include "client/app/Prelude.h"
#include "client/screens/shop/StoreShelf.h"
#include "engine/widget/Widget.h"
#include "rules/enums/ItemEnums.h"

namespace client {

class StoreCell final : public Widget {
 public:
  // The position counts from 1; it is the cell's tag, and delays its entrance.
  StoreCell(qz::BuyType kind, const StoreEntry& entry, int position);

  void SetSelected(bool selected);
  // Shows what is left of a limited entry, and dims the card when that is nothing.
  void ShowStock(const StoreEntry& entry);
  // As the cell was made or last shown.
  const StoreEntry& GetEntry() const { return entry_; }

 private:
  void ShowCommodity(const qz::StoreCommodity& commodity, const StoreEntry& entry, bool isChest);

  StoreEntry entry_;
  Node* card_;
};

}  // namespace client
