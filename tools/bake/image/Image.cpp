/*
 * Stores images as PNG and reads them back, and tints, folds, pads and crops them in memory.
 * Folding, mixing and tinting work on premultiplied pixels; Straightened leaves that form, so it
 * belongs at the end, before the bytes are written. Raster adds a position on the plane: Covering
 * makes a clear one for an area, and Trimmed cuts it down to what was drawn, using Paste with
 * negative offsets.
 */
#include "bake/image/Image.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kOpaque = 0xff;
constexpr int kLargestSide = 8192;
constexpr int kBleedPasses = 2;

// Rounds to the nearest value: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. The cap is for
// colours brighter than their alpha, which would overflow the byte.
Pixel Unpremultiply(Pixel pixel) {
  if (pixel.alpha == 0 || pixel.alpha == kOpaque) return pixel;
  const auto restore = [&](int value) {
    return static_cast<std::uint8_t>(
        std::min(kOpaque, (value * kOpaque + pixel.alpha / 2) / pixel.alpha));
  };
  return {restore(pixel.blue), restore(pixel.green), restore(pixel.red), pixel.alpha};
}

// A clear pixel that has colour is not blank, so a later pass of Bleed leaves alone what an
// earlier one filled.
bool IsBlank(const Pixel& pixel) { return !(pixel.alpha | pixel.red | pixel.green | pixel.blue); }

// Gives each blank pixel the colour, but not the alpha, of a neighbour.
void Bleed(Image& image) {
  // Reading from a copy moves colour by one pixel in each pass; read in place, it would smear
  // along the whole row.
  const Image before = image;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      Pixel& pixel = image.At(x, y);
      if (IsBlank(pixel) && x > 0) pixel = before.At(x - 1, y);
      if (IsBlank(pixel) && y > 0) pixel = before.At(x, y - 1);
      if (IsBlank(pixel) && x + 1 < image.width()) pixel = before.At(x + 1, y);
      if (IsBlank(pixel) && y + 1 < image.height()) pixel = before.At(x, y + 1);
      // The neighbour was copied whole, so the pixel's own alpha has to be put back.
      pixel.alpha = before.At(x, y).alpha;
    }
  }
}

// Exact at both ends: an opaque top hides what is under it, and a blank top returns it unchanged.
// The sum fits a byte as long as no colour exceeds its alpha.
Pixel Over(const Pixel& top, const Pixel& under) {
  const auto channel = [&](std::uint8_t above, std::uint8_t below) {
    return static_cast<std::uint8_t>(above +
                                     (below * (kOpaque - top.alpha) + kOpaque / 2) / kOpaque);
  };
  return {channel(top.blue, under.blue), channel(top.green, under.green),
          channel(top.red, under.red), channel(top.alpha, under.alpha)};
}

Pixel Mix(const Pixel& one, const Pixel& other, double share) {
  const auto channel = [&](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
  };
  return {channel(one.blue, other.blue), channel(one.green, other.green),
          channel(one.red, other.red), channel(one.alpha, other.alpha)};
}

Image Transposed(const Image& image) {
  Image turned(image.height(), image.width());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) turned.At(y, x) = image.At(x, y);
  }
  return turned;
}

// The columns from `left` on, `width` of them, each side fading into what lies past the opposite
// one, so that the first and the last column meet as neighbours. Both are exactly half and half,
// which rounds them alike.
Image FoldColumns(const Image& drawn, int left, int width) {
  // The fade is as wide as the narrower margin allows, and at most half the picture. Without a
  // margin the band is 0 and the result is a plain crop.
  const int band = std::min({left, drawn.width() - left - width, width / 2});
  Image folded(width, drawn.height());
  for (int x = 0; x < width; ++x) {
    const double depth = std::min(x, width - 1 - x);
    const double t = band > 0 ? std::min(1.0, depth / band) : 1;
    // Falls smoothly from 0.5 at the side to exactly 0 at the band's end: with a band of 4, depth
    // 2 gives t = 0.5 and a share of 0.25.
    const double share = 0.5 - 0.5 * t * t * (3 - 2 * t);
    // With left 4 and width 10, column 0 looks at 14, the first past the right side, and column 9
    // looks at 3, the last before the left one. It is read only within the band, where it lies
    // inside `drawn`.
    const int beyond = left + x + (2 * x < width ? width : -width);
    for (int y = 0; y < drawn.height(); ++y) {
      const Pixel& own = drawn.At(left + x, y);
      // Where nothing is drawn past a side, the picture's own other side stands in.
      folded.At(x, y) = share == 0 ? own : Mix(own, Over(drawn.At(beyond, y), own), share);
    }
  }
  return folded;
}

}  // namespace

std::string Image::ToPng() const {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(width_),
                .height = static_cast<png_uint_32>(height_),
                .format = PNG_FORMAT_BGRA,
                .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound at first; the write replaces it with the true length, to which the string is
  // then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels_.data(), 0, nullptr)) {
    throw std::runtime_error(png.message);
  }
  bytes.resize(size);
  return bytes;
}

Image Image::FromPng(std::string_view bytes) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    throw std::runtime_error(png.message);
  }
  // Set between the two calls, so that libpng converts whatever the file holds to the layout of
  // Pixel.
  png.format = PNG_FORMAT_BGRA;
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, image.pixels_.data(), 0, nullptr)) {
    throw std::runtime_error(png.message);
  }
  return image;
}

// Channels of `tint` from 0 to 1 keep each colour within its alpha.
Image Image::Tinted(const Color& tint) const {
  Image tinted = *this;
  for (Pixel& pixel : tinted.pixels_) {
    pixel.red = static_cast<std::uint8_t>(pixel.red * tint.red);
    pixel.green = static_cast<std::uint8_t>(pixel.green * tint.green);
    pixel.blue = static_cast<std::uint8_t>(pixel.blue * tint.blue);
  }
  return tinted;
}

// Across, then down: folding the rows keeps the columns wrapping, since it treats them alike.
Image Image::Folded(int left, int top, int width, int height) const {
  // Keeps the full height, since the second fold needs what is drawn above and below.
  const Image across = FoldColumns(*this, left, width);
  return Transposed(FoldColumns(Transposed(across), top, height));
}

Image Image::Straightened() const {
  Image straight = *this;
  // Has to precede the bleeding, which would otherwise spread colours darkened by their alpha.
  for (Pixel& pixel : straight.pixels_) pixel = Unpremultiply(pixel);
  for (int pass = 0; pass < kBleedPasses; ++pass) Bleed(straight);
  return straight;
}

void Image::Paste(const Image& image, int left, int top, int rim, Rim kind) {
  // For an offset of -1 and a length of 10, wrapping gives 9 and clamping gives 0. The second
  // remainder is there because % keeps the sign of a negative offset.
  const auto source = [kind](int offset, int length) {
    return kind == Rim::kWrapped ? (offset % length + length) % length
                                 : std::clamp(offset, 0, length - 1);
  };
  // The target range is clipped to this image, so `left` and `top` may be negative. Pixels are
  // replaced, not blended.
  const int right = std::min(width_, left + image.width_ + rim);
  const int bottom = std::min(height_, top + image.height_ + rim);
  for (int y = std::max(0, top - rim); y < bottom; ++y) {
    const int row = source(y - top, image.height_);
    for (int x = std::max(0, left - rim); x < right; ++x) {
      At(x, y) = image.At(source(x - left, image.width_), row);
    }
  }
}

// Rounds outwards: at scale 2, an area from 1.3 to 3.3 spans texels 2 to 7, so it gets 5 texels
// and a corner at 1. An empty area still gets one texel. The size is checked before the conversion
// to int.
Raster Raster::Covering(const Box& area, double scale) {
  const double left = std::floor(area.left * scale), top = std::floor(area.top * scale);
  const double width = std::max(1.0, std::ceil(area.right() * scale) - left);
  const double height = std::max(1.0, std::ceil(area.bottom() * scale) - top);
  if (std::max(width, height) > kLargestSide) throw std::invalid_argument("too large to draw");
  return {
      Image(static_cast<int>(width), static_cast<int>(height)), {left / scale, top / scale}, scale};
}

Raster Raster::Trimmed() const {
  // The bounds start inside out, and `right` stays 0 only if no pixel has alpha. A lone pixel at x
  // = 5 of 10 gives left 4 and right 7.
  int left = image.width(), top = image.height(), right = 0, bottom = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.At(x, y).alpha == 0) continue;
      left = std::min(left, std::max(0, x - 1));
      top = std::min(top, std::max(0, y - 1));
      right = std::max(right, std::min(image.width(), x + 2));
      bottom = std::min(image.height(), y + 2);
    }
  }
  if (right == 0) return {Image(1, 1), corner, scale};

  Image kept(right - left, bottom - top);
  kept.Paste(image, -left, -top);
  return {std::move(kept), {corner.x + left / scale, corner.y + top / scale}, scale};
}

}  // namespace bake
