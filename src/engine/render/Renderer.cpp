/*
 * Turns pictures, parts of them and plain rectangles into quads for the batch. These all pass
 * through DrawQuad, which skips what is out of view, cuts the rest to the crop and sends it on to
 * DrawTriangles; triangles drawn directly get neither step. The clip belongs to the batch and
 * applies after the transform, while the crop is kept here and applies before it. Both are set for
 * the length of a callback and then put back, so they nest.
 */
#include "engine/render/Renderer.h"

#include <array>
#include <utility>

#include "engine/render/Batch.h"

namespace engine {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, in MakeQuad's order: lower
// left, lower right, upper right, upper left.
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

std::array<Vertex, 4> MakeQuad(const Rect& rect, Vec2 uvLow, Vec2 uvHigh) {
  return {{{{rect.Left(), rect.Bottom()}, uvLow},
           {{rect.Right(), rect.Bottom()}, {uvHigh.x, uvLow.y}},
           {{rect.Right(), rect.Top()}, uvHigh},
           {{rect.Left(), rect.Top()}, {uvLow.x, uvHigh.y}}}};
}

// Where `part` of `source` lands when `source` is stretched over `target`.
Rect Stretch(const Rect& part, const Rect& source, const Rect& target) {
  // A part at 10, 20 wide, of a source 100 wide, over a target at 50, 200 wide, has factor 2 and
  // lands at 70, 40 wide. The source must not be empty, or this divides by zero; callers check
  // beforehand.
  const Vec2 factor{target.size.width / source.size.width, target.size.height / source.size.height};
  const Vec2 within = part.origin - source.origin;
  return {target.origin + Vec2{within.x * factor.x, within.y * factor.y},
          {part.size.width * factor.x, part.size.height * factor.y}};
}

// The four lines that cut an extent into a border, a middle and a border.
std::array<double, 4> SliceLines(double start, double extent, double low, double high) {
  // An extent of 100 from 0 with borders 20 and 30 gives 0, 20, 70 and 100.
  return {start, start + low, start + extent - high, start + extent};
}

// How much two borders must shrink to fit.
double BorderScale(double extent, double borders) {
  // Borders of 80 in an extent of 60 give 0.75. Borders of 0 never reach the division.
  return borders > extent ? extent / borders : 1;
}

}  // namespace

Renderer::Renderer(Device& device) : batch_(std::make_unique<Batch>(device)) {}
Renderer::~Renderer() = default;

void Renderer::DrawPicture(const Picture& picture, const Paint& paint) {
  DrawPicture(picture, {{}, picture.size}, paint);
}

void Renderer::DrawPicture(const Picture& picture, const Rect& target, const Paint& paint) {
  if (picture.size.IsEmpty()) return;
  // The target stands for the full size, trimmed margins included, so the quad covers just the
  // share of it that has pixels.
  const Rect quad = Stretch(picture.content, {{}, picture.size}, target);
  DrawQuad(picture.texture.get(), quad, picture.uvLow, picture.uvHigh, paint);
}

void Renderer::DrawPart(const Picture& picture, const Rect& source, const Rect& target,
                        const Paint& paint) {
  // Trimmed margins have no texels to draw. What remains keeps its place within the target, and
  // since it is not empty, UvAt can divide by the content's size.
  const Rect part = source.Intersection(picture.content);
  if (part.size.IsEmpty()) return;
  DrawQuad(picture.texture.get(), Stretch(part, source, target), picture.UvAt(part.origin),
           picture.UvAt(part.At(anchor::kTopRight)), paint);
}

void Renderer::DrawNineSlice(const Picture& picture, const Insets& borders, const Rect& target,
                             const Paint& paint) {
  // Borders that do not fit shrink together, so that round corners stay round.
  const double scale = std::min(BorderScale(target.size.width, borders.left + borders.right),
                                BorderScale(target.size.height, borders.bottom + borders.top));
  // The source is cut at the full borders and the target at the scaled ones, so a border that does
  // not fit is drawn smaller rather than cut off.
  const auto fromX = SliceLines(0, picture.size.width, borders.left, borders.right);
  const auto fromY = SliceLines(0, picture.size.height, borders.bottom, borders.top);
  const auto toX =
      SliceLines(target.Left(), target.size.width, borders.left * scale, borders.right * scale);
  const auto toY =
      SliceLines(target.Bottom(), target.size.height, borders.bottom * scale, borders.top * scale);

  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      Rect source = Rect::Between({fromX[column], fromY[row]}, {fromX[column + 1], fromY[row + 1]});
      // Borders that meet leave no middle; the seam between them is stretched in its place.
      constexpr double kSeam = 0.01;
      // DrawPart skips an empty source, which would leave a hole where the target still has a
      // middle.
      source.size = {std::max(source.size.width, kSeam), std::max(source.size.height, kSeam)};
      DrawPart(picture, source,
               Rect::Between({toX[column], toY[row]}, {toX[column + 1], toY[row + 1]}), paint);
    }
  }
}

void Renderer::DrawTriangles(Texture* texture, std::span<const Vertex> vertices,
                             std::span<const int> indices, const Paint& paint) {
  // Quads come through here as well, so this one test covers them.
  if (paint.color.a > 0) batch_->Add(texture, vertices, indices, paint);
}

void Renderer::FillRect(const Rect& rect, const Paint& paint) {
  DrawQuad(nullptr, rect, {}, {}, paint);
}

void Renderer::DrawQuad(Texture* texture, const Rect& rect, Vec2 uvLow, Vec2 uvHigh,
                        const Paint& paint) {
  if (!IsInView(rect, paint.transform)) return;
  if (!crop_) return DrawTriangles(texture, MakeQuad(rect, uvLow, uvHigh), kQuadIndices, paint);

  // The crop is in the rectangle's own coordinates, before the transform, so it turns and scales
  // along with what is drawn.
  const Rect kept = rect.Intersection(*crop_);
  if (kept.size.IsEmpty()) return;
  // The texture coordinates are cut in proportion: losing the left quarter of a quad that spans 0
  // to 1 starts it at 0.25.
  const Rect uv = Stretch(kept, rect, Rect::Between(uvLow, uvHigh));
  DrawTriangles(texture, MakeQuad(kept, uv.origin, uv.At(anchor::kTopRight)), kQuadIndices, paint);
}

void Renderer::DrawCached(CachedLayer& layer, const Rect& rect, const Paint& paint,
                          const std::function<void()>& draw) {
  if (!IsInView(rect, paint.transform)) return;
  // The layer covers the rectangle's bounds after the transform, in the same coordinates as the
  // clip.
  batch_->DrawCached(layer, paint.transform.Bounds(rect), paint, draw);
}

bool Renderer::IsInView(const Rect& rect, const Affine& transform) const {
  // Compares bounds, so a turned rectangle may pass although none of it shows, but one that shows
  // is not dropped.
  return transform.Bounds(rect).Intersects(batch_->GetClip());
}

void Renderer::Clip(const Rect& rect, const Affine& transform, const std::function<void()>& draw) {
  const Rect outer = batch_->GetClip();
  // A clip can narrow the outer one but not widen it. A turned rectangle clips to its upright
  // bounds.
  const Rect inner = outer.Intersection(transform.Bounds(rect));
  // Here `draw` is not called at all, so it must not be relied on for anything but drawing.
  if (inner.size.IsEmpty()) return;
  batch_->SetClip(inner);
  draw();
  batch_->SetClip(outer);
}

void Renderer::Crop(const Rect& rect, const std::function<void()>& draw) {
  // Unlike a clip, an inner crop replaces the outer one instead of being intersected with it.
  const std::optional<Rect> outer = std::exchange(crop_, rect);
  draw();
  crop_ = outer;
}

void Renderer::Mask(const std::function<void()>& stencil, bool inverted,
                    const std::function<void()>& draw) {
  batch_->Mask(stencil, inverted, draw);
}

void Renderer::DrawFrame(Size targetPixels, const Rect& area, const std::function<void()>& draw) {
  batch_->BeginFrame(targetPixels);
  // Clip starts from the clip the batch holds, so the frame must have begun. An area wholly
  // outside it leaves the frame without a call to `draw`.
  Clip(area, {}, draw);
}

void Renderer::ReadAhead(const std::function<void()>& frame) {
  batch_->SetReadingAhead(true);
  frame();
  // Switched off rather than put back as it was, so these calls do not nest: after an inner one,
  // the rest of the outer frame would be drawn normally.
  batch_->SetReadingAhead(false);
}

RenderStats Renderer::GetStats() const { return batch_->GetStats(); }
Device& Renderer::GetDevice() const { return batch_->GetDevice(); }

}  // namespace engine
