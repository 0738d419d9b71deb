// Pixels in memory, row by row from the top, and their PNG files.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Color.h"

struct SDL_Surface;

namespace engine {

class Bitmap {
 public:
  Bitmap() = default;
  // Transparent.
  Bitmap(int width, int height);
  // Takes over and frees the surface, which may be null.
  static std::optional<Bitmap> FromSurface(SDL_Surface* surface);
  static std::optional<Bitmap> Load(const std::filesystem::path& file);

  // Without alpha.
  bool SavePng(const std::filesystem::path& file) const;

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  int GetPitch() const { return width_ * static_cast<int>(sizeof(Color)); }
  Color& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  Color At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  Color* GetPixels() { return pixels_.data(); }
  const Color* GetPixels() const { return pixels_.data(); }

  void Premultiply();
  void Desaturate();
  // Half as wide and as high, at least a pixel, each pixel the average of the four it covers.
  Bitmap Halved() const;
  // Of that size, at most this one's, each pixel the average of those it covers weighed by their
  // alpha, so that no dark fringe comes from the clear ones.
  Bitmap Shrunk(int width, int height) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

constexpr Color Premultiplied(Color color) { return color * Color{color.a, color.a, color.a}; }

// The grey of the same brightness.
constexpr Color Desaturated(Color color) {
  const int grey = (299 * color.r + 587 * color.g + 114 * color.b) / 1000;
  return {grey, grey, grey, color.a};
}

}  // namespace engine
