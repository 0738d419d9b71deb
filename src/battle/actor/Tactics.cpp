/*
 * Answers questions of aim, path and free ground from what it is given, and leaves the actors, the
 * occupancy and the caller's map unchanged.
 */
#include "battle/actor/Tactics.h"

#include <cmath>

#include "battle/actor/Actor.h"
#include "battle/core/Occupancy.h"
#include "battle/map/TileMap.h"
#include "battle/math/Heading.h"
#include "rules/TileSearch.h"

namespace battle {
namespace {

constexpr double kSectorDegrees = 36;
// A gun is not raised all the way for a target that is this near and this small.
constexpr double kPointBlank = 100;
constexpr double kSmallTarget = 150;

// The ground is seen at a slant.
constexpr double kRingFlatness = 0.5;
constexpr int kRingStepDegrees = 15;

}  // namespace

bool IsValidTarget(const ActorBase& actor, const ActorBase& target, const ActorBase* except) {
  return &target != &actor && &target != except && target.IsCanAttacked();
}

int GunActorAzimuth(const ActorBase& shooter, const ActorBase* target) {
  if (!target) return Actor::kLevelAim;
  const qz::Point from = shooter.GetShootPos();
  const qz::Point to = target->GetBeHitPos();
  const double fromVertical = std::fmod(std::abs(-GetAzimuth(from, to) - 90), 180);
  // A target 90 degrees from the vertical gives 2.5, rounded up to the level sector 3; 30 degrees
  // gives 1 and 150 gives 5.
  const int sector = static_cast<int>(std::ceil(fromVertical / kSectorDegrees));
  const bool isClose =
      qz::Distance(from, to) <= kPointBlank && target->GetContentSize().height <= kSmallTarget;
  return sector == 1 && isClose ? 2 : sector;
}

std::vector<qz::Point> FindPathOverRoads(TileMap map, std::span<const int> roadTypes,
                                         qz::Point from, qz::Point to) {
  // The map is passed by value, so the extra road types hold for this search alone.
  for (const int roadType : roadTypes) map.AddPassableRoadType(roadType);
  return map.FindPath(from, to);
}

std::optional<qz::Point> FindFreePointAround(const Occupancy& occupancy, qz::Point centre,
                                             double startDegrees,
                                             const std::function<bool(double)>& isTooWide) {
  // The first ring is a tile's width out, so the centre itself is not tried. `isTooWide` must turn
  // true at some radius, or a search with no free tile would not end.
  for (double radius = qz::TILE_WIDTH; !isTooWide(radius); radius += qz::TILE_WIDTH) {
    for (int turn = 0; turn <= 180; turn += kRingStepDegrees) {
      // Both sides are tried before the turn widens: from 90 degrees the angles run 90, 90, 105,
      // 75, 120, 60.
      for (const int side : {1, -1}) {
        const qz::Point spoke = FromPolar(radius, startDegrees + side * turn);
        const qz::Point point = centre + qz::Point{spoke.x, spoke.y * kRingFlatness};
        if (!occupancy.IsTaken(qz::GetGridForPos(point))) return point;
      }
    }
  }
  return std::nullopt;
}

}  // namespace battle
