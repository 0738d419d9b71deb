/*
 * Reports the battle's start on the first update, before any frame runs, then spends display time
 * frame by frame; its turns never wait.
 */
#include "battle/driver/ReplayDriver.h"

#include <utility>

#include "battle/GameDataManager.h"

namespace battle {

void ReplayDriver::Advance(double dt) {
  if (!std::exchange(bStart_, true)) battle_.observer().OnBattleStart();
  iAccumilatedTime_ += dt;
  while (iAccumilatedTime_ > qz::FrameLength) {
    iAccumilatedTime_ -= qz::FrameLength;
    GameFrameTurn();
  }
}

bool ReplayDriver::NextTurn() {
  battle_.turns.StartNextTurn();
  return true;
}

}  // namespace battle
