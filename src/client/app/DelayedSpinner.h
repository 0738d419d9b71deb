// Puts the waiting spinner up when an answer is slow to come; a quick one shows nothing.
#pragma once

#include "client/app/Prelude.h"
#include "rules/enums/InterfaceEnums.h"

namespace client {

class DelayedSpinner {
 public:
  static constexpr double kScreenDelay = 0.2;

  // Starts the wait anew. Destruction cancels it, but leaves a spinner that is already up.
  void Start(double delay = kScreenDelay, int zOrder = qz::ZORDER::Min);
  // Cancels the wait, and takes the spinner down if it is up.
  void Stop();

 private:
  Token timer_;
  bool shown_ = false;  // whether one of ours went up, so that Stop takes it down
};

}  // namespace client
