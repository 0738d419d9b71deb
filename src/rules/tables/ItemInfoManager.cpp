/*
 * Reads the five item tables once, on construction, and answers lookups by id from the resulting
 * maps. Names and descriptions become readable text while the rows are read, so the
 * LanguageManager must be filled beforehand and is not kept. Nothing here changes the maps
 * afterwards.
 */
#include "rules/tables/ItemInfoManager.h"

#include "rules/tables/LanguageManager.h"
#include "rules/tables/TableSource.h"

namespace qz {
namespace {

ItemInfo ReadItem(const CsvRow& row, const LanguageManager& texts) {
  ItemInfo item{.id = row.Int("id"),
                .name = texts.getBy(row.Text("name")),
                .desc = texts.getBy(row.Text("desc")),
                .icon = row.Text("icon"),
                .quality = row.Int("quality", 1),
                .use_type = row.Ints("use_type"),
                .bag_type = row.Int("bag_type")};
  // The pair form is reused here: the first number is the source's type and the second its id, not
  // an item and an amount.
  for (const auto [type, id] : ParseItemPairs(row.Text("source")))
    item.source.push_back({type, id});
  return item;
}

DonateInfo ReadDonation(const CsvRow& row) {
  // Only the last pair of the cell counts; a cell without pairs leaves a default ItemAmount.
  const std::vector<ItemAmount> rewards = ParseItemPairs(row.Text("reward"));
  return {row.Int("id"), rewards.empty() ? ItemAmount{} : rewards.back()};
}

ExpItemInfo ReadExpItem(const CsvRow& row) {
  return {row.Int("id"), row.Int("quantity"), row.Int("use_type")};
}

CsvRow KeepRow(const CsvRow& row) { return row; }

}  // namespace

ItemInfoManager::ItemInfoManager(TableSource& source, const LanguageManager& texts)
    : items_(source.ReadTable("item.csv", [&](const CsvRow& row) { return ReadItem(row, texts); })),
      donations_(source.ReadTable("donation.csv", ReadDonation)),
      expItems_(source.ReadTable("item_exp.csv", ReadExpItem)),
      compositions_(source.ReadTable("item_synthetic.csv", KeepRow)),
      decompositions_(source.ReadTable("item_decompose.csv", KeepRow)) {}

std::vector<ExpItemInfo> ItemInfoManager::GetExpItemInfos(int useType) const {
  std::vector<ExpItemInfo> matching;
  // Walks the map, so the matches come out by ascending id.
  for (const auto& [id, item] : expItems_) {
    if (item.use_type == useType) matching.push_back(item);
  }
  return matching;
}

int ItemInfoManager::GetItemExp(int id) const {
  const ExpItemInfo* item = GetExpItemInfo(id);
  // An id without a row in item_exp.csv counts as 0 experience, so callers need no null test.
  return item ? item->quantity : 0;
}

}  // namespace qz
