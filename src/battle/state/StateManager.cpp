/*
 * Holds one object per state for the actor's whole life and routes frames, logic turns and events
 * to the current one. Each accepted change passes through Enter, which leaves the old state,
 * records the new one and enters it. Since the objects are reused, a state's fields survive from
 * one visit to the next unless it resets them.
 */
#include "battle/state/StateManager.h"

#include <algorithm>

#include "battle/StateHasher.h"
#include "battle/actor/Actor.h"
#include "battle/state/AttackState.h"
#include "battle/state/BeHitBackState.h"
#include "battle/state/BuildingAttackState.h"
#include "battle/state/BuildingIdleState.h"
#include "battle/state/DeadState.h"
#include "battle/state/IdleState.h"
#include "battle/state/MoveState.h"
#include "battle/state/MoveToHoleState.h"
#include "battle/state/PatrolState.h"
#include "battle/state/TrackState.h"
#include "battle/state/TrappedState.h"

namespace battle {
namespace {

constexpr std::size_t kHistoryLength = 32;

template <typename... States>
std::vector<std::unique_ptr<StateBase>> MakeSet(Actor& actor) {
  std::vector<std::unique_ptr<StateBase>> set;
  set.reserve(sizeof...(States));
  (set.push_back(std::make_unique<States>(actor)), ...);
  return set;
}

// The first two types are parameters because the first state in the set is the initial one:
// monsters begin with Move, other walkers with Idle.
template <typename First, typename Second>
auto MakeWalkerSet(Actor& actor) {
  return MakeSet<First, Second, TrackState, AttackState, DeadState, TrappedState, MoveToHoleState,
                 PatrolState, BeHitBackState>(actor);
}

auto MakeStates(Actor& actor) {
  switch (actor.GetType()) {
    case qz::ActorType::King:
    case qz::ActorType::Tower:
      return MakeSet<BuildingIdleState, BuildingAttackState, DeadState>(actor);
    case qz::ActorType::Monster:
      return MakeWalkerSet<MoveState, IdleState>(actor);
    default:
      return MakeWalkerSet<IdleState, MoveState>(actor);
  }
}

}  // namespace

StateManager::StateManager(Actor& actor) : states_(MakeStates(actor)) {}

std::vector<qz::StateType> StateManager::GetHistory() const { return vHistory_; }

bool StateManager::ChangeState(qz::StateType type) {
  // Death is final here; Reset gets out of it by calling Enter directly.
  if (IsIn(type) || IsIn(qz::StateType::Dead)) return false;
  const auto state = std::ranges::find(states_, type, &StateBase::GetType);
  if (state == states_.end()) return false;
  Enter(**state);
  return true;
}

void StateManager::Reset() {
  vHistory_.clear();
  Enter(*states_.front());
}

void StateManager::Enter(StateBase& state) {
  // OnExit runs while the old state is still the current one.
  if (pCurState_) pCurState_->OnExit();
  pCurState_ = &state;
  bCurUpdates_ = state.UpdatesEachFrame();
  // The 33rd entry pushes out the oldest.
  if (vHistory_.size() == kHistoryLength) vHistory_.erase(vHistory_.begin());
  vHistory_.push_back(state.GetType());
  // Comes last, so that a change of state made inside OnEnter finds this state current and
  // recorded.
  state.OnEnter();
}

// One that is taken away in the middle of an attack would keep its world fighting.
void StateManager::OnExit() { OnDead(); }

void StateManager::OnBeHitBack() {
  if (!IsIn(qz::StateType::Trapped)) ChangeState(qz::StateType::BeHitBack);
}

void StateManager::OnSpeedChange() {
  if (pCurState_) pCurState_->OnSpeedChange();
}

void StateManager::OnSkillsRebuilt() {
  if (pCurState_) pCurState_->OnSkillsRebuilt();
}

void StateManager::OnCharmEnded() {
  // Goes through all states, not just the current one: BuildingIdleState, for one, does not clear
  // its search flag in OnExit.
  for (const auto& state : states_) state->ForgetSearches();
}

void StateManager::Update(double dt) {
  // The flag is false until a state has been entered, so it also guards against the null pointer.
  if (bCurUpdates_) pCurState_->Update(dt);
}

// Has no such guard: a state must have been entered before the first logic turn.
void StateManager::UpdateLogic() { pCurState_->UpdateLogic(); }

void StateManager::Hash(StateHasher& hasher) const {
  if (pCurState_) pCurState_->Hash(hasher);
}

}  // namespace battle
