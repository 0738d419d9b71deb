// Arithmetic on numbers that come from outside the game: a result past the type's range stops at
// its end instead of wrapping, so that a hostile or broken peer can make a number wrong but never
// make the program's behaviour undefined.
#pragma once

#include <concepts>
#include <limits>

namespace qz {

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, T b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingSub(T a, T b) {
  T difference{};
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingAbs(T a) {
  return a == std::numeric_limits<T>::min() ? std::numeric_limits<T>::max() : (a < 0 ? -a : a);
}

}  // namespace qz
