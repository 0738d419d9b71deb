/*
 * Builds, inverts and measures affine transforms, with the coefficients laid out as Affine::Apply
 * uses them.
 */
#include "engine/core/Geometry.h"

#include <numbers>

namespace engine {

Affine Affine::Compose(Vec2 position, double degrees, Vec2 scale) {
  if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
  const double radians = degrees * std::numbers::pi / 180;
  const double cosine = std::cos(radians);
  const double sine = std::sin(radians);
  // With y up, 90 degrees takes (1, 0) to (0, -1), which is clockwise.
  return {cosine * scale.x, -sine * scale.x, sine * scale.y,
          cosine * scale.y, position.x,      position.y};
}

Rect Affine::Bounds(const Rect& rect) const {
  // Absolute values add up the reach of both sides: a 4 by 2 box turned by 90 degrees becomes 2 by
  // 4.
  const Size size{std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                  std::abs(b * rect.size.width) + std::abs(d * rect.size.height)};
  return {Apply(rect.Center()) - size.Center(), size};
}

Affine Affine::Inverse() const {
  constexpr double kFarAway = 1e18;
  const double determinant = a * d - b * c;
  // Zero coefficients leave only the offset, whatever the point.
  if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
  return {d / determinant,
          -b / determinant,
          -c / determinant,
          a / determinant,
          (c * ty - d * tx) / determinant,
          (b * tx - a * ty) / determinant};
}

}  // namespace engine
