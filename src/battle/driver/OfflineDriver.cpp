#include "battle/driver/OfflineDriver.h"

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
    iAccumilatedTime_ -= qz::FrameLength;
    GameFrameTurn();
  }
}

bool OfflineDriver::NextTurn() {
  TurnStore& turns = battle_.turns;
  if (turns.GetServerLockStepTurnID() > turns.GetLockStepTurnID()) turns.StartNextTurn();
  return true;
}

}  // namespace battle
