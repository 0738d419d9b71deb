/*
 * Starts the fight at the building's own position on entry and stops it on exit.
 */
#include "battle/state/BuildingAttackState.h"

#include "battle/actor/Actor.h"
#include "battle/core/FightState.h"

namespace battle {

void BuildingAttackState::OnEnter() { JoinFight(actor().GetPosition()); }

void BuildingAttackState::OnExit() { GetFight().StopFighting(); }

}  // namespace battle
