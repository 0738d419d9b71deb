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
  void Update(double seconds);
  void UpdateEdgeMarker(double countdown, double seconds);
  // Where the marker stands for a gate at that point of the screen, off it: at the edge nearest
  // the gate, and at the height nearest that where it covers nothing of the interface.
  struct MarkerStand {
    Vec2 wanted;
    double clearY;
  };
  MarkerStand MarkerPlace(Vec2 gate) const;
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
  double slide_ = 0;  // of the marker along its edge, from the gate's height, as shown
};

}  // namespace client
