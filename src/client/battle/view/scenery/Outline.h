// Closed outlines, and the few operations that turn them into ground.
#pragma once

#include <vector>

#include "client/app/Prelude.h"

namespace client {

using Outline = std::vector<Vec2>;

// Positive for an outline that runs counter-clockwise.
double SignedArea(const Outline& outline);
// Cuts the corners until it is a smooth curve.
Outline Rounded(Outline outline);
// Evenly spaced points along it, about `step` apart; their number is a multiple of `multiple`.
Outline Resampled(const Outline& outline, double step, int multiple);
// The triangles of a counter-clockwise outline that does not cross itself.
std::vector<Outline> Triangulate(Outline outline);
// The part of a convex outline within the rectangle.
Outline Clipped(Outline convex, const Rect& bounds);
Rect BoundsOf(const Outline& outline);

}  // namespace client
