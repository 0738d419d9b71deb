/*
 * Keeps a glow turning without end, and lays a looping finger on a node, following it by comparing
 * its world box on every frame.
 */
#include "client/screens/pvp/Ornaments.h"

#include "client/ui/Toolkit.h"

namespace client {

void TurnSlowly(Node& glow) {
  constexpr double kSeconds = 0.2;
  constexpr double kDegrees = 15;
  // At 15 degrees per 0.2 s, a full turn takes 4.8 s.
  glow.Run(Forever(RotateBy(kSeconds, kDegrees)));
}

Node& PointAt(Node& target) {
  auto& hand = qz::CreateUIEffect(target, qz::UIEffect("UI_shouzhi_01"),
                                  {.ani = "animation_02", .loop = true});
  // Laid again as the screen opens or changes its shape.
  qz::LayHand(hand, qz::GetDrawnBox(target));
  hand.EveryFrame([&hand, &target, laidOn = target.GetWorldBox()](double /*seconds*/) mutable {
    if (const Rect box = target.GetWorldBox(); box != std::exchange(laidOn, box)) {
      qz::LayHand(hand, qz::GetDrawnBox(target));
    }
  });
  return hand;
}

}  // namespace client
