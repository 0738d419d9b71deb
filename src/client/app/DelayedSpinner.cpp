#include "client/app/DelayedSpinner.h"

#include "client/app/Events.h"
#include "client/app/Prompts.h"
#include "client/app/Services.h"

namespace client {

void DelayedSpinner::Start(double delay, int zOrder) {
  timer_ = qz::performWithDelayGlobal(
      [this, zOrder] {
        if (!std::exchange(shown_, true)) Prompts::GetInstance().ShowWaiting(zOrder);
      },
      delay);
}

void DelayedSpinner::Stop() {
  timer_.Cancel();
  if (std::exchange(shown_, false)) qz::dispatchEvent(qz::STOP_WAITING{});
}

}  // namespace client
