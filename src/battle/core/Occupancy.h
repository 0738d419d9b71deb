// Who stands on which tile of the occupancy grid, so that attackers spread out around a target.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "rules/Point.h"

namespace battle {

class ActorBase;

class Occupancy {
 public:
  explicit Occupancy(qz::Size mapPixelSize);

  // The last tile on each axis; the first is 1.
  qz::Tile GetMaxTile() const { return maxTile_; }

  void SetActorInTile(std::optional<qz::Tile> oldTile, std::optional<qz::Tile> newTile,
                      const ActorBase& actor);
  bool IsTaken(qz::Tile tile) const;
  // Whether the point's tile is free, or this actor came to it first.
  bool CheckPos(qz::Point point, const ActorBase& actor) const;
  // In order of arrival.
  std::vector<const ActorBase*> GetInTileActors(qz::Tile tile) const;

 private:
  static std::uint64_t GetIntForPoint(qz::Tile tile);

  qz::Tile maxTile_;
  // Only ever looked up, never walked. No list is empty.
  std::unordered_map<std::uint64_t, std::vector<const ActorBase*>> vActorTiles_;
};

}  // namespace battle
