// The four chest slots.
#include "rules/Chests.h"
#include "server/Lists.h"
#include "server/handlers/Handlers.h"
#include "server/player/Views.h"

namespace server {
namespace {

using qz::BoxState;
using qz::ErrorCode;
using qz::RequestID;

// The game's clock may run this far ahead of ours; its player must not pay for the difference.
constexpr int kClockTolerance = 5;

war::BoxProto* FindSlot(Player& player, int position) {
  return FindBy(*player.record.mutable_boxes(), &war::BoxProto::position, position);
}

// OpenBox starts no chest while this finds one, so the first match is enough.
war::BoxProto* FindOpening(Player& player) {
  return FindBy(*player.record.mutable_boxes(), &war::BoxProto::type, qz::ToInt(BoxState::Opening));
}

// The time left is taken five seconds ahead of our clock, so a chest with 3 seconds to go is
// priced as one whose time is up.
int PriceToOpenNow(const qz::ChestInfo& chest, const war::BoxProto& box, qz::TimeStamp now) {
  return qz::GetInstantOpenPrice(
      static_cast<double>(chest.RemainingTime(box.open_time(), now + kClockTolerance)));
}

war::GetBoxsResponse GetBoxList(const Call& call, const war::NoBody&) {
  war::GetBoxsResponse response;
  *response.mutable_boxproto() = call.Record().boxes();
  return response;
}

ErrorCode OpenBox(const Call& call, const war::OpenBoxRequest& request) {
  Player player = call.Edit();
  war::BoxProto* box = FindSlot(player, request.id());
  if (!box || !qz::Is(box->type(), BoxState::Normal) || FindOpening(player)) return ErrorCode::FAIL;
  box->set_type(qz::ToInt(BoxState::Opening));
  box->set_open_time(call.game.calendar.Now());
  return ErrorCode::SUCCESS;
}

ErrorCode ReceiveBox(const Call& call, const war::GetBoxItemRequest& request,
                     war::GetBoxItemResponse& response) {
  Player player = call.Edit();
  war::BoxProto* box = FindSlot(player, request.id());
  const qz::ChestInfo* chest = box ? qz::GetChestInfo(box->item_id()) : nullptr;
  if (!chest || !qz::Is(box->type(), BoxState::Opening)) return ErrorCode::FAIL;
  // The price needs the opening time, so it is worked out before the slot is emptied.
  const int price = PriceToOpenNow(*chest, *box, call.game.calendar.Now());
  // An emptied slot keeps its entry and its position, so FindSlot still finds it.
  box->set_type(qz::ToInt(BoxState::Empty));
  box->set_item_id(0);
  box->set_open_time(0);

  Player::Items items = player.Grant({{chest->id, 1}});
  qz::ItemAmount* gold = FindBy(items, &qz::ItemAmount::itemId, qz::ItemID::Gold);
  if (gold && request.double_() == 1) {
    // Grants the same gold a second time, before the amount is doubled for the reply: for 100
    // gold, 100 is added twice and 200 is shown. The other way round, the player would get 300.
    player.Grant({*gold});
    gold->num *= 2;
  }
  *response.mutable_itemproto() = ViewItems(items);
  return player.Pay({{qz::ItemID::Diamond, price}});
}

// Each successful call uses up one of the player's remaining views, even when no chest is opening.
ErrorCode WatchAdvertis(const Call& call, const war::NoBody&) {
  Player player = call.Edit();
  if (player.User().advertis() <= 0) return ErrorCode::CHANCE_NOT_ENOUGH;
  player.User().set_advertis(player.User().advertis() - 1);
  if (war::BoxProto* box = FindOpening(player)) {
    // Moving the start back shortens the time left, which is counted from it.
    box->set_open_time(box->open_time() - qz::kAdvertSavedTime);
  }
  return ErrorCode::SUCCESS;
}

}  // namespace

void AddChestRoutes(Router& router) {
  router.Add<RequestID::GetBoxList>(GetBoxList);
  router.Add<RequestID::OpenBox>(OpenBox);
  router.Add<RequestID::ReceiveBox>(ReceiveBox);
  router.Add<RequestID::WatchAdvertis>(WatchAdvertis);
}

}  // namespace server
