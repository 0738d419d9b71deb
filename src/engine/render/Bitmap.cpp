#include "engine/render/Bitmap.h"

#include <SDL_image.h>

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

}  // namespace engine
