// A tint; white leaves a picture as it is.
#pragma once

#include <cstdint>

namespace battle {

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;

  bool operator==(const Color&) const = default;
};

}  // namespace battle
