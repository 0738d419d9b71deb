// The battle's generator: one seed gives one sequence, on every machine and in every build.
#pragma once

#include <cstdint>

namespace battle {

class Random {
 public:
  void Seed(std::int64_t seed) { state_ = static_cast<std::uint64_t>(seed); }

  // A whole number in low..high. An empty range gives 0 and leaves the sequence as it was.
  int Between(int low, int high);

  std::uint64_t state() const { return state_; }

 private:
  std::uint64_t Next();

  std::uint64_t state_ = 0;
};

}  // namespace battle
