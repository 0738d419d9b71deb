// What a node that never changes drew, kept as a picture of the target. It is drawn again only
// when the node moves, is tinted otherwise, or the target or its clip changes; in between it is
// copied to the target pixel for pixel, opaque, which costs the rasteriser a fraction of drawing
// it.
#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Device.h"

namespace engine {

class CachedLayer {
 public:
  // Has the next frame draw it again.
  void Invalidate() { drawn_.reset(); }

 private:
  friend class Batch;

  // What decides the layer's pixels.
  struct Key {
    Affine transform;
    Color color;
    bool grey = false;
    Rect clip;
    Size targetPixels;
    bool operator==(const Key&) const = default;
  };

  GpuTexture texture_;
  std::optional<Key> drawn_;
};

}  // namespace engine
