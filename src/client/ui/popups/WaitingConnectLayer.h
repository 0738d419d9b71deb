// Blocks the screen while the link retries a failed connect, and counts the attempts left.
#pragma once

#include "client/app/Prelude.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

namespace client {

class WaitingConnectLayer final : public Layer {
 public:
  explicit WaitingConnectLayer(int attempt);

  void UpdateData(int attempt);

 private:
  Label* progressLabel_;
};

}  // namespace client
