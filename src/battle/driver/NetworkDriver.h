// Runs a battle against the server's turns. It stays a small buffer behind them, which grows on an
// uneven link; it waits when they are late, hurries when it is behind, and fetches what it missed.
#pragma once

#include <optional>

#include "battle/driver/FrameDriver.h"

namespace war {
class ReconnectedResponse;
}

namespace battle {

class NetworkDriver final : public FrameDriver {
 public:
  explicit NetworkDriver(GameDataManager& battle);

  // Nothing runs from a lost link until the missed turns have arrived.
  void OnLostConnect() { isLinkLost_ = true; }
  // The link is back: asks for the missed turns.
  void OnJoinGame() { RequestMissedTurns(); }
  void OnReconnectRes(const war::ReconnectedResponse& reply);
  bool IsLinkLost() const { return isLinkLost_; }

  // The observer hears of both: OnBattleStart and OnWaitingForTurns.
  bool IsStarted() const { return bStart_; }
  // Whether it began so far behind that the catch-up overlay shows until the start.
  bool NeedsSyncOverlay() const { return beganBehind_ && !bStart_; }
  // 0 to 1.
  double GetSyncProgress() const;
  // In turns.
  int GetBuffer() const { return buffFrame_; }

 private:
  void Advance(double dt) override;
  bool NextTurn() override;

  void StartIfCaughtUp();
  void RunDueFrames();
  bool IsBehind() const;
  void Starve();
  void ShrinkBuffer();
  void FillGap(double dt);
  void RequestMissedTurns();

  const bool beganBehind_;
  bool bStart_ = false;
  bool isLinkLost_ = false;
  bool bWaitingBuff_ = true;
  int buffFrame_;
  int lastWaitingTurnId_ = 0;
  int waitingBuffCount_ = 0;
  std::optional<double> sinceRequest_;  // seconds for which a request has gone unanswered
};

}  // namespace battle
