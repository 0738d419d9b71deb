/*
 * Reads colours from hexadecimal text and blends two colours channel by channel.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/Geometry.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  constexpr int kHexadecimal = 16;
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;

  std::array<std::uint8_t, 4> channels{0, 0, 0, kOpaque};
  for (std::size_t i = 0; i < text.size() / 2; ++i) {
    const char* digits = text.data() + 2 * i;
    // The end pointer shows whether both digits were used: "1g" stops after one and is refused.
    if (std::from_chars(digits, digits + 2, channels[i], kHexadecimal).ptr != digits + 2) {
      return std::nullopt;
    }
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Mix(Color from, Color to, double progress) {
  const auto mix = [progress](double a, double b) {
    // Progress outside 0 to 1 overshoots: 1.2 from 0 to 255 gives 306, which would wrap to 50 in a
    // byte without the clamp.
    return std::clamp(static_cast<int>(std::lround(Lerp(a, b, progress))), 0, kOpaque);
  };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace engine
