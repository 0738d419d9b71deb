#include "client/screens/pvp/Ornaments.h"

#include "client/ui/Toolkit.h"

namespace client {

void TurnSlowly(Node& glow) {
  constexpr double kSeconds = 0.2;
  constexpr double kDegrees = 15;
  glow.Run(Forever(RotateBy(kSeconds, kDegrees)));
}

Node& PointAt(Node& target) {
  return qz::CreateUIEffect(target, qz::UIEffect("UI_shouzhi_01"),
                            {.ani = "animation_02", .loop = true});
}

}  // namespace client
