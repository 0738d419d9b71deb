// The numbered turns that the server has sent, and how far this client has played them.
#pragma once

#include <map>
#include <set>
#include <span>
#include <vector>

#include "rules/BattleCommand.h"

namespace war {
class BattleResponse;
}

namespace battle {

class TurnStore {
 public:
  // Returns the turn's commands; none if it was filed before, and then it stays as it is.
  std::span<const qz::BattleCommand> File(const war::BattleResponse& turn);
  // Every turn up to this one has arrived; those that were not filed are empty.
  void ReceiveUpTo(int turn);

  std::span<const qz::BattleCommand> GetActions(int turn) const;

  // The last turn started here.
  int GetLockStepTurnID() const { return iLockStepTurnID_; }
  // The newest turn announced.
  int GetServerLockStepTurnID() const { return iServerLockStepTurnID_; }
  // Every turn up to this one has arrived. Later ones must not start.
  int GetLastReceivedTurnID() const { return receivedUpTo_; }
  bool HasGap() const { return receivedUpTo_ < iServerLockStepTurnID_; }

  void StartNextTurn() { ++iLockStepTurnID_; }
  // The clock of an offline battle stands in for the server.
  void AnnounceEmptyTurn() { receivedUpTo_ = ++iServerLockStepTurnID_; }

 private:
  void CloseGaps();

  std::map<int, std::vector<qz::BattleCommand>> vActions_;  // without the empty turns
  std::set<int> receivedAfterGap_;
  int receivedUpTo_ = 0;
  int iLockStepTurnID_ = 0;
  int iServerLockStepTurnID_ = 0;
};

}  // namespace battle
