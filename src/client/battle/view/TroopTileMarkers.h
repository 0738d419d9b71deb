// The squares on a player's build tiles: green where one is free, red where it is taken.
#pragma once

#include "client/app/Prelude.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace battle {
class GameDataManager;
}  // namespace battle

namespace client {

class TroopTileMarkers final : public Node {
 public:
  static constexpr std::string_view kFreeTile = "Map/jianzaogelv.png";
  // Those of the own player; a viewer without a seat has none.
  explicit TroopTileMarkers(const battle::GameDataManager& battle);

 private:
  void Draw(Renderer& renderer, const Paint& paint) override;

  const battle::GameDataManager& battle_;
  PictureRef free_;
  PictureRef taken_;
};

}  // namespace client
