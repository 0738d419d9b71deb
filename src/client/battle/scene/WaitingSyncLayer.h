// Keeps all touches from a network battle until it has caught up with its server.
#pragma once

#include "client/app/Prelude.h"
#include "engine/scene/Scene.h"

namespace client {

class WaitingSyncLayer final : public Layer {
 public:
  // With `shown`, it also covers the battle with a picture and a percentage.
  explicit WaitingSyncLayer(bool shown);

  // 0 to 1.
  void UpdateProgress(double fraction);
};

}  // namespace client
