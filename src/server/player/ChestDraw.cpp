/*
 * Turns a chest's table entry into a list of item stacks. Currencies are rolled first, each within
 * its own range; then the chest's card total is split by grade, and DrawCards spreads each share
 * over randomly chosen kinds from the debris table. Nothing is stored here.
 */
#include "server/player/ChestDraw.h"

#include <algorithm>

#include "server/Dice.h"

namespace server {
namespace {

struct Grade {
  int lowestQuality;
  int highestQuality;
  int maxStacks;
};

constexpr Grade kCommon{1, 3, 4};
constexpr Grade kPurple{4, 4, 2};
constexpr Grade kGold{5, 5, 2};
constexpr int kCardsPerStack = 3;  // fewer cards are not worth splitting

void DrawCards(int cards, Grade grade, const std::vector<qz::ItemInfo>& debris, Dice& dice,
               std::vector<qz::ItemAmount>& items) {
  std::vector<int> kinds;
  for (const qz::ItemInfo& item : debris) {
    if (item.quality >= grade.lowestQuality && item.quality <= grade.highestQuality) {
      kinds.push_back(item.id);
    }
  }
  if (cards <= 0 || kinds.empty()) return;
  std::ranges::shuffle(kinds, dice.engine());

  // Ten common cards give min(1 + 10 / 3, 4, kinds) = 4 stacks when enough kinds exist; two cards
  // give one. The result never exceeds the number of cards, so each stack can start with one.
  const int stacks =
      std::min({1 + cards / kCardsPerStack, grade.maxStacks, static_cast<int>(kinds.size())});
  std::vector<qz::ItemAmount> drawn;
  drawn.reserve(static_cast<std::size_t>(stacks));
  for (int stack = 0; stack < stacks; ++stack) drawn.push_back({kinds[stack], 1});
  for (int card = stacks; card < cards; ++card) ++drawn[dice.Between(0, stacks - 1)].num;
  items.insert(items.end(), drawn.begin(), drawn.end());
}

}  // namespace

std::vector<qz::ItemAmount> DrawChest(const qz::ChestInfo& chest,
                                      const std::vector<qz::ItemInfo>& debris, Dice& dice) {
  std::vector<qz::ItemAmount> items;
  for (const qz::ChestContent& currency : chest.item) {
    const int num = dice.Between(currency.min, currency.max);
    if (num > 0) items.push_back({currency.id, num});
  }
  const int purple = chest.purple.value_or(0);
  const int gold = chest.gold.value_or(0);
  // Common cards are what the total leaves after the purple and gold ones.
  DrawCards(chest.total - purple - gold, kCommon, debris, dice, items);
  DrawCards(purple, kPurple, debris, dice, items);
  DrawCards(gold, kGold, debris, dice, items);
  return items;
}

}  // namespace server
