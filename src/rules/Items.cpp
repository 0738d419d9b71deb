/*
 * Turns item texts into amounts and prices, and amounts back into text. The parsers share
 * ParseItemPairs and differ in what they do with its pairs: ParsePrices merges repeats,
 * ParserItemStr resolves single pieces, and ParseItemCost parts gold from the other item. The two
 * that read prices leave single pieces unresolved.
 */
#include "rules/Items.h"

#include <fmt/format.h>

#include <algorithm>

#include "rules/Lookup.h"
#include "rules/Text.h"
#include "rules/enums/ItemEnums.h"

namespace qz {

std::vector<ItemAmount> ItemCost::Amounts() const {
  std::vector<ItemAmount> amounts;
  if (gold > 0) amounts.push_back({ItemID::Gold, gold});
  if (num > 0) amounts.push_back({itemId, num});
  return amounts;
}

std::vector<ItemAmount> ParseItemPairs(std::string_view text, char separator) {
  std::vector<ItemAmount> pairs;
  for (const std::string_view entry : Split(text, separator)) {
    const auto pieces = Split(entry, '#');
    // Pieces past the second are ignored, so 7#3#9 reads as 7#3.
    if (pieces.size() < 2) continue;
    const auto itemId = ToInteger(pieces[0]);
    const auto num = ToInteger(pieces[1]);
    if (itemId && num) pairs.push_back({*itemId, *num});
  }
  return pairs;
}

std::vector<ItemAmount> ParsePrices(std::string_view text, char separator) {
  std::vector<ItemAmount> prices;
  for (const ItemAmount& pair : ParseItemPairs(text, separator)) {
    const auto same = std::ranges::find(prices, pair.itemId, &ItemAmount::itemId);
    if (same == prices.end()) {
      prices.push_back(pair);
    } else {
      // 7#10|8#5|7#20 becomes item 7 at 20, then item 8 at 5.
      same->num = pair.num;
    }
  }
  return prices;
}

ItemAmount ResolveSinglePiece(ItemAmount pair) {
  constexpr int kSinglePieceMark = 1;
  // 1#2001 becomes one piece of item 2001.
  return pair.itemId == kSinglePieceMark ? ItemAmount{pair.num, 1} : pair;
}

std::vector<ItemAmount> ParserItemStr(std::string_view text, char separator) {
  std::vector<ItemAmount> items = ParseItemPairs(text, separator);
  for (ItemAmount& item : items) item = ResolveSinglePiece(item);
  return items;
}

ItemAmount ParseFirstItem(std::string_view text) {
  const std::vector<ItemAmount> items = ParserItemStr(text);
  return items.empty() ? ItemAmount{} : items.front();
}

std::string MakeItemStr(const std::vector<ItemAmount>& items) {
  std::string text;
  for (const ItemAmount& item : items) {
    text += fmt::format("{}{}#{}", text.empty() ? "" : "|", item.itemId, item.num);
  }
  return text;
}

ItemCost ParseItemCost(std::string_view text) {
  ItemCost cost;
  for (const ItemAmount& part : ParseItemPairs(text)) {
    if (part.itemId == ItemID::Gold) {
      cost.gold = part.num;
    } else {
      // Id and count are replaced together, so a cost never mixes two items.
      cost.itemId = part.itemId;
      cost.num = part.num;
    }
  }
  return cost;
}

std::vector<ItemCost> ParseItemCosts(std::string_view text) {
  std::vector<ItemCost> costs;
  // Empty text means no prices at all, so FindStarCost then answers null for every star.
  if (text.empty()) return costs;
  // A piece without a valid pair still adds a cost of zeros, which keeps the later costs at the
  // position of their star.
  for (const std::string_view piece : Split(text, ';')) costs.push_back(ParseItemCost(piece));
  return costs;
}

const ItemCost* FindStarCost(const std::vector<ItemCost>& starCosts, int star) {
  // Star 1 takes the first cost. The pointer leads into the caller's list and is good only while
  // that list lives unchanged.
  return AtPosition(starCosts, star);
}

}  // namespace qz
