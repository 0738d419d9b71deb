/*
 * Counts one cool-down up and another down: the time since a monster's purchase is worked out from
 * turns on demand, while Update lets the common wait run down to zero and no further.
 */
#include "battle/core/Seat.h"

#include <algorithm>

#include "battle/core/TurnStore.h"
#include "rules/Constants.h"
#include "rules/Lookup.h"

namespace battle {
namespace {

constexpr double kNeverBought = 1000;

}  // namespace

std::optional<int> Seat::GetCampRole(int slot) const {
  const int* unitId = qz::AtPosition(vUnits_, slot);
  return unitId ? std::optional(*unitId) : std::nullopt;
}

double Seat::GetBuyMonsterCD(int monsterId) const {
  const int* turn = qz::FindIn(vBuyMonsterCD_, monsterId);
  // Bought in turn 40 and asked in turn 55, this gives 15 turn lengths.
  return turn ? (turns_.GetLockStepTurnID() - *turn) * qz::TurnLength : kNeverBought;
}

void Seat::SetBuyMonsterCD(int monsterId) {
  vBuyMonsterCD_[monsterId] = turns_.GetLockStepTurnID();
}

void Seat::Update(double dt) { iCommonBuyMonsterCD = std::max(iCommonBuyMonsterCD - dt, 0.0); }

}  // namespace battle
