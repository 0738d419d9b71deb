#include "client/screens/pvp/Ornaments.h"

#include "engine/action/Actions.h"

namespace client {

void TurnSlowly(Node& glow) {
  constexpr double kSeconds = 0.2;
  constexpr double kDegrees = 15;
  glow.Run(Forever(RotateBy(kSeconds, kDegrees)));
}

}  // namespace client
