// The player's items and map skins, and when diamonds were spent.
#pragma once

#include <map>
#include <vector>

#include "client/player/ServerClock.h"
#include "client/player/Subscriptions.h"
#include "rules/Items.h"

namespace war {
class UserProto;
}

namespace client {

struct MapSkinData {
  static constexpr int kNotInUse = 0;

  bool operator==(const MapSkinData&) const = default;

  int map_id = 0;       // the skin's item id
  int use = kNotInUse;  // or the qz::BattleKind it is chosen for
};

class Inventory {
 public:
  explicit Inventory(const ServerClock& clock);

  int GetItemNum(int itemId) const;
  bool CanAfford(const qz::ItemAmount& price) const {
    return GetItemNum(price.itemId) >= price.num;
  }
  bool CanAfford(const qz::ItemCost& cost) const;
  // Change the counts on this device only, and announce ITEM_UPDATE.
  void PublicGain(const std::vector<qz::ItemAmount>& items);
  void PublicConsume(const std::vector<qz::ItemAmount>& items);

  // How many were spent from `from` to `to`, both included; known for diamonds only.
  int GetUserLog(int itemId, qz::TimeStamp from, qz::TimeStamp to) const;

  const std::vector<MapSkinData>& GetMapSkinList() const { return skins_; }
  void SetMapSkinList(std::vector<MapSkinData> skins) { skins_ = std::move(skins); }
  void AddMapSkin(int mapId) { skins_.push_back({mapId}); }
  // Makes it the one skin in use for that kind of battle.
  void UseMapSkin(int mapId, qz::BattleKind kind);

 protected:
  // Only the first record of a login counts: later spending is seen in the item lists.
  void TakeSpendingLog(const war::UserProto& record);
  void Reset();

 private:
  struct Spending {
    int num = 0;
    qz::TimeStamp time = 0;
  };

  void ChangeCounts(const std::vector<qz::ItemAmount>& items, int sign);
  void OnGetItems(const war::GetItemsResponse& push);
  void GetMapSkinListResponse(const war::GetMapSkinResponse& reply);

  const ServerClock& clock_;
  std::map<int, int> counts_;
  std::vector<Spending> diamondsSpent_;
  bool tookSpendingLog_ = false;
  std::vector<MapSkinData> skins_;
  Subscriptions handlers_;
};

}  // namespace client
