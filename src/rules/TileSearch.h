// Finds the free tile of the occupancy grid on which an actor can take its stand.
#pragma once

#include <array>
#include <functional>

#include "rules/Point.h"

namespace qz {

// The eight steps of the grid, clockwise from up.
inline constexpr std::array<Tile, 8> OrientationAll{
    {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

// Positions at 0 or below give tile numbers of 0 or below.
Tile GetGridForPos(Point position);

struct OccupancyGrid {
  Tile last;  // tiles run from (1, 1) to this one
  std::function<bool(Tile)> isTaken;
};

// The side of the target on which the search spreads.
enum class SeekMode { TowardSeeker = 1, AwayFromSeeker = 2 };

// The free tile nearest to `to`, or the seeker's own when there is none. With
// `stopAtSeekerDistance` it is never more steps from `to` than the seeker is already.
Tile SeekNearestFor8(const OccupancyGrid& grid, Point from, Point to,
                     SeekMode mode = SeekMode::TowardSeeker, bool stopAtSeekerDistance = false);

}  // namespace qz
