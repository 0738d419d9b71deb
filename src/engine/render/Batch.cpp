/*
 * Gathers triangles into runs and hands them to SDL on a change of clip area or target, before a
 * layer is copied, or when Flush is called. A run is drawn with the clip area and target that the
 * device has at that moment, so the pending ones must go out before either changes. Masks and
 * cached pictures are drawn on textures of the target's size and then copied back. With the device
 * closed, runs are still counted, and their textures can be read ahead.
 */
#include "engine/render/Batch.h"

#include <cmath>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// With premultiplied colours, an alpha of 0 adds light and hides nothing: that is additive
// blending without a change of state.
SDL_Color ToDeviceColor(Color color, const Paint& paint) {
  const Color tinted = color * paint.color;
  const Color result = Premultiplied(paint.grey ? Desaturated(tinted) : tinted);
  return {result.r, result.g, result.b, paint.blend == Blend::Additive ? Uint8{0} : result.a};
}

SDL_FPoint ToDevicePoint(Vec2 point) {
  return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

Rect BoxAround(std::span<const SDL_Vertex> vertices) {
  SDL_FPoint low = vertices.front().position;
  SDL_FPoint high = low;
  for (const SDL_Vertex& vertex : vertices) {
    low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
    high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
  }
  return Rect::Between({low.x, low.y}, {high.x, high.y});
}

// Multiplies what is there by the stencil's coverage, or by what that leaves.
SDL_BlendMode StencilBlend(bool inverted) {
  // A coverage of 0.25 keeps a quarter of the colour and alpha below it, or three quarters when
  // inverted.
  const auto kept = inverted ? SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA : SDL_BLENDFACTOR_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, kept, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ZERO, kept, SDL_BLENDOPERATION_ADD);
}

void Clear(SDL_Renderer* renderer, Color color) {
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer);
}

int Round(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

void Batch::BeginFrame(Size targetPixels) {
  if (targetPixels != targetPixels_) layers_.clear();
  targetPixels_ = targetPixels;
  stats_ = {};
  SetClip({{}, targetPixels});
  if (device_.IsOpen()) Clear(device_.GetRenderer(), kBlack);
}

void Batch::Add(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                const Paint& paint) {
  if (indices.empty()) return;
  const SDL_Color plain = ToDeviceColor(kWhite, paint);
  piece_.clear();
  for (const Vertex& vertex : vertices) {
    piece_.push_back({ToDevicePoint(paint.transform.Apply(vertex.position)),
                      vertex.color == kWhite ? plain : ToDeviceColor(vertex.color, paint),
                      ToDevicePoint(vertex.uv)});
  }
  const Rect box = BoxAround(piece_);
  if (!box.Intersects(clip_)) return;

  RunQueue::Run& run = queue_.Place(texture, paint.grey, box);
  // Indices count from the piece's own first vertex. In a run that already holds 4 vertices, 0, 1,
  // 2 become 4, 5, 6, so the size is taken before the new ones are appended.
  const int first = static_cast<int>(run.vertices.size());
  for (const int index : indices) run.indices.push_back(first + index);
  run.vertices.insert(run.vertices.end(), piece_.begin(), piece_.end());
}

void Batch::Flush() {
  for (const RunQueue::Run& run : queue_.GetRuns()) Send(run);
  queue_.Clear();
}

void Batch::Send(const RunQueue::Run& run) {
  ++stats_.drawCalls;
  stats_.triangles += static_cast<int>(run.indices.size() / 3);
  if (!device_.IsOpen()) {
    if (readingAhead_ && run.texture) run.texture->ReadAhead();
    return;
  }
  SDL_Texture* pixels = run.texture ? run.texture->Resolve(device_, run.grey) : nullptr;
  // A run without a texture is drawn in plain colours, but one whose texture gives no pixels is
  // dropped.
  if (run.texture && !pixels) return;
  SDL_RenderGeometry(device_.GetRenderer(), pixels, run.vertices.data(),
                     static_cast<int>(run.vertices.size()), run.indices.data(),
                     static_cast<int>(run.indices.size()));
}

void Batch::SetClip(const Rect& area) {
  // What is pending was added under the old area and must be drawn with it.
  Flush();
  clip_ = area;
  if (!device_.IsOpen()) return;
  // The device takes an empty area for no clipping at all.
  const int left = Round(area.Left());
  const int low = Round(area.Bottom());
  // The size is the difference of rounded edges, so adjoining areas meet without a gap: 0 to 10.4
  // and 10.4 to 20 share the edge 10.
  const SDL_Rect pixels{left, low, std::max(1, Round(area.Right()) - left),
                        std::max(1, Round(area.Top()) - low)};
  SDL_RenderSetClipRect(device_.GetRenderer(), &pixels);
}

void Batch::Mask(const std::function<void()>& stencil, bool inverted,
                 const std::function<void()>& draw) {
  SDL_Texture* content = GetLayer(layersInUse_);
  SDL_Texture* shape = GetLayer(layersInUse_ + 1);
  if (!content || !shape) return;

  SDL_Renderer* renderer = device_.GetRenderer();
  // A mask drawn inside `stencil` or `draw` takes the next pair: the outer one holds layers 0 and
  // 1, the inner one 2 and 3.
  layersInUse_ += 2;
  DrawOnLayer(shape, stencil);
  DrawOnLayer(content, [&] {
    draw();
    // The content must be on its layer before the stencil multiplies it; triangles still pending
    // would come out unmasked.
    Flush();
    SDL_SetTextureBlendMode(shape, StencilBlend(inverted));
    SDL_RenderCopy(renderer, shape, nullptr, nullptr);
  });
  SDL_RenderCopy(renderer, content, nullptr, nullptr);
  layersInUse_ -= 2;
  stats_.drawCalls += 2;
}

void Batch::DrawCached(CachedLayer& layer, const Rect& area, const Paint& paint,
                       const std::function<void()>& draw) {
  if (!device_.IsOpen()) return draw();
  // Whole pixels, so that the copy lands on them one for one.
  const Rect shown = area.Intersection(clip_);
  const int left = static_cast<int>(std::floor(shown.Left()));
  const int low = static_cast<int>(std::floor(shown.Bottom()));
  const SDL_Rect pixels{left, low, static_cast<int>(std::ceil(shown.Right())) - left,
                        static_cast<int>(std::ceil(shown.Top())) - low};
  if (pixels.w <= 0 || pixels.h <= 0) return;

  if (!device_.Owns(layer.texture_) || !layer.drawn_ ||
      layer.drawn_->targetPixels != targetPixels_) {
    layer.drawn_.reset();
    layer.texture_ = device_.MakeTarget(targetPixels_);
    if (!layer.texture_) return draw();
    // The copy replaces the target's pixels, transparent ones included, rather than blending with
    // them.
    SDL_SetTextureBlendMode(layer.texture_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(layer.texture_.get(), SDL_ScaleModeNearest);
  }
  // The clip area is part of the key because the layer is drawn through it and lacks what lay
  // outside. What `draw` paints is not compared, so a change there alone causes no redraw.
  const CachedLayer::Key key{paint.transform, paint.color, paint.grey, clip_, targetPixels_};
  if (layer.drawn_ != key) {
    DrawOnLayer(layer.texture_.get(), draw);
    layer.drawn_ = key;
  }
  // When the layer is reused, nothing has been flushed yet, and earlier triangles must lie below
  // the copy.
  Flush();
  SDL_RenderCopy(device_.GetRenderer(), layer.texture_.get(), &pixels, &pixels);
  ++stats_.drawCalls;
}

SDL_Texture* Batch::GetLayer(std::size_t index) {
  if (!device_.IsOpen()) return nullptr;
  while (layers_.size() <= index) layers_.push_back(device_.MakeTarget(targetPixels_));
  return layers_[index].get();
}

void Batch::SwitchTarget(SDL_Texture* target) {
  // Sends the pending triangles to the old target. The clip area is set again afterwards because
  // SDL resets it when a texture becomes the target.
  Flush();
  SDL_SetRenderTarget(device_.GetRenderer(), target);
  SetClip(clip_);
}

// Returning to the former target rather than to the window lets layers nest, and that switch also
// sends what `draw` left pending to this layer. `draw` must put back any clip area it changes,
// since clip_ carries over.
void Batch::DrawOnLayer(SDL_Texture* layer, const std::function<void()>& draw) {
  SDL_Texture* previous = SDL_GetRenderTarget(device_.GetRenderer());
  SwitchTarget(layer);
  Clear(device_.GetRenderer(), kTransparent);
  draw();
  SwitchTarget(previous);
}

}  // namespace engine
