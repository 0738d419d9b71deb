// The button that opens the tech menu, with the lock that follows a purchase in a network battle.
#pragma once

#include "client/app/Prelude.h"
#include "engine/widget/Button.h"

namespace client {

class TechButton final : public Button {
 public:
  static constexpr int kLockSeconds = 20;

  TechButton();

  // Locks it, by the display's clock.
  void PlayCD();
};

}  // namespace client
