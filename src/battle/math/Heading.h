// Directions and angles, in degrees, on the battle's own trigonometry. A polar angle runs
// counter-clockwise from +x.
#pragma once

#include <optional>

#include "rules/Point.h"

namespace battle {

double PolarAngle(qz::Point vector);
qz::Point FromPolar(double radius, double degrees);
// The same angle in [0, 360).
double NormalAngle(double degrees);
// The clockwise rotation of something that looks from one point to the other.
double GetAzimuth(qz::Point from, qz::Point to);
// One stride towards a point; nothing when that reaches or passes it.
std::optional<qz::Point> StepTowards(qz::Point from, qz::Point to, double stride);

}  // namespace battle
