// A position and size that follow the parent's size, as layouts give them.
#pragma once

#include <optional>

namespace engine {

// A fraction of the parent's extent plus a number of units: "100%-20" is {1, -20}.
struct Length {
  double ratio = 0;
  double offset = 0;

  constexpr double Of(double parentExtent) const { return ratio * parentExtent + offset; }
};

struct AxisPlacement {
  std::optional<Length> position;
  // Which point of the node's box is at that position (0 its low edge, 1 its high edge), when it
  // is not the anchor.
  std::optional<double> pivot;
  std::optional<Length> extent;
};

struct Placement {
  AxisPlacement x;
  AxisPlacement y;
};

}  // namespace engine
