/*
 * Gives back on exit the tile that it took on entry.
 */
#include "battle/state/TrappedState.h"

#include "battle/actor/Actor.h"

namespace battle {

void TrappedState::OnExit() { actor().ReleaseTile(); }

void TrappedState::Update(double /*dt*/) {
  if (!actor().IsTrapped()) ChangeToState(qz::StateType::Idle);
}

}  // namespace battle
