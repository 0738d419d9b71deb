/*
 * Adds up the time since entry and derives first the opacity and then the removal mark from it.
 */
#include "battle/state/DeadState.h"

#include "battle/StateHasher.h"
#include "battle/actor/Actor.h"

namespace battle {
namespace {

constexpr double DELAY_TIME = 5;
constexpr double FADE_TIME = 0.3;
constexpr double REMOVE_TIME = DELAY_TIME + FADE_TIME;

}  // namespace

void DeadState::OnEnter() {
  fStartTime_ = 0;
  actor().PlayAnimation(Clip::kDead, false);
  actor().SetEnemy(nullptr);
  // The body stays visible for over five seconds, but its tile is free from now on.
  actor().ReleaseTile();
}

void DeadState::Update(double dt) {
  if (actor().IsRemove()) return;
  fStartTime_ += dt;
  if (fStartTime_ > REMOVE_TIME) {
    actor().SetRemove(true);
  } else if (fStartTime_ > DELAY_TIME) {
    // At 5.15 seconds, 0.15 / 0.3 gives half of kOpaque.
    actor().SetOpacity((REMOVE_TIME - fStartTime_) / FADE_TIME * kOpaque);
  }
}

void DeadState::Hash(StateHasher& hasher) const {
  StateBase::Hash(hasher);
  hasher.Add(fStartTime_);
}

}  // namespace battle
