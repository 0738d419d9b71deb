// Trigonometry made of the four basic operations only, so that every machine gets the same bits.
#pragma once

#include <numbers>

namespace battle {

inline constexpr double kPi = std::numbers::pi;

constexpr double ToRadians(double degrees) { return degrees * kPi / 180; }
constexpr double ToDegrees(double radians) { return radians * 180 / kPi; }

double Sin(double radians);
double Cos(double radians);
double Atan(double slope);
// The angle of (x, y) in (-pi, pi]; 0 for the origin.
double Atan2(double y, double x);

}  // namespace battle
