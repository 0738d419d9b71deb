// Collects textured triangles and sends each run that shares a texture as one draw call.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Picture.h"

namespace engine {

class Batch;
class CachedLayer;
class Device;

// Both kinds share a batch, so mixing them costs nothing.
enum class Blend { Normal, Additive };

// Where and how to draw. Node::Draw receives the node's own; copy and change it for each piece.
struct Paint {
  Affine transform;  // from the coordinates given to the draw call to the target
  Color color;       // tint and opacity
  Blend blend = Blend::Normal;
  bool grey = false;

  // The paint of a piece that has a transform and a tint of its own.
  Paint With(const Affine& local, Color tint = kWhite) const {
    return {transform * local, color * tint, blend, grey};
  }
  Paint Tinted(Color tint) const { return {transform, color * tint, blend, grey}; }
};

struct Vertex {
  Vec2 position;
  Vec2 uv;  // see Picture::UvAt
  Color color;
};

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
};

class Renderer {
 public:
  explicit Renderer(Device& device);
  ~Renderer();

  // Draws the picture over (0, 0, its size).
  void DrawPicture(const Picture& picture, const Paint& paint);
  // Stretches the picture over `target`.
  void DrawPicture(const Picture& picture, const Rect& target, const Paint& paint);
  // Stretches the part `source` of (0, 0, the picture's size) over `target`.
  void DrawPart(const Picture& picture, const Rect& source, const Rect& target, const Paint& paint);
  // Stretches the picture over `target` while its borders keep their size.
  void DrawNineSlice(const Picture& picture, const Insets& borders, const Rect& target,
                     const Paint& paint);
  // Three indices a triangle. Without a texture the triangles have plain colours.
  void DrawTriangles(Texture* texture, std::span<const Vertex> vertices,
                     std::span<const int> indices, const Paint& paint);
  void FillRect(const Rect& rect, const Paint& paint);

  // Shows what `draw` draws within `rect`, which it must cover: drawn once into `layer`, which is
  // then copied over what lies below for as long as the paint, the clip and the target stay the
  // same. Without a device `draw` simply runs.
  void DrawCached(CachedLayer& layer, const Rect& rect, const Paint& paint,
                  const std::function<void()>& draw);

  // Whether any of the rectangle would be seen; lets a large node skip whole regions.
  bool IsInView(const Rect& rect, const Affine& transform) const;
  // Shows what `draw` draws only inside the upright box around the transformed rectangle.
  void Clip(const Rect& rect, const Affine& transform, const std::function<void()>& draw);
  // Cuts the pictures and fills that `draw` draws to a rectangle in their own coordinates. Unlike
  // Clip it turns with them, and does not end the batch.
  void Crop(const Rect& rect, const std::function<void()>& draw);
  // Shows what `draw` draws only where `stencil` draws, or only where it does not.
  void Mask(const std::function<void()>& stencil, bool inverted, const std::function<void()>& draw);

  // Clears the device's current target, runs `draw` within `area` (in pixels) and sends it all.
  void DrawFrame(Size targetPixels, const Rect& area, const std::function<void()>& draw);
  // Runs `frame`, which calls DrawFrame, before the device is open, and has the textures that it
  // would draw read on other threads meanwhile, for when it opens.
  void ReadAhead(const std::function<void()>& frame);
  // Of the last frame.
  RenderStats GetStats() const;
  Device& GetDevice() const;

 private:
  void DrawQuad(Texture* texture, const Rect& rect, Vec2 uvLow, Vec2 uvHigh, const Paint& paint);

  std::unique_ptr<Batch> batch_;
  std::optional<Rect> crop_;
};

}  // namespace engine
