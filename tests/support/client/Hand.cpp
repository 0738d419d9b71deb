#include "support/client/Hand.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "client/ui/Toolkit.h"

namespace test {
namespace {

// The ring's radius as a tap shows it, in the interface's units.
constexpr double kRing = 24;

std::string Describe(const engine::Rect& box) {
  return fmt::format("({}, {}) {}x{}", box.Left(), box.Bottom(), box.size.width, box.size.height);
}

}  // namespace

HandLook LookOf(const engine::SkeletonUnit& finger) {
  const engine::Rect bounds = finger.GetWorldTransform().Bounds(finger.GetBounds());
  const engine::Vec2 tip = finger.ToWorld({});
  const auto far = [](double low, double high, double at) {
    return std::abs(low - at) > std::abs(high - at) ? low : high;
  };
  const engine::Vec2 corner{far(bounds.Left(), bounds.Right(), tip.x),
                            far(bounds.Bottom(), bounds.Top(), tip.y)};
  return {.tip = tip,
          .hand = engine::Rect::Between({std::min(tip.x, corner.x), std::min(tip.y, corner.y)},
                                        {std::max(tip.x, corner.x), std::max(tip.y, corner.y)}),
          .bounds = bounds};
}

void ExpectOn(const HandLook& look, const engine::Rect& target, const std::string& what) {
  const double ring = kRing * qz::GetAutoScale();
  // The ring lies on the target as far as the target is wider than two rings; on a smaller one
  // the fingertip lies at least half way in from its edges.
  const auto inner = [&](double low, double high) {
    const double depth = std::min(ring, (high - low) / 4);
    return std::pair{low + depth, high - depth};
  };
  const auto [left, right] = inner(target.Left(), target.Right());
  const auto [bottom, top] = inner(target.Bottom(), target.Top());
  const engine::Vec2 tip = look.tip;
  EXPECT_TRUE(tip.x >= left - 1 && tip.x <= right + 1 && tip.y >= bottom - 1 && tip.y <= top + 1)
      << what << ": the ring at (" << tip.x << ", " << tip.y << ") strays off its target at "
      << Describe(target);
  // Clearly on this target and not on a neighbour's: across or up it, the fingertip lies in the
  // middle third, away from the corners and the seams beside them.
  const auto isMiddle = [](double low, double high, double at) {
    return at >= low + (high - low) / 3 - 1 && at <= high - (high - low) / 3 + 1;
  };
  EXPECT_TRUE(isMiddle(target.Left(), target.Right(), tip.x) ||
              isMiddle(target.Bottom(), target.Top(), tip.y))
      << what << ": the fingertip at (" << tip.x << ", " << tip.y << ") rests by a corner of "
      << Describe(target);
  const auto areaOf = [](const engine::Rect& box) { return box.size.width * box.size.height; };
  EXPECT_LT(areaOf(look.hand.Intersection(target)), areaOf(target) / 6)
      << what << ": the hand at " << Describe(look.hand) << " covers its target at "
      << Describe(target);
}

}  // namespace test
