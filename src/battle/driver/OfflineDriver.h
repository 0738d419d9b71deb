// Runs a mission or a tutorial battle: at most one game frame per display frame, and no turn waits.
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
