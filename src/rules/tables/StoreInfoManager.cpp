/*
 * Reads the shop's goods into a map by id and finds the commodity that sells a given item. The map
 * is filled on construction and not changed here afterwards.
 */
#include "rules/tables/StoreInfoManager.h"

#include "rules/tables/TableSource.h"

namespace qz {
namespace {

StoreCommodity ReadCommodity(const CsvRow& row) {
  return {.id = row.Int("id"),
          .item = row.Int("item"),
          .quantity = row.Int("quantity"),
          .consume_type = row.Int("consume_type"),
          .price = row.Int("price"),
          .image = row.Text("image"),
          .store_id = row.Enum<BuyType>("store_id"),
          .limit = row.Int("limit")};
}

}  // namespace

StoreInfoManager::StoreInfoManager(TableSource& source)
    : commodities_(source.ReadTable("store.csv", ReadCommodity)) {}

const StoreCommodity* StoreInfoManager::GetCommodityOfItem(int itemId) const {
  // A linear search by ascending commodity id: if several commodities sell the item, the lowest id
  // wins, whatever its store. The result points into the map, so it must not outlive the manager.
  for (const auto& [id, commodity] : commodities_) {
    if (commodity.item == itemId) return &commodity;
  }
  return nullptr;
}

}  // namespace qz
