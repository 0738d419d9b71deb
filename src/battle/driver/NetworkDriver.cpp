/*
 * Each update asks for missing turns, announces the start once the battle is close enough to the
 * server, then spends display time on frames. NextTurn starts a turn only when one is in hand, and
 * after running dry it holds until more than buffFrame_ turns are. The same buffFrame_ decides how
 * far behind the server the battle may fall before RunDueFrames adds extra frames.
 */
#include "battle/driver/NetworkDriver.h"

#include "battle/BattleLink.h"
#include "battle/GameDataManager.h"

namespace battle {
namespace {

constexpr int kMaxFramesPerUpdate = 20;
constexpr int kTurnsBehindForOverlay = 5;
constexpr int kTurnsBehindAtStart = 2;
constexpr int kStarvationsPerBufferTurn = 2;
// Turns without a starvation after which one is forgiven, and after which the buffer shrinks.
constexpr int kTurnsToForgive = 120;
constexpr int kTurnsToShrink = 240;
constexpr double kSecondsBetweenRequests = 3;

int TurnsBehind(const TurnStore& turns) {
  return turns.GetServerLockStepTurnID() - turns.GetLockStepTurnID();
}

}  // namespace

NetworkDriver::NetworkDriver(GameDataManager& battle)
    : FrameDriver(battle),
      beganBehind_(TurnsBehind(battle.turns) >= kTurnsBehindForOverlay),
      buffFrame_(battle.constants.FrameBuffer) {}

void NetworkDriver::OnReconnectRes(const war::ReconnectedResponse& reply) {
  battle_.OnHistory(reply);
  isLinkLost_ = false;
  // While a gap remains the timer runs on, so FillGap asks again once three seconds have passed
  // since the last request.
  if (!battle_.turns.HasGap()) sinceRequest_.reset();
}

double NetworkDriver::GetSyncProgress() const {
  const int announced = battle_.turns.GetServerLockStepTurnID();
  return announced > 0 ? static_cast<double>(battle_.turns.GetLockStepTurnID()) / announced : 0;
}

void NetworkDriver::Advance(double dt) {
  if (isLinkLost_) return;
  FillGap(dt);
  StartIfCaughtUp();
  iAccumilatedTime_ += dt;
  RunDueFrames();
}

void NetworkDriver::StartIfCaughtUp() {
  if (bStart_ || battle_.turns.GetLockStepTurnID() == 0) return;
  if (TurnsBehind(battle_.turns) > kTurnsBehindAtStart) return;
  bStart_ = true;
  battle_.observer().OnBattleStart();
}

// A frame's time is spent even when its turn may not start, so that waiting builds no backlog.
// Catching up spends none.
void NetworkDriver::RunDueFrames() {
  // Due and catch-up frames share this count; time left when it reaches the cap stays in
  // iAccumilatedTime_ for the next update.
  int frames = 0;
  while (iAccumilatedTime_ >= qz::FrameLength && frames < kMaxFramesPerUpdate) {
    iAccumilatedTime_ -= qz::FrameLength;
    GameFrameTurn();
    ++frames;
    if (!IsBehind()) battle_.seat.bIsChasingFrame = false;
    for (; IsBehind() && frames < kMaxFramesPerUpdate; ++frames) {
      GameFrameTurn();
      battle_.seat.bIsChasingFrame = true;
    }
  }
}

// With a buffer of 2, a lag of 3 turns is tolerated and 4 starts the chase.
bool NetworkDriver::IsBehind() const { return TurnsBehind(battle_.turns) > buffFrame_ + 1; }

bool NetworkDriver::NextTurn() {
  TurnStore& turns = battle_.turns;
  const int turnsInHand = turns.GetLastReceivedTurnID() - turns.GetLockStepTurnID();
  if (bWaitingBuff_) {
    // The wait, in which every battle also begins, ends with buffFrame_ + 1 turns in hand: with a
    // buffer of 2, at the third.
    if (turnsInHand <= buffFrame_) return false;
    bWaitingBuff_ = false;
    battle_.observer().OnWaitingForTurns(false);
    turns.StartNextTurn();
    return true;
  }
  if (turnsInHand <= 0) {
    Starve();
    return false;
  }
  turns.StartNextTurn();
  ShrinkBuffer();
  return true;
}

void NetworkDriver::Starve() {
  bWaitingBuff_ = true;
  battle_.observer().OnWaitingForTurns(true);
  lastWaitingTurnId_ = battle_.turns.GetLockStepTurnID();
  if (++waitingBuffCount_ == kStarvationsPerBufferTurn) {
    ++buffFrame_;
    waitingBuffCount_ = 0;
  }
}

// With one starvation counted, the 121st turn after it clears the count. From the 241st on, each
// turn takes one off the buffer, down to the configured size.
void NetworkDriver::ShrinkBuffer() {
  const int smoothTurns = battle_.turns.GetLockStepTurnID() - lastWaitingTurnId_;
  if (smoothTurns <= kTurnsToForgive) return;
  if (waitingBuffCount_ > 0) {
    --waitingBuffCount_;
  } else if (smoothTurns > kTurnsToShrink && buffFrame_ > battle_.constants.FrameBuffer) {
    --buffFrame_;
  }
}

// Turns go missing when the link is lost during loading, or when they come before the battle is
// there to file them.
void NetworkDriver::FillGap(double dt) {
  if (!battle_.turns.HasGap()) return;
  if (sinceRequest_) *sinceRequest_ += dt;
  if (!sinceRequest_ || *sinceRequest_ >= kSecondsBetweenRequests) RequestMissedTurns();
}

void NetworkDriver::RequestMissedTurns() {
  sinceRequest_ = 0;
  battle_.link().SendGameReconnect();
}

}  // namespace battle
