// The stages of an arena run.
#pragma once

#include "rules/Arena.h"
#include "rules/Constants.h"
#include "server/pb/PlayerRecord.pb.h"

namespace server {

// Together these three checks split an arena run: a ticket with a line-up short of kUnitSlots is
// drafting, a full one may fight until the run is over.
inline bool HoldsTicket(const PlayerRecord& record) { return record.user().pay_arena() == 1; }

inline bool IsDrafting(const PlayerRecord& record) {
  return HoldsTicket(record) && record.arena().lineup_size() < qz::kUnitSlots;
}

inline bool MayFightInArena(const PlayerRecord& record) {
  return HoldsTicket(record) && !IsDrafting(record) &&
         !qz::IsArenaRunOver(record.arena().win(), record.arena().lost());
}

}  // namespace server
