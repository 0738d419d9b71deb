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

// The furthest out a lesson's view of the map goes: further, soldiers and monsters shrink to blobs
// under their health bars, and the player can no longer tell whose they are.
double LeastReadableZoom();

// Moves the view of the map once, no further than it must, so that a place on the map that the
// player is asked to use stands below the interface's top strip and the goal banners over it, with
// the whole figure of whoever stands or will stand there, and high enough for the ring that opens
// on him to open around him (an area where no one stands, such as one a speech is about, needs only
// to stay on the screen); and so that what the player has built stays below them too. Where the
// screen is too low for both, the view zooms out as far as it takes, but no further than the
// readable zoom, and what was built gives way for the rest.
void KeepInTheField(qz::Point mapPoint, Size size);

// Where the panel of a tapped actor lies, in world space; none while none is open.
std::vector<Rect> GetActorPanels();

// The centre nearest to `centre`, at the zoom of the moment, at which the own King shows whole,
// below the interface's top strip and the status panel, with `centre` still on the screen; or else
// at which he does not show at all; or else `centre`. A view of the field that cut him at its edge,
// or hid his plate under the interface, showed the player a piece of what he defends.
qz::Point HoldingTheKing(const MapView& map, qz::Point centre);

// The battle's interface is announcing a wave, its start or its reward.
bool IsAnnouncing();
// Closes the panel of a tapped actor where it lies over the area, in world space, and `target` is
// not a part of it: left open from an earlier step, it would take the tap meant for what it covers.
void ClearActorPanelFrom(const Rect& area, const Node* target);

}  // namespace client::guide
