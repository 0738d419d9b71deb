/*
 * Holds item counts, diamond spendings and map skins. Item lists from the server overwrite counts,
 * while PublicGain and PublicConsume adjust them through ChangeCounts; both ways end in
 * ITEM_UPDATE. Spendings come from the first login record and then from drops between a held
 * diamond count and the server's next one, and GetUserLog sums them over a span of time.
 */
#include "client/player/Inventory.h"

#include "client/app/Events.h"
#include "engine/core/Log.h"
#include "protocol/pb/ItemProto.pb.h"
#include "protocol/pb/StoreProto.pb.h"
#include "protocol/pb/UserProto.pb.h"
#include "rules/Lookup.h"
#include "rules/Saturating.h"

namespace client {

Inventory::Inventory(const ServerClock& clock) : clock_(clock) {
  handlers_.Add<qz::RequestID::GetItemList>(this, &Inventory::OnGetItems);
  handlers_.Add<qz::RequestID::GetMapSkinList>(this, &Inventory::GetMapSkinListResponse);
}

int Inventory::GetItemNum(int itemId) const {
  const int* count = qz::FindIn(counts_, itemId);
  return count ? *count : 0;
}

bool Inventory::CanAfford(const qz::ItemCost& cost) const {
  return GetItemNum(qz::ItemID::Gold) >= cost.gold && GetItemNum(cost.itemId) >= cost.num;
}

void Inventory::PublicGain(const std::vector<qz::ItemAmount>& items) { ChangeCounts(items, 1); }

void Inventory::PublicConsume(const std::vector<qz::ItemAmount>& items) { ChangeCounts(items, -1); }

int Inventory::GetUserLog(int itemId, qz::TimeStamp from, qz::TimeStamp to) const {
  if (itemId != qz::ItemID::Diamond) return 0;
  int total = 0;
  for (const Spending& spending : diamondsSpent_) {
    if (spending.time >= from && spending.time <= to)
      total = qz::SaturatingAdd(total, spending.num);
  }
  return total;
}

void Inventory::UseMapSkin(int mapId, qz::BattleKind kind) {
  for (MapSkinData& skin : skins_) {
    if (skin.map_id == mapId) {
      // Replaces the kind this skin was chosen for before, so a skin serves one kind at a time.
      // Skins in use for other kinds keep their choice.
      skin.use = qz::ToInt(kind);
    } else if (qz::Is(skin.use, kind)) {
      skin.use = MapSkinData::kNotInUse;
    }
  }
}

void Inventory::TakeSpendingLog(const war::UserProto& record) {
  // The exchange tests and sets the flag in one step, so a second record cannot add the same
  // spendings again. Reset lowers it for the next login.
  if (std::exchange(tookSpendingLog_, true)) return;
  for (const war::ItemLoggerProto& entry : record.itemloggerprotos()) {
    // Positive entries are skipped; the others are stored without their sign, so -30 becomes 30.
    if (entry.num() <= 0) diamondsSpent_.push_back({qz::SaturatingAbs(entry.num()), entry.time()});
  }
}

void Inventory::Reset() {
  counts_.clear();
  diamondsSpent_.clear();
  tookSpendingLog_ = false;
  skins_.clear();
}

void Inventory::ChangeCounts(const std::vector<qz::ItemAmount>& items, int sign) {
  for (const qz::ItemAmount& item : items) {
    int& count = counts_[item.itemId];
    // The direction comes from sign alone: an amount of -5 given to PublicGain adds 5.
    const int amount = qz::SaturatingAbs(item.num);
    count = sign > 0 ? qz::SaturatingAdd(count, amount) : qz::SaturatingSub(count, amount);
  }
  qz::dispatchEvent(qz::ITEM_UPDATE{});
}

void Inventory::OnGetItems(const war::GetItemsResponse& push) {
  for (const war::ItemProto& item : push.itemproto()) {
    // Stores the new count and hands back the old one, which is 0 for an item not seen before.
    // With 500 diamonds held and 420 arriving, a spending of 80 is logged.
    const int held = std::exchange(counts_[item.item_id()], item.num());
    if (item.item_id() == qz::ItemID::Diamond && held > item.num()) {
      diamondsSpent_.push_back({qz::SaturatingSub(held, item.num()), clock_.GetServerTime()});
    }
  }
  qz::dispatchEvent(qz::ITEM_UPDATE{});
}

// Entry n replaces entry n; a shorter list leaves the later ones.
void Inventory::GetMapSkinListResponse(const war::GetMapSkinResponse& reply) {
  if (reply.mapskin().empty()) LogDebug("The server lists no map skins");
  // Must grow before the loop, which writes by index.
  skins_.resize(std::max<size_t>(skins_.size(), reply.mapskin_size()));
  for (int index = 0; index < reply.mapskin_size(); ++index) {
    skins_[index] = {reply.mapskin(index).map_id(), reply.mapskin(index).use()};
  }
}

}  // namespace client
