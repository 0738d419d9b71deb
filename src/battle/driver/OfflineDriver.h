// Runs a mission or a tutorial battle: at most one game frame per display frame, and no turn waits.
// On a slow display the battle runs slower than real time, and it never makes the time up later:
// the display time beyond the one frame that is due is dropped, so a stall, a slow stretch under a
// dimmed screen or a resize is followed by the battle's normal pace, not by a spurt.
#pragma once

#include "battle/driver/FrameDriver.h"

namespace battle {

class OfflineDriver final : public FrameDriver {
 public:
  using FrameDriver::FrameDriver;

 private:
  void Advance(double dt) override;
  bool NextTurn() override;

  double timeInterval_ = 0;  // display time since the last tick of its own turn clock
};

}  // namespace battle
