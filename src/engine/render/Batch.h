// The renderer's side that speaks to the device: pending triangles, the clip area and layers.
// Areas are in the target's pixels.
#pragma once

#include <SDL_render.h>

#include <functional>
#include <span>
#include <vector>

#include "engine/render/CachedLayer.h"
#include "engine/render/Device.h"
#include "engine/render/Renderer.h"
#include "engine/render/RunQueue.h"

namespace engine {

class Batch {
 public:
  explicit Batch(Device& device) : device_(device) {}

  void BeginFrame(Size targetPixels);
  void Add(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
           const Paint& paint);
  void Flush();

  const Rect& GetClip() const { return clip_; }
  void SetClip(const Rect& area);
  void Mask(const std::function<void()>& stencil, bool inverted, const std::function<void()>& draw);
  // `area` is where the layer's drawing lands on the target.
  void DrawCached(CachedLayer& layer, const Rect& area, const Paint& paint,
                  const std::function<void()>& draw);

  // While the device is closed, the textures of what is sent are read ahead.
  void SetReadingAhead(bool reading) { readingAhead_ = reading; }

  RenderStats GetStats() const { return stats_; }
  Device& GetDevice() const { return device_; }

 private:
  void Send(const RunQueue::Run& run);
  SDL_Texture* GetLayer(std::size_t index);
  void SwitchTarget(SDL_Texture* target);
  void DrawOnLayer(SDL_Texture* layer, const std::function<void()>& draw);

  Device& device_;
  RunQueue queue_;
  std::vector<SDL_Vertex> piece_;  // the one being added
  Size targetPixels_;
  Rect clip_;
  std::vector<GpuTexture> layers_;  // as large as the target; two for each mask being drawn
  std::size_t layersInUse_ = 0;
  RenderStats stats_;
  bool readingAhead_ = false;
};

}  // namespace engine
