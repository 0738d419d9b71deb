/*
 * Turns the server's reply into an ordered shelf, tells from the goods whose shelf it is, and
 * checks whether an entry can be bought. The last two look the goods up in the client's tables,
 * and allow for goods missing there.
 */
#include "client/screens/shop/StoreShelf.h"

#include "client/app/Services.h"
#include "client/player/UserDataManager.h"
#include "protocol/pb/StoreProto.pb.h"
#include "rules/GameTables.h"
#include "rules/Shortage.h"

namespace client {

const qz::StoreCommodity* StoreEntry::GetCommodity() const {
  const qz::StoreCommodity* commodity = qz::Tables().store.GetCommodityInfo(item_id);
  return commodity && qz::Tables().items.GetItemInfo(commodity->item) ? commodity : nullptr;
}

StoreShelf ReadShelf(const war::GetStoreResponse& reply) {
  std::map<int, StoreEntry> byPosition;
  for (const war::StoreItemProto& item : reply.storeitem()) {
    // What is left is the maximum less item_num: 5 and 2 leave 3. An unlimited entry has a maximum
    // of 0, so its remainder means nothing.
    byPosition[item.item_position()] = {item.item_id(), item.max_num(),
                                        item.max_num() - item.item_num()};
  }
  StoreShelf shelf;
  // Positions 1, 2 and 4 give a shelf of two.
  for (int position = 1; byPosition.contains(position); ++position) {
    shelf.push_back(byPosition[position]);
  }
  return shelf;
}

std::optional<qz::BuyType> DepartmentOf(const StoreShelf& shelf) {
  std::optional<qz::BuyType> department;
  for (const StoreEntry& entry : shelf) {
    const qz::StoreCommodity* commodity = qz::Tables().store.GetCommodityInfo(entry.item_id);
    if (!commodity) continue;
    if (department && *department != commodity->store_id) return std::nullopt;
    department = commodity->store_id;
  }
  return department;
}

qz::ErrorCode CheckCanBuy(const StoreEntry* entry) {
  const qz::StoreCommodity* commodity = entry ? entry->GetCommodity() : nullptr;
  if (!commodity) return qz::ErrorCode::STORE_CHOICE_EMPTY;
  if (entry->IsSoldOut()) return qz::ErrorCode::STORE_NOT_ENOUGH;
  // A price equal to what the player holds is affordable. Stock is checked first, so a sold-out
  // entry is never blamed on money.
  if (commodity->price > g_User->GetItemNum(commodity->consume_type)) {
    return qz::LackOf(commodity->consume_type);
  }
  return qz::ErrorCode::SUCCESS;
}

}  // namespace client
