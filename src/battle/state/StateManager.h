// An actor's behaviour: the states of its kind, and the one it is in.
#pragma once

#include <memory>
#include <vector>

#include "battle/state/StateBase.h"

namespace battle {

class StateManager {
 public:
  explicit StateManager(Actor& actor);

  // Null until the actor has entered the map.
  StateBase* GetCurState() const { return pCurState_; }
  bool IsIn(qz::StateType type) const { return pCurState_ && pCurState_->GetType() == type; }
  // The latest states entered, oldest first.
  std::vector<qz::StateType> GetHistory() const;

  // Refused for a state that the kind lacks, for the current one, and for a dead actor.
  bool ChangeState(qz::StateType type);
  // Enters the first state afresh, even from death.
  void Reset();

  void OnEnter() { ChangeState(states_.front()->GetType()); }
  // The actor leaves the map: it stops fighting, and waits as dead for Reset.
  void OnExit();
  void OnDead() { ChangeState(qz::StateType::Dead); }
  void OnTrapped() { ChangeState(qz::StateType::Trapped); }
  void OnBeHitBack();
  void OnSpeedChange();
  void OnSkillsRebuilt();
  // A charm has ended: every state asks afresh at its next decision.
  void OnCharmEnded();

  void Update(double dt);
  void UpdateLogic();

  void Hash(StateHasher& hasher) const;

 private:
  void Enter(StateBase& state);

  // First, as every frame reads them.
  StateBase* pCurState_ = nullptr;
  bool bCurUpdates_ = false;  // whether the current state's Update does anything
  std::vector<std::unique_ptr<StateBase>> states_;  // the first is the initial one
  std::vector<qz::StateType> vHistory_;
};

}  // namespace battle
