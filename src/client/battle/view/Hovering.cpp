/*
 * Keeps a figure bobbing above a pulsing shadow until Drop lets it fall. The constructor starts an
 * endless action on each of the two, equal in length so that they stay in step; Drop ends both.
 * The jets hang from the figure and so move with it.
 */
#include "client/battle/view/Hovering.h"

#include "engine/Engine.h"
#include "engine/animation/SkeletonUnit.h"

namespace client {
namespace {

constexpr double kFlyHeight = 30;
constexpr double kBob = 5;
constexpr double kQuarterBobSeconds = 0.5;
constexpr Vec2 kJetPlace{35, 5};
constexpr double kJetTilt = 20;
constexpr double kShadowScale = 1.5;
constexpr double kShadowPulse = 0.2;
constexpr Vec2 kWreckPlace{0, -5};
constexpr double kFallSeconds = 0.2;

}  // namespace

Hovering::Hovering(Owned<Node> figure)
    : figure_(AddChild(std::move(figure))),
      jets_(figure_.AddChild(Make<Node>(), -1)),
      shadow_(AddChild(Make<Sprite>("Effect/shadow.png"), -1)) {
  for (const int side : {1, -1}) {
    jets_.AddAt<SkeletonUnit>({side * kJetPlace.x, kJetPlace.y}, "Spine/skill/EFT_penshe_01")
        .PlayAni("animation", true)
        .SetRotation(-side * kJetTilt);
  }
  // The moves are relative and add up to zero (+5, -10, +5), so each round of 2 seconds ends at
  // the height where it began.
  figure_.SetY(kFlyHeight)
      .Run(Forever(Sequence(MoveBy(kQuarterBobSeconds, {0, kBob}),
                            MoveBy(2 * kQuarterBobSeconds, {0, -2 * kBob}),
                            MoveBy(kQuarterBobSeconds, {0, kBob}))));
  // The shadow shrinks to 1.3 while the figure rises and grows to 1.7 while it sinks.
  shadow_.SetScale(kShadowScale)
      .Run(Forever(Sequence(ScaleTo(kQuarterBobSeconds, kShadowScale - kShadowPulse),
                            ScaleTo(2 * kQuarterBobSeconds, kShadowScale + kShadowPulse),
                            ScaleTo(kQuarterBobSeconds, kShadowScale))));
}

void Hovering::Drop() {
  jets_.RemoveAllChildren();
  // The endless bob would otherwise go on moving the figure during and after the fall.
  figure_.StopAllActions();
  figure_.Run(MoveTo(kFallSeconds, kWreckPlace));
  shadow_.StopAllActions();
  shadow_.SetScale(kShadowScale + kShadowPulse);
}

}  // namespace client
