#include "battle/driver/OfflineDriver.h"

#include <algorithm>

#include "battle/GameDataManager.h"

namespace battle {

void OfflineDriver::Advance(double dt) {
  timeInterval_ += dt;
  if (timeInterval_ >= qz::TurnLength) {
    timeInterval_ = 0;
    battle_.turns.AnnounceEmptyTurn();
  }
  iAccumilatedTime_ += dt;
  if (iAccumilatedTime_ >= qz::FrameLength) {
    // At most one frame's time is carried on, so a slow display frame is followed by one more
    // frame at most; the rest of the time the battle could not use is never made up.
    iAccumilatedTime_ = std::min(iAccumilatedTime_ - qz::FrameLength, qz::FrameLength);
    GameFrameTurn();
  }
}

bool OfflineDriver::NextTurn() {
  TurnStore& turns = battle_.turns;
  if (turns.GetServerLockStepTurnID() > turns.GetLockStepTurnID()) turns.StartNextTurn();
  return true;
}

}  // namespace battle
