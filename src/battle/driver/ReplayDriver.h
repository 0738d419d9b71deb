// Runs a recorded battle: every frame that is due, however many.
#pragma once

#include "battle/driver/FrameDriver.h"

namespace battle {

class ReplayDriver final : public FrameDriver {
 public:
  using FrameDriver::FrameDriver;

 private:
  void Advance(double dt) override;
  bool NextTurn() override;

  bool bStart_ = false;
};

}  // namespace battle
