// A small floating box that offers one item for a slot. Picking it announces HERO_SKILL_HOLE.
#pragma once

#include <functional>

#include "client/app/Prelude.h"
#include "engine/scene/Scene.h"

namespace client {

class PickItemUI final : public Layer {
 public:
  // `showSources` tells a player without the item where to find it.
  PickItemUI(int itemId, Vec2 screenPoint, std::function<void(int itemId)> showSources);

 private:
  void Pick();
  void Leave();

  int itemId_;
  std::function<void(int)> showSources_;
};

}  // namespace client
