#include "battle/math/Random.h"

namespace battle {

// SplitMix64, whose sequences are unrelated even for neighbouring seeds such as room ids.
std::uint64_t Random::Next() {
  state_ += 0x9e3779b97f4a7c15;
  std::uint64_t bits = state_;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int Random::Between(int low, int high) {
  if (high < low) return 0;
  // With at most 2^32 outcomes among 2^64 values, the bias of the remainder is below 2^-32.
  const auto outcomes = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % outcomes));
}

}  // namespace battle
