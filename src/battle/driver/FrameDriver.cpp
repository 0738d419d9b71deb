/*
 * Claims a turn and begins it before its first frame; a refused turn leaves the frame count at 0,
 * so the next call asks for the same turn again.
 */
#include "battle/driver/FrameDriver.h"

#include <algorithm>

#include "battle/GameDataManager.h"

namespace battle {

void FrameDriver::Update(double dt) {
  if (!battle_.IsGameOver()) Advance(dt);
}

bool FrameDriver::GameFrameTurn() {
  if (battle_.IsGameOver()) return false;
  if (iGameFrame_ == 0) {
    if (!NextTurn()) return false;
    battle_.BeginTurn();
  }
  battle_.RunFrame();
  iGameFrame_ = (iGameFrame_ + 1) % qz::GameFramesPerLocksetpTurn;
  return true;
}

double FrameDriver::GetFrameFraction() const {
  return std::clamp(iAccumilatedTime_ / qz::FrameLength, 0.0, 1.0);
}

}  // namespace battle
