// A colour as the sources write it.
#pragma once

#include <string>
#include <string_view>

namespace bake {

struct Color {
  double red = 1, green = 1, blue = 1;  // 0 to 1

  // "#rgb", "#rrggbb", "white" or "black"; throws std::invalid_argument.
  static Color Parse(std::string_view text);
  std::string ToHex() const;

  Color MixedWith(const Color& other, double share) const;
  Color operator*(const Color& other) const {
    return {red * other.red, green * other.green, blue * other.blue};
  }
  bool operator==(const Color&) const = default;
};

// A share from 0 to 1 as a byte.
unsigned char ToByte(double share);

}  // namespace bake
