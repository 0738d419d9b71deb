/*
 * Holds a picture as RGBA pixels in memory, which can be read from a file or an SDL surface,
 * changed in place, saved, or made into a smaller copy. Halved averages each channel by itself,
 * which suits premultiplied pixels; Shrunk weighs colours by their alpha, which suits pixels that
 * are not.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height, kTransparent) {}

// Takes the surface over and frees it whatever the outcome; a null one, as from a failed IMG_Load,
// gives nothing.
std::optional<Bitmap> Bitmap::FromSurface(SDL_Surface* surface) {
  Surface source = Own(surface);
  if (source && source->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The old surface is still owned while it is converted; the assignment then frees it.
    source = Own(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!source) return std::nullopt;

  Bitmap bitmap(source->w, source->h);
  // Goes by both pitches, since SDL may pad a surface's rows.
  SDL_ConvertPixels(source->w, source->h, SDL_PIXELFORMAT_RGBA32, source->pixels, source->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.GetPixels(), bitmap.GetPitch());
  return bitmap;
}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
  return FromSurface(IMG_Load(file.c_str()));
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  // RGB24 has no alpha, so the colour channels are saved as they stand.
  const Surface opaque =
      Own(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 0, SDL_PIXELFORMAT_RGB24));
  return opaque &&
         SDL_ConvertPixels(width_, height_, SDL_PIXELFORMAT_RGBA32, GetPixels(), GetPitch(),
                           SDL_PIXELFORMAT_RGB24, opaque->pixels, opaque->pitch) == 0 &&
         IMG_SavePNG(opaque.get(), file.c_str()) == 0;
}

// Meant to run once: a second pass would darken translucent pixels again.
void Bitmap::Premultiply() {
  for (Color& pixel : pixels_) {
    if (pixel.a != kOpaque) pixel = Premultiplied(pixel);
  }
}

void Bitmap::Desaturate() {
  for (Color& pixel : pixels_) pixel = Desaturated(pixel);
}

Bitmap Bitmap::Halved() const {
  // An odd side is rounded down: 5 gives 2, and the last column or row goes unused.
  Bitmap half(std::max(width_ / 2, 1), std::max(height_ / 2, 1));
  // A side of one pixel is not halved: its pixel counts twice.
  const int right = std::min(1, width_ - 1);
  const int down = std::min(1, height_ - 1);
  for (int y = 0; y < half.height_; ++y) {
    for (int x = 0; x < half.width_; ++x) {
      const Color corners[] = {At(2 * x, 2 * y), At(2 * x + right, 2 * y), At(2 * x, 2 * y + down),
                               At(2 * x + right, 2 * y + down)};
      int sums[4] = {2, 2, 2, 2};  // rounds to the nearest
      for (const Color& corner : corners) {
        sums[0] += corner.r;
        sums[1] += corner.g;
        sums[2] += corner.b;
        sums[3] += corner.a;
      }
      half.At(x, y) = {sums[0] / 4, sums[1] / 4, sums[2] / 4, sums[3] / 4};
    }
  }
  return half;
}

Bitmap Bitmap::Shrunk(int width, int height) const {
  Bitmap small(std::clamp(width, 1, width_), std::clamp(height, 1, height_));
  for (int y = 0; y < small.height_; ++y) {
    // Shrinking 5 rows to 2 gives blocks of rows 0 to 1 and 2 to 4, so each source row counts
    // once.
    const int top = y * height_ / small.height_;
    const int bottom = std::max((y + 1) * height_ / small.height_, top + 1);
    for (int x = 0; x < small.width_; ++x) {
      const int left = x * width_ / small.width_;
      const int right = std::max((x + 1) * width_ / small.width_, left + 1);
      long weighed[3] = {0, 0, 0};
      long alpha = 0;
      for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
          const Color pixel = At(column, row);
          // An opaque red of 255 beside a fully clear pixel stays 255, with an alpha of 127; a
          // plain average would darken the red as well.
          weighed[0] += long{pixel.r} * pixel.a;
          weighed[1] += long{pixel.g} * pixel.a;
          weighed[2] += long{pixel.b} * pixel.a;
          alpha += pixel.a;
        }
      }
      // There is nothing to divide by, and the pixel keeps the kTransparent that the constructor
      // gave it.
      if (alpha == 0) continue;
      const long count = long{bottom - top} * (right - left);
      small.At(x, y) = {static_cast<int>(weighed[0] / alpha), static_cast<int>(weighed[1] / alpha),
                        static_cast<int>(weighed[2] / alpha), static_cast<int>(alpha / count)};
    }
  }
  return small;
}

}  // namespace engine
