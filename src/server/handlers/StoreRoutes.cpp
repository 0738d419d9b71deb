// The store's shelves and purchases.
#include <algorithm>
#include <random>

#include "server/Lists.h"
#include "server/handlers/Handlers.h"
#include "server/player/Views.h"

namespace server {
namespace {

using qz::BuyType;
using qz::ErrorCode;
using qz::RequestID;
using qz::StoreCommodity;

constexpr std::size_t kDailyDiscounts = 6;

// The discounts change with the day, alike for everyone.
std::vector<StoreCommodity> Shelf(const Call& call, BuyType department) {
  std::vector<StoreCommodity> shelf;
  for (const auto& [id, commodity] : call.Tables().store.GetCommodityAllInfos()) {
    if (commodity.store_id == department) shelf.push_back(commodity);
  }
  if (department != BuyType::Discount) return shelf;
  std::vector<StoreCommodity> discounts;
  // Seeding with the record's day makes the draw repeatable, so Buy finds the same discounts that
  // GetStore listed while that day lasts. The draw keeps the shelf's order, and a shelf of six or
  // fewer comes back whole.
  std::ranges::sample(shelf, std::back_inserter(discounts), kDailyDiscounts,
                      std::mt19937(call.Record().today().day()));
  return discounts;
}

// Refusals come first, then payment, then the count and the goods, so `goods` stays untouched
// unless SUCCESS is returned.
ErrorCode Buy(const Call& call, BuyType department, int commodityId, Player::Items& goods) {
  // A commodity of another department, or a discount not drawn today, is not on this shelf and is
  // refused like one that is sold out.
  const std::vector<StoreCommodity> shelf = Shelf(call, department);
  const StoreCommodity* commodity = FindBy(shelf, &StoreCommodity::id, commodityId);
  if (!commodity) return ErrorCode::STORE_NOT_ENOUGH;
  if (FindBy(call.Record().skins(), &war::MapSkinProto::map_id, commodity->item)) {
    return ErrorCode::RECEIVED_ALREADY;
  }

  Player player = call.Edit();
  // The first purchase of the day creates the entry at zero. With a limit of 3, a count of 2 still
  // passes and becomes 3 below, and the next attempt is refused; a limit of zero or less sets no
  // bound.
  int& purchases = (*player.record.mutable_today()->mutable_purchases())[commodityId];
  if (commodity->limit > 0 && purchases >= commodity->limit) return ErrorCode::STORE_NOT_ENOUGH;
  const ErrorCode payment = player.Pay({{commodity->consume_type, commodity->price}});
  if (payment != ErrorCode::SUCCESS) return payment;

  ++purchases;
  player.Count(Deed::Purchase);
  goods = player.Grant({{commodity->item, commodity->quantity}});
  return ErrorCode::SUCCESS;
}

war::GetStoreResponse GetStore(const Call& call, const war::GetStoreRequest& request) {
  war::GetStoreResponse response;
  for (const StoreCommodity& commodity : Shelf(call, static_cast<BuyType>(request.store_id()))) {
    war::StoreItemProto& entry = *response.add_storeitem();
    // The entry is already added, so positions count from 1.
    entry.set_item_position(response.storeitem_size());
    entry.set_item_id(commodity.id);
    entry.set_max_num(commodity.limit);
    entry.set_item_num(CountIn(call.Record().today().purchases(), commodity.id));
  }
  return response;
}

ErrorCode BuyStore(const Call& call, const war::BuyItemRequest& request) {
  Player::Items goods;
  return Buy(call, static_cast<BuyType>(request.store_id()), request.id(), goods);
}

ErrorCode StoreOpenBox(const Call& call, const war::ShopBoxOpenRequest& request,
                       war::ShopBoxOpenResponse& response) {
  Player::Items goods;
  // The department is fixed to chests whatever the request says, and `box_id` takes precedence
  // over `id`. After a refusal the view is made from empty goods.
  const ErrorCode state =
      Buy(call, BuyType::Chest, request.has_box_id() ? request.box_id() : request.id(), goods);
  *response.mutable_itemproto() = ViewItems(goods);
  return state;
}

}  // namespace

void AddStoreRoutes(Router& router) {
  router.Add<RequestID::GetStore>(GetStore);
  router.Add<RequestID::BuyStore>(BuyStore);
  router.Add<RequestID::StoreOpenBox>(StoreOpenBox);
}

}  // namespace server
