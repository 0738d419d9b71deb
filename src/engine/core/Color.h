// A colour with straight (not premultiplied) alpha, 0 to 255 a channel.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

inline constexpr int kOpaque = 255;

struct Color {
  std::uint8_t r = kOpaque, g = kOpaque, b = kOpaque, a = kOpaque;

  constexpr Color() = default;  // white
  constexpr Color(int red, int green, int blue, int alpha = kOpaque)
      : r(static_cast<std::uint8_t>(red)),
        g(static_cast<std::uint8_t>(green)),
        b(static_cast<std::uint8_t>(blue)),
        a(static_cast<std::uint8_t>(alpha)) {}

  // Reads "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(int alpha) const { return {r, g, b, alpha}; }
  // Tints one colour by another.
  constexpr Color operator*(Color other) const {
    return {r * other.r / kOpaque, g * other.g / kOpaque, b * other.b / kOpaque,
            a * other.a / kOpaque};
  }
  constexpr bool operator==(const Color&) const = default;
};

// The colour part of the way from one to the other.
Color Mix(Color from, Color to, double progress);

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace engine
