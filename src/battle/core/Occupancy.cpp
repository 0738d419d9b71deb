/*
 * Records which actors stand on which tile, in order of arrival. A tile that its last actor leaves
 * loses its entry, so IsTaken needs just a lookup and CheckPos can read the front.
 */
#include "battle/core/Occupancy.h"

#include <algorithm>

#include "rules/Lookup.h"
#include "rules/TileSearch.h"

namespace battle {

Occupancy::Occupancy(qz::Size mapPixelSize)
    : maxTile_(qz::GetGridForPos({mapPixelSize.width, mapPixelSize.height})) {}

std::uint64_t Occupancy::GetIntForPoint(qz::Tile tile) {
  // The 32-bit casts keep a negative y out of the upper half, which holds x: (1, 2) gives
  // 4294967298.
  return std::uint64_t{static_cast<std::uint32_t>(tile.x)} << 32 |
         static_cast<std::uint32_t>(tile.y);
}

void Occupancy::SetActorInTile(std::optional<qz::Tile> oldTile, std::optional<qz::Tile> newTile,
                               const ActorBase& actor) {
  if (oldTile) {
    const auto entry = vActorTiles_.find(GetIntForPoint(*oldTile));
    if (entry != vActorTiles_.end()) {
      std::erase(entry->second, &actor);
      if (entry->second.empty()) vActorTiles_.erase(entry);
    }
  }
  if (newTile) vActorTiles_[GetIntForPoint(*newTile)].push_back(&actor);
}

bool Occupancy::IsTaken(qz::Tile tile) const { return vActorTiles_.contains(GetIntForPoint(tile)); }

bool Occupancy::CheckPos(qz::Point point, const ActorBase& actor) const {
  const auto* actors = qz::FindIn(vActorTiles_, GetIntForPoint(qz::GetGridForPos(point)));
  // The first to arrive holds the tile: after A and then B, A passes, and B does not until A
  // leaves.
  return !actors || actors->front() == &actor;
}

std::vector<const ActorBase*> Occupancy::GetInTileActors(qz::Tile tile) const {
  const auto* actors = qz::FindIn(vActorTiles_, GetIntForPoint(tile));
  return actors ? *actors : std::vector<const ActorBase*>{};
}

}  // namespace battle
