// Draws what a chest holds.
#pragma once

#include <vector>

#include "rules/Chests.h"
#include "rules/Items.h"
#include "rules/tables/ItemInfoManager.h"

namespace server {

class Dice;

// Gold, war gold, then the cards from common to rare: never more stacks than the reveal can show.
std::vector<qz::ItemAmount> DrawChest(const qz::ChestInfo& chest,
                                      const std::vector<qz::ItemInfo>& debris, Dice& dice);

}  // namespace server
