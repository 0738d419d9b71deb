// The state of a network battle that has run out of turns: input is off at once, and a toast warns
// when the wait lasts. Most stalls are over in a blink, so nothing else shows.
#pragma once

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace client {

class WaitingBuffLayer final : public Node {
 public:
  WaitingBuffLayer() { SetWaiting(false); }

  void SetWaiting(bool waiting);
};

}  // namespace client
