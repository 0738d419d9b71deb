// After a return from the background, keeps input off until a heartbeat shows the link to be alive.
#pragma once

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace client {

class ForegroundCheck final : public Node {
 private:
  void onEnter() override;
  void onExit() override { Finish(); }
  void Start();
  void Finish();

  Token heartbeat_;  // held while the check runs
};

}  // namespace client
