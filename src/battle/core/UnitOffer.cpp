/*
 * Starts from the fixed starting units and, for a player who owns more than that, picks a unit for
 * each position from those owned.
 */
#include "battle/core/UnitOffer.h"

#include "battle/GameDataManager.h"
#include "battle/setup/GuideBattleSetup.h"
#include "rules/GameTables.h"

namespace battle {
namespace {

std::vector<int> OwnedAt(const GameDataManager& battle, int position) {
  std::vector<int> unitIds;
  for (const auto& [unitId, unit] : battle.players.GetUnitData(*battle.room.playerId)) {
    const qz::SoldierStrongInfo* row = battle.tables().strong.GetSoldierStrongInfo(unitId);
    if (row && row->position == position) unitIds.push_back(unitId);
  }
  return unitIds;
}

}  // namespace

void RerollUnits(GameDataManager& battle) {
  if (battle.room.gameType != qz::GameType::NoNetwork) return;
  std::vector<int> offer(kStartingUnits.begin(), kStartingUnits.end());
  if (battle.players.GetUnitData(*battle.room.playerId).size() > offer.size()) {
    for (int position = 1; position <= qz::kUnitSlots; ++position) {
      const std::vector<int> owned = OwnedAt(battle, position);
      const int choices = static_cast<int>(owned.size());
      int& slot = offer[position - 1];
      if (choices > 0) {
        // The draw counts from 1: with three choices, a 2 takes owned[1]. A single choice uses up
        // no random number.
        slot = owned[choices > 1 ? battle.random(choices) - 1 : 0];
      } else {
        // With nothing owned for the position, the button keeps its unit, or gets the starting one
        // if it has none.
        slot = battle.seat.GetCampRole(position).value_or(slot);
      }
    }
  }
  battle.seat.SetCampRole(std::move(offer));
}

}  // namespace battle
