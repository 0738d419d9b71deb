// The requests for screens that carry a battle's data (see client/app/Screens.h).
#pragma once

#include "battle/setup/LoadingParams.h"

namespace client::screen {

// The battle loader, for RunScene.
struct Battle {
  battle::LoadingParams params;
};

}  // namespace client::screen
