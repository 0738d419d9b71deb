/*
 * Makes device textures on first use, from an image file or from the patches written so far. A
 * file can be decoded on another thread beforehand, and its colored and grey textures are made
 * separately.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <utility>

#include "engine/core/Problems.h"

namespace engine {

SDL_Texture* FileTexture::Resolve(const Device& device, bool grey) {
  GpuTexture& texture = grey ? grey_ : colored_;
  if (!broken_ && !device.Owns(texture)) {
    texture = Load(device, grey);
    // A failure sticks, so the file is reported once and not tried again.
    broken_ = !texture;
    if (broken_) ReportProblem(ProblemKind::BrokenFile, file_.string());
  }
  return broken_ ? nullptr : texture.get();
}

std::optional<Bitmap> FileTexture::Read(const std::filesystem::path& file) {
  auto bitmap = Bitmap::Load(file);
  if (bitmap) bitmap->Premultiply();
  return bitmap;
}

void FileTexture::Decode() {
  if (!IsDecoding() && !colored_) decoding_ = std::async(std::launch::async, Read, file_);
}

bool FileTexture::IsDecoded(std::chrono::steady_clock::duration patience) const {
  return IsDecoding() && decoding_.wait_for(patience) == std::future_status::ready;
}

GpuTexture FileTexture::Load(const Device& device, bool grey) {
  // get() waits if it must and empties the future, so the pixels serve one load. A grey load
  // leaves them for the colored one.
  auto bitmap = IsDecoding() && !grey ? decoding_.get() : Read(file_);
  if (!bitmap) return nullptr;
  if (grey) bitmap->Desaturate();
  return device.MakeTexture(*std::move(bitmap));
}

void FileTexture::Unload() {
  colored_.reset();
  grey_.reset();
}

SDL_Texture* PatchTexture::Resolve(const Device& device, bool /*grey*/) {
  if (!texture_) texture_ = device.MakeTexture(side_, side_);
  for (const auto& [x, y, bitmap] : pending_) {
    const SDL_Rect area{x, y, bitmap.GetWidth(), bitmap.GetHeight()};
    SDL_UpdateTexture(texture_.get(), &area, bitmap.GetPixels(), bitmap.GetPitch());
  }
  // Patches go up once, in the order written, so the later of two that overlap wins.
  pending_.clear();
  return texture_.get();
}

}  // namespace engine
