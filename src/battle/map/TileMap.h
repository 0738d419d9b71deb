// The rule side of a TMX map: its size, the objects of its layer "build", and where one may walk.
// Points are map pixels with y up. Tiles are those of the walking grid, counted from 0, and have
// nothing to do with the pictures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Point.h"

namespace battle {

struct MapObject {
  std::string name;
  qz::Rect rect;
  int worldType = 0;  // a world, or a player id, by the kind of object
  int index = 0;
  int dir = 0;
};

class TileMap {
 public:
  static constexpr double kTileSize = 20;

  // An open field.
  explicit TileMap(qz::Size pixelSize);
  // Nothing for a missing file or one that is no map.
  static std::optional<TileMap> Load(const std::filesystem::path& file);
  static std::optional<TileMap> Parse(std::string_view tmx);

  qz::Size GetPiexlSize() const { return pixelSize_; }
  // In the order of the layer.
  const std::vector<MapObject>& GetObjects() const { return objects_; }
  void AddObject(MapObject object) { objects_.push_back(std::move(object)); }

  static qz::Tile GetTilePosFromPixelPos(qz::Point pixel);
  // A tile plus (0.5, 0.5) gives its centre.
  static qz::Point GetPixelPosFromTilePos(qz::Point tile) { return tile * kTileSize; }

  // Closes the tiles whose centres lie in the area: for good, or until their road type is opened.
  void Block(qz::Rect area, std::optional<int> roadType = {});
  void AddPassableRoadType(int roadType) { passable_.insert(roadType); }
  void RemovePassableRoadType(int roadType) { passable_.erase(roadType); }

  bool IsWalkable(qz::Tile tile) const;
  // The nearest walkable tile; nothing on a map without one.
  std::optional<qz::Tile> FindValidPos(qz::Tile tile) const;
  // The points of a shortest walk, ending on `to`; empty when that cannot be reached.
  std::vector<qz::Point> FindPath(qz::Point from, qz::Point to) const;

 private:
  int IndexOf(qz::Tile tile) const { return tile.y * columns_ + tile.x; }
  qz::Tile TileAt(int index) const { return {index % columns_, index / columns_}; }
  bool CanStep(qz::Tile from, qz::Tile step) const;
  // For each tile reached, the tile it was reached from; the search ends at the goal.
  std::vector<int> SearchSteps(qz::Tile start, qz::Tile goal) const;

  qz::Size pixelSize_;
  int columns_;
  int rows_;
  std::vector<MapObject> objects_;
  std::vector<std::int16_t> roadTypes_;  // by tile
  std::set<int> passable_;
};

}  // namespace battle
