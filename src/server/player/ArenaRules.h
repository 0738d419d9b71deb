// The stages of an arena run.
#pragma once

#include "rules/Constants.h"
#include "server/pb/PlayerRecord.pb.h"

namespace server {

inline constexpr int kArenaWinsToFinish = 12;
inline constexpr int kArenaLossesToFinish = 3;

inline bool HoldsTicket(const PlayerRecord& record) { return record.user().pay_arena() == 1; }

inline bool IsDrafting(const PlayerRecord& record) {
  return HoldsTicket(record) && record.arena().lineup_size() < qz::kUnitSlots;
}

inline bool MayFightInArena(const PlayerRecord& record) {
  return HoldsTicket(record) && !IsDrafting(record) && record.arena().win() < kArenaWinsToFinish &&
         record.arena().lost() < kArenaLossesToFinish;
}

}  // namespace server
