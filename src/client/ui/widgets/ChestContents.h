// What the dialogs that show a chest have in common: its contents and its entrance.
#pragma once

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace qz {
struct ChestInfo;
}  // namespace qz

namespace client {

// Fills a layout that includes "ChestContents".
void ShowChestContents(Node& layout, const qz::ChestInfo& chest);
// The chest hops out from behind its panel, lands on it and wobbles.
void HopOntoPanel(Node& chest);

}  // namespace client
