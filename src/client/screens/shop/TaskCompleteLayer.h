// The flourish of a finished task. It plays once, and removes itself.
#pragma once

#include "client/app/Prelude.h"
#include "engine/scene/Scene.h"

namespace client {

class TaskCompleteLayer final : public Layer {
 public:
  TaskCompleteLayer();
};

}  // namespace client
