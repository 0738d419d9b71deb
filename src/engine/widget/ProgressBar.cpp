/*
 * Draws the part of a picture that a percentage stands for. Draw skips an empty bar, leaves a full
 * one to Sprite and otherwise picks DrawBar, which crops, or DrawPie, which builds triangles. Both
 * rely on its check that there is a picture.
 */
#include "engine/widget/ProgressBar.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace engine {
namespace {

constexpr double kFull = 100;

// Where a ray from the centre of the unit square leaves it, this share of a clockwise turn from
// twelve o'clock.
Vec2 RimPoint(double turn) {
  const double angle = turn * 2 * std::numbers::pi;
  const Vec2 ray{std::sin(angle), std::cos(angle)};
  // Dividing by twice the larger component puts that one at 0.5 from the centre. An eighth of a
  // turn gives equal components and so the corner (1, 1); a quarter gives (1, 0.5).
  return anchor::kCenter + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
}

}  // namespace

ProgressBar::ProgressBar(std::string_view picture, FillDirection direction)
    : Sprite(picture), direction_(direction) {}

ProgressBar& ProgressBar::SetPercent(double percent) {
  // NaN would pass through the clamp unchanged, so it is turned into 0 first.
  percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0, kFull);
  return *this;
}

ProgressBar& ProgressBar::SetDirection(FillDirection direction) {
  direction_ = direction;
  return *this;
}

void ProgressBar::Draw(Renderer& renderer, const Paint& paint) {
  if (!GetPicture() || percent_ == 0) return;
  if (percent_ == kFull) return Sprite::Draw(renderer, paint);
  if (direction_ == FillDirection::Clockwise || direction_ == FillDirection::CounterClockwise) {
    return DrawPie(renderer, paint);
  }
  DrawBar(renderer, paint);
}

void ProgressBar::DrawBar(Renderer& renderer, const Paint& paint) const {
  const double share = percent_ / kFull;
  // Only one edge moves: at 30 percent, Left shows 0.7 to 1 of the width and Right 0 to 0.3. The
  // picture is cropped, not squeezed.
  const Vec2 low{direction_ == FillDirection::Left ? 1 - share : 0,
                 direction_ == FillDirection::Down ? 1 - share : 0};
  const Vec2 high{direction_ == FillDirection::Right ? share : 1,
                  direction_ == FillDirection::Up ? share : 1};
  renderer.Crop(Rect::Between(GetSize().At(low), GetSize().At(high)),
                [&] { DrawInBox(renderer, *GetPicture(), paint); });
}

// A fan of triangles around the centre, an eighth of a turn each.
void ProgressBar::DrawPie(Renderer& renderer, const Paint& paint) const {
  constexpr int kSectors = 8;
  constexpr std::array kTriangle{0, 1, 2};
  const Picture& picture = *GetPicture();
  const double share = percent_ / kFull;
  const double sign = direction_ == FillDirection::Clockwise ? 1 : -1;
  const auto vertexAt = [&](Vec2 ratio) {
    const Vec2 point = picture.content.At(ratio);
    // The ratio refers to the picture's content, and dividing by the full size carries the point
    // over to a box of any size.
    const Vec2 inBox{point.x / picture.size.width, point.y / picture.size.height};
    return Vertex{GetSize().At(inBox), picture.UvAt(point)};
  };

  // Corners lie at odd eighths of a turn, so no triangle has to reach round one. At 30 percent the
  // loop runs for sectors 0, 1 and 2, the last cut to 0.25 to 0.3 of a turn.
  for (int sector = 0; sector < share * kSectors; ++sector) {
    const double from = static_cast<double>(sector) / kSectors;
    const double to = std::min(share, from + 1.0 / kSectors);
    const std::array vertices{vertexAt(anchor::kCenter), vertexAt(RimPoint(sign * from)),
                              vertexAt(RimPoint(sign * to))};
    renderer.DrawTriangles(picture.texture.get(), vertices, kTriangle, paint);
  }
}

}  // namespace engine
