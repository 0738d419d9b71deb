// A waiting screen that queues for opponents with StartMatch, and leaves the queue with
// CancelMatch.
#pragma once

#include "client/screens/pvp/match/MatchLayer.h"

namespace client {

// The StartMatch state which tells a team that its leader has started; elsewhere it is an error.
inline constexpr int kLeaderStarted = 2;

class QueueLayer : public MatchLayer {
 protected:
  using MatchLayer::MatchLayer;

  void onEnter() override;
  void onExit() override;

  // The count that the request's signature covers.
  virtual int GetSignedCount() const = 0;
  virtual bool KeepsWaiting(int state) const;
  // Whether it is too late to leave the queue.
  virtual bool IsCommitted() const { return IsMatched(); }
  virtual void LockCancelButton();
  virtual void OnLostConnect();

  void SendMatchReq();
  // For a player whom somebody else has queued.
  void SetMatching() { bMatching_ = true; }

 private:
  void OnCancelBtnPressed() override;
  void OnBackground() override;
  void StartMatchRes(const war::StartMatchResponse& reply);
  void SendCancelMatchReq();
  void CancelMatchRes(const war::FinishMatchResponse& reply);
  void TellCancelTooLate();

  bool bMatching_ = false;
};

}  // namespace client
