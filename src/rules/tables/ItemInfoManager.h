// The item table, and those of donating, feeding, composing and breaking up items.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules/Items.h"
#include "rules/Lookup.h"
#include "rules/tables/CSVLoader.h"

namespace qz {

class LanguageManager;
class TableSource;

// A place where an item can be found.
struct ItemSource {
  int type = 0;
  int id = 0;

  bool operator==(const ItemSource&) const = default;
};

struct ItemInfo {
  int id = 0;
  std::string name;
  std::string desc;
  std::string icon;  // without ".png"
  int quality = 1;   // 1 to 5
  std::vector<ItemSource> source;
  std::vector<int> use_type;
  int bag_type = 0;
};

struct DonateInfo {
  int id = 0;
  ItemAmount reward;
};

// An item that gives experience.
struct ExpItemInfo {
  int id = 0;
  int quantity = 0;
  int use_type = 0;
};

// An unknown id gives null.
class ItemInfoManager {
 public:
  ItemInfoManager(TableSource& source, const LanguageManager& texts);

  const ItemInfo* GetItemInfo(int id) const { return FindIn(items_, id); }
  const std::map<int, ItemInfo>& GetItemAllInfos() const { return items_; }

  const DonateInfo* GetDonateInfo(int id) const { return FindIn(donations_, id); }
  const std::map<int, DonateInfo>& GetDonateInfos() const { return donations_; }

  const ExpItemInfo* GetExpItemInfo(int id) const { return FindIn(expItems_, id); }
  std::vector<ExpItemInfo> GetExpItemInfos(int useType) const;
  int GetItemExp(int id) const;

  // These rows are kept as they are written.
  const CsvRow* GetComposeInfo(int id) const { return FindIn(compositions_, id); }
  const CsvRow* GetDecomposeInfo(int id) const { return FindIn(decompositions_, id); }

 private:
  std::map<int, ItemInfo> items_;
  std::map<int, DonateInfo> donations_;
  std::map<int, ExpItemInfo> expItems_;
  std::map<int, CsvRow> compositions_;
  std::map<int, CsvRow> decompositions_;
};

}  // namespace qz
