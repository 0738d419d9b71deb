// The developers' tool for placing monsters on the trial maps.
#pragma once

#include <optional>
#include <string>

#include "battle/map/TileMap.h"
#include "client/battle/view/CGameTileMap.h"
#include "engine/scene/Scene.h"

namespace client {

class EditorScene final : public Scene {
 public:
  CGameTileMap& GetGameMap() const { return *map_; }
  const std::string& GetMapFile() const { return mapFile_; }
  bool IsWalkable(qz::Point mapPoint) const;
  // To a trial map, on which the fords are open.
  void ChangeMap(const std::string& file);
  // As "screen.png" in the writable folder.
  bool SaveScreen() const;

 private:
  void onEnter() override;
  void LoadMap(const std::string& file);

  std::string mapFile_;
  NodeRef<CGameTileMap> map_;
  std::optional<battle::TileMap> tiles_;
};

}  // namespace client
