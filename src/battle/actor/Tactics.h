// Questions about targets and ground that a skill may put on behalf of its actor.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "rules/Point.h"

namespace battle {

class ActorBase;
class Occupancy;
class TileMap;

// Somebody who can be attacked, other than the actor itself and `except`.
bool IsValidTarget(const ActorBase& actor, const ActorBase& target,
                   const ActorBase* except = nullptr);

// The sector in which a gun must point at the target: 1 is steeply up, 3 level, 5 steeply down.
int GunActorAzimuth(const ActorBase& shooter, const ActorBase* target);

// For one who may also use these road types.
std::vector<qz::Point> FindPathOverRoads(TileMap map, std::span<const int> roadTypes,
                                         qz::Point from, qz::Point to);

// A point on a free tile, sought on ever wider flattened rings around the centre, at angles on
// either side of `startDegrees` in turn. `isTooWide` ends the search.
std::optional<qz::Point> FindFreePointAround(const Occupancy& occupancy, qz::Point centre,
                                             double startDegrees,
                                             const std::function<bool(double radius)>& isTooWide);

}  // namespace battle
