// A row of awards: each an item's framed icon with its count, at the places the row's layout gives.
#pragma once

#include <vector>

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"
#include "rules/Items.h"

namespace client {

// What a tap on an award's icon does.
enum class AwardTap { Nothing, OpensDetails };

// The row holds a hidden "Award", one award's cell, with a node "Node_icon" that the icon fills and
// a label "Text_count". Each award is a copy of it, the next one a cell's width further right; they
// take the place of those shown before. An item the tables do not know takes no cell.
void ShowAwards(Node& row, const std::vector<qz::ItemAmount>& awards,
                AwardTap tap = AwardTap::Nothing);

}  // namespace client
