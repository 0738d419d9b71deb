// A row of awards: each an item's framed icon with its count, at the places the row's layout gives.
#pragma once

#include <vector>

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"
#include "rules/Items.h"

namespace client {

// The row holds a hidden "Award", one award's cell, with a node "Node_icon" that the icon fills and
// a label "Text_count". Each award is a copy of it, the next one a cell's width further right. An
// item the tables do not know takes no cell. A tap on an icon opens the item's details.
void ShowAwards(Node& row, const std::vector<qz::ItemAmount>& awards);

}  // namespace client
