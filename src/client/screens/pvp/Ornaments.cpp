#include "client/screens/pvp/Ornaments.h"

#include "client/ui/Toolkit.h"

namespace client {

void TurnSlowly(Node& glow) {
  constexpr double kSeconds = 0.2;
  constexpr double kDegrees = 15;
  glow.Run(Forever(RotateBy(kSeconds, kDegrees)));
}

Node& PointAt(Node& target, Vec2 ratio) {
  const Vec2 point{target.GetWidth() * ratio.x, target.GetHeight() * ratio.y};
  return qz::CreateUIEffect(target, qz::UIEffect("UI_shouzhi_01"),
                            {.pos = point, .ani = "animation_02", .loop = true});
}

}  // namespace client
