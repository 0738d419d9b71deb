// Folds the values that make up a battle's shared state into one number, bit for bit.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "rules/Point.h"

namespace battle {

class StateHasher {
 public:
  // Takes numbers, flags, enumerations, points and optionals of those. The order matters.
  template <typename... Values>
  void Add(const Values&... values) {
    (AddOne(values), ...);
  }

  std::uint64_t value() const { return hash_; }

 private:
  template <typename Whole>
  requires std::is_integral_v<Whole> || std::is_enum_v<Whole>
  void AddOne(Whole whole) { Mix(static_cast<std::uint64_t>(whole)); }
  void AddOne(double number) { Mix(std::bit_cast<std::uint64_t>(number)); }
  void AddOne(qz::Point point) { Add(point.x, point.y); }
  template <typename Value>
  void AddOne(const std::optional<Value>& maybe) {
    AddOne(maybe.has_value());
    if (maybe) AddOne(*maybe);
  }

  void Mix(std::uint64_t word) {
    hash_ = (hash_ ^ word) * 0x9e3779b97f4a7c15;
    hash_ ^= hash_ >> 32;
  }

  std::uint64_t hash_ = 0xcbf29ce484222325;
};

}  // namespace battle
