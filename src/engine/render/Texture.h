// Pixels for the graphics device, which get there only when they are first drawn.
#pragma once

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <vector>

#include "engine/render/Device.h"

namespace engine {

class Texture {
 public:
  virtual ~Texture() = default;

  // Null when the pixels cannot be had.
  virtual SDL_Texture* Resolve(const Device& device, bool grey) = 0;
  // Frees the device's copy, if it can be made again.
  virtual void Unload() {}
  virtual bool IsLoaded() const = 0;
  // Starts getting the pixels ready on another thread, where that is how they are had.
  virtual void ReadAhead() {}
};

// The contents of an image file.
class FileTexture final : public Texture {
 public:
  explicit FileTexture(std::filesystem::path file) : file_(std::move(file)) {}

  SDL_Texture* Resolve(const Device& device, bool grey) override;
  void Unload() override;
  bool IsLoaded() const override { return colored_ || grey_; }
  void ReadAhead() override { Decode(); }
  const std::filesystem::path& GetFile() const { return file_; }

  // Starts reading and premultiplying the file on a thread of its own, for the next Resolve.
  void Decode();
  bool IsDecoding() const { return decoding_.valid(); }
  // Whether Resolve would take the decoded pixels without waiting, once `patience` has passed.
  bool IsDecoded(std::chrono::steady_clock::duration patience = {}) const;

 private:
  static std::optional<Bitmap> Read(const std::filesystem::path& file);
  GpuTexture Load(const Device& device, bool grey);

  std::filesystem::path file_;
  std::future<std::optional<Bitmap>> decoding_;
  GpuTexture colored_;
  GpuTexture grey_;
  bool broken_ = false;
};

// A square that is filled with white shapes piece by piece.
class PatchTexture final : public Texture {
 public:
  explicit PatchTexture(int side) : side_(side) {}

  // The bitmap must be premultiplied.
  void Write(int x, int y, Bitmap bitmap) { pending_.push_back({x, y, std::move(bitmap)}); }
  SDL_Texture* Resolve(const Device& device, bool grey) override;
  bool IsLoaded() const override { return texture_ != nullptr; }

 private:
  struct Patch {
    int x, y;
    Bitmap bitmap;
  };

  int side_;
  GpuTexture texture_;
  std::vector<Patch> pending_;
};

}  // namespace engine
