// Comparison of times that are sums of frame lengths.
#pragma once

namespace engine {

// Tolerates rounding, so that twelve frames of 1/60 s do reach 0.2 s.
constexpr bool HasReached(double elapsed, double due) {
  constexpr double kTolerance = 1e-9;
  return elapsed + kTolerance >= due;
}

}  // namespace engine
