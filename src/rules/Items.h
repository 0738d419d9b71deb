// Amounts and prices of items, and the texts that tables and messages write them in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qz {

struct ItemAmount {
  int itemId = 0;
  int num = 0;

  bool operator==(const ItemAmount&) const = default;
};

// Gold and at most one other item; a part that the price lacks is 0.
struct ItemCost {
  int gold = 0;
  int itemId = 0;
  int num = 0;

  bool operator==(const ItemCost&) const = default;
  // The parts that cost something, gold first.
  std::vector<ItemAmount> Amounts() const;
};

// "id#count|id#count", each pair as it is written. Malformed entries are skipped.
std::vector<ItemAmount> ParseItemPairs(std::string_view text, char separator = '|');
// Prices in those pairs, one per item: an item named again is priced by its later pair, in the
// place of its first.
std::vector<ItemAmount> ParsePrices(std::string_view text, char separator = '|');

// No item has the id 1: the pair 1#n stands for one piece of n.
ItemAmount ResolveSinglePiece(ItemAmount pair);

// The pairs of an item string, with single pieces resolved.
std::vector<ItemAmount> ParserItemStr(std::string_view text, char separator = '|');
// Its first item; {0, 0} when it has none.
ItemAmount ParseFirstItem(std::string_view text);
std::string MakeItemStr(const std::vector<ItemAmount>& items);

// Of two parts of one kind, the later counts.
ItemCost ParseItemCost(std::string_view text);
// Costs joined by ";".
std::vector<ItemCost> ParseItemCosts(std::string_view text);

// The price of going from `star` to the next one, or null when the list ends before it.
const ItemCost* FindStarCost(const std::vector<ItemCost>& starCosts, int star);

}  // namespace qz
