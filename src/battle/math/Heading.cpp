/*
 * Converts between vectors and polar angles and moves points by single strides, handing the
 * battle's own Atan to the shared azimuth code.
 */
#include "battle/math/Heading.h"

#include <cmath>

#include "battle/math/Trig.h"
#include "rules/Geometry.h"

namespace battle {

double PolarAngle(qz::Point vector) { return ToDegrees(Atan2(vector.y, vector.x)); }

qz::Point FromPolar(double radius, double degrees) {
  const double radians = ToRadians(degrees);
  return {radius * Cos(radians), radius * Sin(radians)};
}

// Rounding down also lifts negative angles: -90 gives -90 + 360 = 270.
double NormalAngle(double degrees) { return degrees - 360 * std::floor(degrees / 360); }

double GetAzimuth(qz::Point from, qz::Point to) { return qz::GetAzimuth(from, to, Atan); }

std::optional<qz::Point> StepTowards(qz::Point from, qz::Point to, double stride) {
  const qz::Point next = from + (to - from).Normalized() * stride;
  // A changed direction to the target shows that the stride went too far.
  if (from == to || qz::GetDir(from, to) != qz::GetDir(next, to)) return std::nullopt;
  return next;
}

}  // namespace battle
