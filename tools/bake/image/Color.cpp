/*
 * Converts colours between the text of the sources, channels from 0 to 1, and bytes.
 */
#include "bake/image/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {

Color Color::Parse(std::string_view text) {
  if (text == "white") return {};
  if (text == "black") return {0, 0, 0};
  const bool isHex = text.starts_with('#') && (text.size() == 4 || text.size() == 7) &&
                     text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
  if (!isHex) throw std::invalid_argument(fmt::format("'{}' is not a colour like #ffc53d", text));

  // For "#fc3" this is 4 / 3 = 1 digit, so green is 0xc / 0xf = 0.8, the same as 0xcc / 0xff in
  // the long form, where 7 / 3 gives 2.
  const std::size_t digits = text.size() / 3;
  const double full = digits == 1 ? 0xf : 0xff;
  const auto channel = [&](std::size_t index) {
    return std::stoi(std::string(text.substr(1 + index * digits, digits)), nullptr, 16) / full;
  };
  return {channel(0), channel(1), channel(2)};
}

std::string Color::ToHex() const {
  return fmt::format("#{:02x}{:02x}{:02x}", ToByte(red), ToByte(green), ToByte(blue));
}

Color Color::MixedWith(const Color& other, double share) const {
  return {std::lerp(red, other.red, share), std::lerp(green, other.green, share),
          std::lerp(blue, other.blue, share)};
}

// Clamps first, so channels out of range cannot wrap around, then rounds: 0.5 becomes 127.5 and so
// 128.
unsigned char ToByte(double share) {
  return static_cast<unsigned char>(std::lround(std::clamp(share, 0.0, 1.0) * 0xff));
}

}  // namespace bake
