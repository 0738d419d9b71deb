// An item in its frame, with how many of it are meant.
#pragma once

#include "client/app/Prelude.h"
#include "engine/widget/Widget.h"
#include "rules/Items.h"

namespace client {

class AmountIcon final : public Widget {
 public:
  // It fills the slot, a node of a layout. A tap opens the item's details.
  static AmountIcon& Fill(Node& slot, const qz::ItemAmount& amount);
  // Lines the known items up in the slot, from its left end, as large as it is high.
  static void FillRow(Node& slot, const std::vector<qz::ItemAmount>& amounts);

  AmountIcon(const qz::ItemAmount& amount, double side);
};

}  // namespace client
