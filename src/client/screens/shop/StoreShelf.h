// What the server offers in one department of the store, and whether it can be bought.
#pragma once

#include <optional>
#include <vector>

#include "rules/enums/ErrorCode.h"
#include "rules/enums/ItemEnums.h"

namespace qz {
struct StoreCommodity;
}  // namespace qz

namespace war {
class GetStoreResponse;
}  // namespace war

namespace client {

struct StoreEntry {
  bool IsLimited() const { return max_num != 0; }
  bool IsSoldOut() const { return IsLimited() && remain <= 0; }
  // Null when the tables lack it, or the item it sells.
  const qz::StoreCommodity* GetCommodity() const;

  int item_id = 0;  // of the commodity
  int max_num = 0;
  int remain = 0;
};

using StoreShelf = std::vector<StoreEntry>;

// The entries from position 1 up to the first position that is missing.
StoreShelf ReadShelf(const war::GetStoreResponse& reply);

// The department that all the known goods of the shelf belong to; none for a shelf without known
// goods, or with goods of several.
std::optional<qz::BuyType> DepartmentOf(const StoreShelf& shelf);

// SUCCESS, or why the player cannot buy the entry, which is null when none is chosen.
qz::ErrorCode CheckCanBuy(const StoreEntry* entry);

}  // namespace client
