#include "battle/math/Trig.h"

#include <cmath>

namespace battle {
namespace {

constexpr double kQuarterTurn = kPi / 2;
// Enough terms for the last bit on the reduced ranges below.
constexpr int kSineTerms = 9;
constexpr int kArcTangentTerms = 22;
constexpr double kTangentOfEighthPi = std::numbers::sqrt2 - 1;

// 1 - x^2/(n(n+1)) * (1 - x^2/((n+2)(n+3)) * (...)): the cosine for n = 1, sin(x)/x for n = 2.
double AlternatingSeries(double x, int firstFactor) {
  double sum = 1;
  for (int term = kSineTerms - 1; term >= 0; --term) {
    const int n = firstFactor + 2 * term;
    sum = 1 - sum * x * x / (n * (n + 1));
  }
  return sum;
}

// The sine of `radians` plus a whole number of quarter turns.
double ShiftedSine(double radians, int quarterTurns) {
  if (!std::isfinite(radians)) return 0;
  const double angle = std::fmod(radians, 2 * kPi);
  const double quarters = std::floor(angle / kQuarterTurn + 0.5);
  const double rest = angle - quarters * kQuarterTurn;
  const int quadrant = (static_cast<int>(quarters) + quarterTurns) & 3;
  const double value =
      quadrant % 2 == 0 ? rest * AlternatingSeries(rest, 2) : AlternatingSeries(rest, 1);
  return quadrant < 2 ? value : -value;
}

// Converges quickly for |x| up to tan(pi / 8).
double ArcTangentSeries(double x) {
  double sum = 0;
  for (int term = kArcTangentTerms - 1; term >= 0; --term) sum = 1.0 / (2 * term + 1) - sum * x * x;
  return x * sum;
}

}  // namespace

double Sin(double radians) { return ShiftedSine(radians, 0); }

double Cos(double radians) { return ShiftedSine(radians, 1); }

double Atan(double slope) {
  if (slope < 0) return -Atan(-slope);
  if (slope > 1) return kQuarterTurn - Atan(1 / slope);
  if (slope > kTangentOfEighthPi) return kPi / 4 + ArcTangentSeries((slope - 1) / (slope + 1));
  return ArcTangentSeries(slope);
}

double Atan2(double y, double x) {
  if (x > 0) return Atan(y / x);
  if (x < 0) return Atan(y / x) + (y < 0 ? -kPi : kPi);
  if (y == 0) return 0;
  return y > 0 ? kQuarterTurn : -kQuarterTurn;
}

}  // namespace battle
