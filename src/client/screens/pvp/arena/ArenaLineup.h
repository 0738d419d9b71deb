// The arena's seven platforms: number 0 shows the offer being looked at, 1 to 6 the lineup.
#pragma once

#include <functional>
#include <span>

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace client {

class ArenaLineup {
 public:
  explicit ArenaLineup(Node& panel);

  void RaisePlatforms();
  // An arrow marks the first empty position, whose id is 0.
  void UpdataAllFigures(std::span<const int> unitIds);
  void Preview(int unitId);
  void PutPreviewAway();
  // The picked unit leaves platform 0 as a spark, which lands on that position.
  void FlyPreviewTo(int position, std::function<void()> onLanded);

 private:
  Node& GetPlatform(int index) const;
  // An unknown unit leaves the platform empty.
  void UpdataFigureForIndex(int index, int unitId);

  Node& panel_;
};

}  // namespace client
