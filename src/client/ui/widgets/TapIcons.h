// Icons that open a screen about what they show. One of an unknown id is blank and opens nothing.
#pragma once

#include "client/app/Prelude.h"
#include "engine/widget/Sprite.h"

namespace client {

// An item; a tap opens its details.
class TouchIcon final : public Sprite {
 public:
  TouchIcon(int itemId, bool withFrame);
};

// A unit's head; a tap shows the unit in its tree.
class UnitIcon final : public Sprite {
 public:
  UnitIcon(int unitId, bool withFrame);
};

}  // namespace client
