/*
 * Covers the start of a battle with a white panel and eight clouds, each run by its own timed
 * actions, and removes the whole layer when the clouds have parted.
 */
#include "client/battle/scene/EntryFlash.h"

#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr double kHoldSeconds = 0.2;
constexpr double kFadeSeconds = 0.3;
constexpr double kPartingSeconds = 1;
constexpr double kCloudScale = 5;

// As shares of the screen. Each cloud leaves on the line from the centre through its place.
struct Cloud {
  Vec2 place;
  double rotation = 0;
};
constexpr Cloud kClouds[] = {{{0.15, 0.85}},   {{0.5, 0.9}},   {{0.85, 0.85}}, {{0.2, 0.5}},
                             {{0.8, 0.5}, 30}, {{0.15, 0.15}}, {{0.5, 0.1}},   {{0.85, 0.15}}};
constexpr double kPartingFactor = 3.5;

}  // namespace

EntryFlash::EntryFlash(std::function<void()> onFaded) {
  // The callback comes after 0.2 + 0.3 = 0.5 seconds, while the clouds are still moving; the layer
  // itself lasts 1.2.
  Add<Panel>(GetSize(), kWhite)
      .Run(Sequence(Delay(kHoldSeconds), FadeOut(kFadeSeconds), Call(std::move(onFaded))));
  int number = 0;
  for (const auto& [share, rotation] : kClouds) {
    const Vec2 place = GetSize().At(share);
    const Vec2 way = (place - GetSize().Center()) * kPartingFactor;
    // Pictures are numbered from 1 in table order, so reordering kClouds changes which cloud goes
    // where.
    AddAt<Sprite>(place, fmt::format("Effect/{}.png", ++number))
        .SetScale(kCloudScale * qz::GetAutoScale())
        .SetRotation(rotation)
        .Run(Sequence(Delay(kHoldSeconds), Ease(MoveBy(kPartingSeconds, way), ease::SineIn)));
  }
  After(kHoldSeconds + kPartingSeconds, [this] { RemoveFromParent(); });
}

}  // namespace client
