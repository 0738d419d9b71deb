// Draws a unit's evolution tree over its parent, and lets the player pick a unit of it.
#pragma once

#include <functional>

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"
#include "engine/widget/Sprite.h"
#include "rules/EvolutionTree.h"

namespace client {

class UnitTree final : public Node {
 public:
  // The root is picked in the next frame.
  UnitTree(Size size, int rootId, const std::function<void(const qz::ActorInfo&)>& onPick);

 private:
  Sprite& CreateTreeItem(const qz::ActorInfo& unit, Vec2 place);
  void AddFork(double y);
  void AddLine(Vec2 from, Vec2 to);
};

}  // namespace client
