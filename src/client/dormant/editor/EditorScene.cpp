/*
 * Hosts the map being edited and its tool panel. LoadMap replaces the visible map and the tile
 * data together, so that IsWalkable answers for the map on screen.
 */
#include "client/dormant/editor/EditorScene.h"

#include "client/app/Services.h"
#include "client/dormant/editor/EditorUILayer.h"
#include "engine/files/Package.h"
#include "engine/scene/Director.h"

namespace client {
namespace {

constexpr double kZoom = 0.8;
constexpr int kPanelZ = 101;
constexpr int kFordRoadType = 11;

}  // namespace

void EditorScene::onEnter() {
  LoadMap("Map/PVP1");
  AddChild(Make<EditorUILayer>(*this), kPanelZ);
}

bool EditorScene::IsWalkable(qz::Point mapPoint) const {
  return tiles_ && tiles_->IsWalkable(battle::TileMap::GetTilePosFromPixelPos(mapPoint));
}

void EditorScene::ChangeMap(const std::string& file) {
  LoadMap(file);
  // Needed after each load, because the new tile data knows nothing of road types added before.
  if (tiles_) tiles_->AddPassableRoadType(kFordRoadType);
}

bool EditorScene::SaveScreen() const {
  // Renders the map node alone, without the tool panel.
  return Director::Get().RenderToPng(*map_, qz::GetSettings().writableFolder / "screen.png");
}

void EditorScene::LoadMap(const std::string& file) {
  mapFile_ = file;
  tiles_ = battle::TileMap::Load(Director::Get().GetPackage().PathOf(file + ".tmx"));
  map_.Remove();
  map_ = Add<CGameTileMap>(file);
  map_->SetZoom(kZoom);
}

}  // namespace client
