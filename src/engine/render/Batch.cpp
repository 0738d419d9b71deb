#include "engine/render/Batch.h"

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

// Multiplies what is there by the stencil's coverage, or by what that leaves.
SDL_BlendMode StencilBlend(bool inverted) {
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
  if (texture != texture_ || paint.grey != grey_) {
    Flush();
    texture_ = texture;
    grey_ = paint.grey;
  }
  const int first = static_cast<int>(vertices_.size());
  for (const int index : indices) indices_.push_back(first + index);

  const SDL_Color plain = ToDeviceColor(kWhite, paint);
  for (const Vertex& vertex : vertices) {
    vertices_.push_back({ToDevicePoint(paint.transform.Apply(vertex.position)),
                         vertex.color == kWhite ? plain : ToDeviceColor(vertex.color, paint),
                         ToDevicePoint(vertex.uv)});
  }
}

void Batch::Flush() {
  if (!indices_.empty()) {
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(indices_.size() / 3);
    SDL_Texture* pixels =
        texture_ && device_.IsOpen() ? texture_->Resolve(device_, grey_) : nullptr;
    if (pixels || !texture_) {
      SDL_RenderGeometry(device_.GetRenderer(), pixels, vertices_.data(),
                         static_cast<int>(vertices_.size()), indices_.data(),
                         static_cast<int>(indices_.size()));
    }
  }
  vertices_.clear();
  indices_.clear();
}

void Batch::SetClip(const Rect& area) {
  Flush();
  clip_ = area;
  if (!device_.IsOpen()) return;
  // The device takes an empty area for no clipping at all.
  const int left = Round(area.Left());
  const int low = Round(area.Bottom());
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
  layersInUse_ += 2;
  DrawOnLayer(shape, stencil);
  DrawOnLayer(content, [&] {
    draw();
    Flush();
    SDL_SetTextureBlendMode(shape, StencilBlend(inverted));
    SDL_RenderCopy(renderer, shape, nullptr, nullptr);
  });
  SDL_RenderCopy(renderer, content, nullptr, nullptr);
  layersInUse_ -= 2;
  stats_.drawCalls += 2;
}

SDL_Texture* Batch::GetLayer(std::size_t index) {
  if (!device_.IsOpen()) return nullptr;
  while (layers_.size() <= index) layers_.push_back(device_.MakeTarget(targetPixels_));
  return layers_[index].get();
}

void Batch::SwitchTarget(SDL_Texture* target) {
  Flush();
  SDL_SetRenderTarget(device_.GetRenderer(), target);
  SetClip(clip_);
}

void Batch::DrawOnLayer(SDL_Texture* layer, const std::function<void()>& draw) {
  SDL_Texture* previous = SDL_GetRenderTarget(device_.GetRenderer());
  SwitchTarget(layer);
  Clear(device_.GetRenderer(), kTransparent);
  draw();
  SwitchTarget(previous);
}

}  // namespace engine
