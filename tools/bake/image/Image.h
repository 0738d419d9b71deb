// Pixels in memory, as cairo draws them: premultiplied, blue first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bake/image/Color.h"
#include "bake/image/Geometry.h"

namespace bake {

struct Pixel {
  std::uint8_t blue = 0, green = 0, red = 0, alpha = 0;
};

class Image {
 public:
  Image() = default;
  Image(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

  // The bytes go into the file as they are, premultiplied or not.
  std::string ToPng() const;
  static Image FromPng(std::string_view png);

  int width() const { return width_; }
  int height() const { return height_; }
  Pixel& At(int x, int y) { return pixels_[y * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[y * width_ + x]; }

  Image Tinted(const Color& tint) const;
  // This holds a picture of `width` x `height` at (`left`, `top`), with what is drawn past its
  // sides around it. Returns the picture made to lie beside and above copies of itself without a
  // seam: near each side it fades into what is drawn past the opposite side, which is what a copy
  // laid there would have shown. What repeats exactly, drawn past the sides too, stays as it is.
  Image Folded(int left, int top, int width, int height) const;
  // With straight alpha, and the colours of each rim bled into the clear pixels beside it.
  Image Straightened() const;
  // How Paste fills the rim around a picture: with copies of its edges, or with the picture's
  // opposite side, as if it were laid again beside itself.
  enum class Rim { kEdges, kWrapped };
  // Copies `image` to (left, top) and fills `rim` pixels around it.
  void Paste(const Image& image, int left, int top, int rim = 0, Rim kind = Rim::kEdges);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

// An image that covers a part of a plane measured in design pixels.
struct Raster {
  Image image;
  Point corner;      // top left
  double scale = 1;  // texels per design pixel

  // A clear raster that covers `area`, with a texel's corner on the plane's origin.
  static Raster Covering(const Box& area, double scale);

  Box Area() const { return {corner.x, corner.y, image.width() / scale, image.height() / scale}; }
  // Without its clear margins but for one texel, which keeps the edges smooth.
  Raster Trimmed() const;
};

}  // namespace bake
