#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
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

std::optional<Bitmap> Bitmap::FromSurface(SDL_Surface* surface) {
  Surface source = Own(surface);
  if (source && source->format->format != SDL_PIXELFORMAT_RGBA32) {
    source = Own(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!source) return std::nullopt;

  Bitmap bitmap(source->w, source->h);
  SDL_ConvertPixels(source->w, source->h, SDL_PIXELFORMAT_RGBA32, source->pixels, source->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.GetPixels(), bitmap.GetPitch());
  return bitmap;
}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
  return FromSurface(IMG_Load(file.c_str()));
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  const Surface opaque =
      Own(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 0, SDL_PIXELFORMAT_RGB24));
  return opaque &&
         SDL_ConvertPixels(width_, height_, SDL_PIXELFORMAT_RGBA32, GetPixels(), GetPitch(),
                           SDL_PIXELFORMAT_RGB24, opaque->pixels, opaque->pitch) == 0 &&
         IMG_SavePNG(opaque.get(), file.c_str()) == 0;
}

void Bitmap::Premultiply() {
  for (Color& pixel : pixels_) {
    if (pixel.a != kOpaque) pixel = Premultiplied(pixel);
  }
}

void Bitmap::Desaturate() {
  for (Color& pixel : pixels_) pixel = Desaturated(pixel);
}

Bitmap Bitmap::Halved() const {
  Bitmap half(std::max(1, width_ / 2), std::max(1, height_ / 2));
  for (int y = 0; y < half.height_; ++y) {
    const int low = std::min(2 * y, height_ - 1);
    const int high = std::min(2 * y + 1, height_ - 1);
    for (int x = 0; x < half.width_; ++x) {
      const int left = std::min(2 * x, width_ - 1);
      const int right = std::min(2 * x + 1, width_ - 1);
      const std::array quad{At(left, low), At(right, low), At(left, high), At(right, high)};
      const auto mean = [&quad](std::uint8_t Color::*channel) {
        int sum = 2;  // rounds to the nearest
        for (const Color& pixel : quad) sum += pixel.*channel;
        return sum / 4;
      };
      half.At(x, y) = {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
    }
  }
  return half;
}

}  // namespace engine
