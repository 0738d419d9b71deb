// Awards: each an item's framed icon with its count, at the places a layout gives.
#pragma once

#include <vector>

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"
#include "rules/Items.h"

namespace client {

// What a tap on an award's icon does.
enum class AwardTap { Nothing, OpensDetails };

// Fills one award's cell: its node "Panel_icon" with the icon, as large as the node, and its label
// "Text_count" with the count, when there is one.
void ShowAward(Node& cell, const qz::ItemAmount& award, AwardTap tap);

// The row holds a hidden "Award", one award's cell. Each award is a copy of it, the next one a
// cell's width further right; they take the place of those shown before. An item the tables do
// not know takes no cell.
void ShowAwards(Node& row, const std::vector<qz::ItemAmount>& awards,
                AwardTap tap = AwardTap::Nothing);

}  // namespace client
