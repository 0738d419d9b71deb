// The reset of what the native components keep. It follows every staged reset of the managers,
// once, whatever the level: the skeletons and particle effects that no node shows are forgotten, so
// that the textures behind them can go too.
#pragma once

#include "rules/enums/InterfaceEnums.h"

namespace client {

class ZGameControl {
 public:
  static void ClearValueForType(qz::GameControlType level);
};

}  // namespace client
