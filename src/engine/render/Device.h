// The window and its graphics context. All textures hold premultiplied alpha.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// Frees its texture, unless the device went first and took the texture with it.
struct GpuTextureDeleter {
  std::weak_ptr<SDL_Renderer> renderer;
  std::weak_ptr<std::int64_t> tally;  // the device's count of texture bytes
  std::int64_t bytes = 0;             // this texture's share of it
  void operator()(SDL_Texture* texture) const;
};
using GpuTexture = std::unique_ptr<SDL_Texture, GpuTextureDeleter>;

// A picture's pixels with the smaller levels that keep it smooth when it is drawn small, each half
// the size of the one before.
struct Mipmapped {
  explicit Mipmapped(Bitmap bitmap);

  Bitmap full;
  std::vector<Bitmap> smaller;
};

class Device {
 public:
  Device(std::string title, Size windowSize, bool offscreen);
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // Opens it on the first call. False, with the reason logged once, when that failed.
  bool Open();
  bool IsOpen() const { return renderer_ != nullptr; }
  SDL_Window* GetWindow() const { return window_.get(); }
  SDL_Renderer* GetRenderer() const { return renderer_.get(); }
  // More than the window's size on a high-density screen.
  Size GetOutputPixels() const;
  // Shows the frame drawn since the last one, once the one before it is finished.
  void Present();
  // Waits until all that has been sent is drawn.
  void Finish() const;
  // Whether Present waits for the display's refresh, which comes at most this often a second.
  bool WaitsForRefresh(int mostPerSecond) const;

  // These are null when the device cannot make them.
  GpuTexture MakeTexture(int width, int height) const;
  // Frees the bitmap's pixels once the device has them, before it adds the smaller levels.
  GpuTexture MakeTexture(Bitmap bitmap) const;
  GpuTexture MakeTarget(Size pixels) const;
  bool Owns(const GpuTexture& texture) const;
  // What the textures it holds take up, mipmaps included.
  std::int64_t GetTextureBytes() const { return *textureBytes_; }

  // The smaller levels of a texture are made by the device, but a software rasteriser first
  // compiles the code that makes them: a tenth of a second. Until the first picture is shown they
  // are made here instead, and then the device gets ready to make them.
  void MakeLevelsHere(bool here) { levelsMadeHere_ = here; }
  void PrepareLevels() const;

  // What `draw` draws on a target of this size in place of the window.
  std::optional<Bitmap> Capture(Size pixels, const std::function<void()>& draw);

 private:
  class FramePacer;

  bool Connect();
  bool IsOpenGl() const;
  GpuTexture Create(int access, int width, int height) const;
  // Frees each level's pixels once the device has them.
  GpuTexture MakeTexture(Mipmapped bitmap) const;
  // Hands the device the texture's levels, freeing each once sent. False, with nothing sent, when
  // it cannot have the smaller ones.
  bool Upload(SDL_Texture* texture, Mipmapped& bitmap) const;
  // False when the device cannot make them.
  bool AddMipmaps(SDL_Texture* texture) const;

  std::string title_;
  Size windowSize_;
  bool offscreen_;
  bool triedToOpen_ = false;
  bool levelsMadeHere_ = false;
  bool videoStarted_ = false;
  std::shared_ptr<SDL_Window> window_;
  std::shared_ptr<SDL_Renderer> renderer_;
  GpuTexture captureTarget_{nullptr, {}};
  Size captureSize_;
  std::unique_ptr<FramePacer> pacer_;  // null when the device cannot tell when a frame is done
  std::shared_ptr<std::int64_t> textureBytes_ = std::make_shared<std::int64_t>(0);
};

}  // namespace engine
