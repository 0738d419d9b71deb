// Draws all of a map that never moves: its ground, and what lies and stands on it. It is as large
// as the map, with its origin at the lower left corner.
#pragma once

#include <string>
#include <vector>

#include "client/battle/view/scenery/Ground.h"
#include "client/battle/view/scenery/SceneryFile.h"
#include "engine/render/CachedLayer.h"
#include "engine/scene/Node.h"

namespace client {

class MapScenery final : public Node {
 public:
  // A map such as "Map/PVP1". One that cannot be read is reported, and shows nothing.
  explicit MapScenery(const std::string& mapFile);

  // The picture that a piece of the file shows: its theme's own, else the shared prop of its name.
  static std::string PictureOf(const SceneryFile& file, const std::string& piece);

 private:
  struct Piece {
    PictureRef picture;
    Rect box;
  };

  void LayGround(const SceneryFile& file);
  void PlacePieces(const SceneryFile& file);
  void Draw(Renderer& renderer, const Paint& paint) override;

  void DrawStill(Renderer& renderer, const Paint& paint) const;

  Ground ground_{{}};
  std::vector<Piece> pieces_;
  // All of it lies still, so a frame only copies it while the camera does too.
  CachedLayer layer_;
};

}  // namespace client
