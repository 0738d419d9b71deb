/*
 * Files the server's turns as they arrive, in any order, and moves receivedUpTo_ over each
 * unbroken run, so that a missing turn holds back the later ones.
 */
#include "battle/core/TurnStore.h"

#include <algorithm>

#include "protocol/pb/BattleProto.pb.h"
#include "rules/Lookup.h"

namespace battle {

std::span<const qz::BattleCommand> TurnStore::File(const war::BattleResponse& turn) {
  const int id = turn.id();
  if (id <= receivedUpTo_ || !receivedAfterGap_.insert(id).second) return {};
  for (const war::ActionProto& action : turn.actionproto()) {
    if (auto command = qz::ParserAction(action)) vActions_[id].push_back(std::move(*command));
  }
  iServerLockStepTurnID_ = std::max(iServerLockStepTurnID_, id);
  CloseGaps();
  return GetActions(id);
}

void TurnStore::ReceiveUpTo(int turn) {
  receivedUpTo_ = std::max(receivedUpTo_, turn);
  iServerLockStepTurnID_ = std::max(iServerLockStepTurnID_, turn);
  CloseGaps();
}

void TurnStore::CloseGaps() {
  auto next = receivedAfterGap_.begin();
  // Turns already covered are dropped without lowering the mark: with {8, 11, 13} waiting and the
  // mark at 10, 8 goes, 11 raises the mark to 11, and 13 stays.
  while (next != receivedAfterGap_.end() && *next - 1 <= receivedUpTo_) {
    receivedUpTo_ = std::max(receivedUpTo_, *next);
    next = receivedAfterGap_.erase(next);
  }
}

std::span<const qz::BattleCommand> TurnStore::GetActions(int turn) const {
  const auto* commands = qz::FindIn(vActions_, turn);
  return commands ? std::span(*commands) : std::span<const qz::BattleCommand>{};
}

}  // namespace battle
