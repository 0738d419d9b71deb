/*
 * Asks for the own player's build tiles anew on each draw, so a square changes colour as soon as
 * its tile gains or loses an actor.
 */
#include "client/battle/view/TroopTileMarkers.h"

#include "battle/GameDataManager.h"
#include "client/battle/view/MapPoint.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace client {

TroopTileMarkers::TroopTileMarkers(const battle::GameDataManager& battle)
    : battle_(battle),
      free_(GetDirector().GetPictures().Get(kFreeTile)),
      taken_(GetDirector().GetPictures().Get("Map/jianzaogehong.png")) {}

void TroopTileMarkers::Draw(Renderer& renderer, const Paint& paint) {
  // Without a player id there are no tiles to ask for, and both pictures are dereferenced below.
  if (!battle_.room.playerId || !free_ || !taken_) return;
  constexpr Size kSquare{battle::TroopTile::kSize, battle::TroopTile::kSize};
  for (const auto& [index, tile] : battle_.gameMap.GetTroopTiles(*battle_.room.playerId)) {
    renderer.DrawPicture(tile.actorTag ? *taken_ : *free_,
                         {ToVec2(tile.centre) - kSquare.Center(), kSquare}, paint);
  }
}

}  // namespace client
