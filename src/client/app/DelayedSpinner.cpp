#include "client/app/DelayedSpinner.h"

#include "client/app/Events.h"
#include "client/app/Prompts.h"
#include "client/app/Services.h"

namespace client {

void DelayedSpinner::Start(double delay, int zOrder) {
  timer_ = qz::performWithDelayGlobal(
      [this, zOrder] {
        // Ours may have been taken down by another's STOP_WAITING; another's may be up instead.
        if (Prompts::GetInstance().ShowWaiting(zOrder)) shown_ = true;
      },
      delay);
}

void DelayedSpinner::Stop() {
  timer_.Cancel();
  if (std::exchange(shown_, false)) qz::dispatchEvent(qz::STOP_WAITING{});
}

}  // namespace client
