// A finger (on the desktop, the mouse with its left button down) and how a node listens to it.
#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace engine {

// Positions are in world space.
struct Touch {
  Vec2 position;
  Vec2 previous;
  Vec2 start;

  Vec2 GetDelta() const { return position - previous; }
};

// Every callback is optional: `SetTouchListener({})` claims and swallows all touches.
struct TouchListener {
  // True claims the touch; only then do the other callbacks follow.
  std::function<bool(const Touch&)> began;
  std::function<void(const Touch&)> moved;
  std::function<void(const Touch&)> ended;
  // In place of `ended`, when a scroll view took the touch over or the window lost it.
  std::function<void(const Touch&)> cancelled;
  // Whether a claimed touch is kept from the nodes below.
  bool swallow = true;
  // Whether it is also offered touches that one of the node's descendants has swallowed.
  bool watchesDescendants = false;
};

}  // namespace engine
