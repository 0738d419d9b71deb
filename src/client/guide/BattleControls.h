// The tutorial's hold on the running battle. Outside a battle it has no effect.
#pragma once

#include <vector>

#include "client/battle/view/MapView.h"

namespace client::guide {

// Counted, with all others who pause the battle.
void PauseBattle(bool pause);

// Null outside a battle.
MapView* GetBattleMap();

// Where the player's own soldiers, heroes and farmers stand, in world space; none outside a battle.
std::vector<Rect> GetOwnArmy();

// Where the goal banners stand, which stay up for the whole battle, in world space; none outside a
// battle.
std::vector<Rect> GetGoals();

// Moves the view of the map, no further than it must, so that a place on the map that the player
// is asked to use stands below the interface's top strip and the goal banners that hang from it,
// and high enough for the ring that opens on whoever stands there to open around them.
void KeepInTheField(qz::Point mapPoint, Size size);

// The battle's interface is announcing a wave, its start or its reward.
bool IsAnnouncing();

}  // namespace client::guide
