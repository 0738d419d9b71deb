// A small speech bubble whose tail points at a place on the screen: from above or, near the top
// edge, from below.
#pragma once

#include <string>

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace client {

class GuideBubble final : public Node {
 public:
  GuideBubble(const std::string& text, Vec2 target);

  void PopAfter(double seconds);
};

}  // namespace client
