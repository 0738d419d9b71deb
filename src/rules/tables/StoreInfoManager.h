// What the store sells, and for how much.
#pragma once

#include <map>
#include <string>

#include "rules/Lookup.h"
#include "rules/enums/ItemEnums.h"

namespace qz {

class TableSource;

struct StoreCommodity {
  int id = 0;
  int item = 0;
  int quantity = 0;      // per purchase
  int consume_type = 0;  // the item it is paid with
  int price = 0;
  std::string image;   // without ".png"; empty for the item's icon
  BuyType store_id{};  // the department that offers it
  int limit = 0;       // purchases a day; 0 is any number
};

// Gives null where there is no such row.
class StoreInfoManager {
 public:
  explicit StoreInfoManager(TableSource& source);

  const StoreCommodity* GetCommodityInfo(int id) const { return FindIn(commodities_, id); }
  const std::map<int, StoreCommodity>& GetCommodityAllInfos() const { return commodities_; }
  // The first commodity that sells the item.
  const StoreCommodity* GetCommodityOfItem(int itemId) const;

 private:
  std::map<int, StoreCommodity> commodities_;
};

}  // namespace qz
