// The server's random choices: chests, unit offers and opponents.
#pragma once

#include <cstdint>
#include <random>

namespace server {

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}

  // Both ends included.
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }

  bool Chance(int percent) { return Between(1, 100) <= percent; }

  // `choices` is not empty.
  template <typename Choices>
  const auto& Pick(const Choices& choices) {
    return choices[Between(0, static_cast<int>(choices.size()) - 1)];
  }

  std::mt19937& engine() { return engine_; }

 private:
  std::mt19937 engine_;
};

}  // namespace server
