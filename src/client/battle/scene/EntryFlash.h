// Opens a battle: a white screen that fades, and clouds that part. It removes itself.
#pragma once

#include <functional>

#include "client/app/Prelude.h"
#include "engine/scene/Scene.h"

namespace client {

class EntryFlash final : public Layer {
 public:
  explicit EntryFlash(std::function<void()> onFaded);
};

}  // namespace client
