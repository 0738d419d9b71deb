// What a player is told who cannot pay.
#pragma once

#include "rules/enums/ErrorCode.h"
#include "rules/enums/ItemEnums.h"

namespace qz {

constexpr ErrorCode LackOf(int itemId) {
  switch (itemId) {
    case ItemID::Gold:
      return ErrorCode::GOLD_NOT_ENOUGH;
    case ItemID::WarGold:
      return ErrorCode::WARGOLD_NOT_ENOUGH;
    case ItemID::Diamond:
      return ErrorCode::DIAMOND_NOT_ENOUGH;
    default:
      return ErrorCode::MATERIAL_NOT_ENOUGH;
  }
}

}  // namespace qz
