// Stands at a gate while a wave is prepared. A tap tells what will come and, offline, a second one
// calls the wave early. While the gate is off the screen, a marker at the edge stands in for it.
#pragma once

#include "battle/map/GameMap.h"
#include "client/app/EventDispatcher.h"
#include "client/battle/view/TipBadge.h"

namespace battle {
class GameDataManager;
}  // namespace battle

namespace client {

class CGameTileMap;

class TroopTip final : public Listening<TipBadge> {
 public:
  TroopTip(battle::GameDataManager& battle, const CGameTileMap& map, battle::MapSpot spot);

 private:
  void onEnter() override;
  void AddEdgeMarker();
  void Update();
  void UpdateEdgeMarker(double countdown);
  // Where the marker stands for a gate at that point of the screen, off it.
  Vec2 MarkerPlace(Vec2 gate) const;
  void Disappear();

  bool TakesTouches() const;
  bool OnBadgeTouched(const Touch& touch);
  bool OnMarkerTouched(const Touch& touch);
  void SetContentVisible(bool show);
  // The panel beside a badge, on the side of the screen's centre and `distance` units away.
  Node& AddContent(const Node& badge, double distance, double scale, int zOrder) const;
  void DescribeWave(Node& panel) const;

  battle::GameDataManager& battle_;
  const CGameTileMap& map_;
  const qz::Point pos_;
  const int wave_;
  const bool bCanCallEarly_;
  NodeRef<> contentTip_;
  NodeRef<TipBadge> subTip_;
  NodeRef<> subContentTip_;
};

}  // namespace client
