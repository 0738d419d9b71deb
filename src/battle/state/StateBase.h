// One way in which an actor behaves. Update runs in every frame, UpdateLogic only in its turn.
#pragma once

#include <optional>

#include "rules/Point.h"
#include "rules/enums/BattleEnums.h"

namespace battle {

class Actor;
class FightState;
class StateHasher;

class StateBase {
 public:
  StateBase(Actor& actor, qz::StateType type) : actor_(actor), eType_(type) {}
  virtual ~StateBase() = default;

  qz::StateType GetType() const { return eType_; }

  virtual void OnEnter() {}
  virtual void OnExit() { bFindingEnemy_ = false; }
  virtual void Update(double /*dt*/) {}
  // False for a state whose Update does nothing, so that its manager skips it in every frame. A
  // kind that gives it an Update says true again.
  virtual bool UpdatesEachFrame() const { return true; }
  virtual void UpdateLogic() {}
  virtual void OnSpeedChange() {}
  // The actor's skills were replaced: whatever one of them was doing will never report back.
  virtual void OnSkillsRebuilt() {}
  // The actor's side changed back: what it asked for as the other side will never be answered.
  virtual void ForgetSearches() { bFindingEnemy_ = false; }

  virtual void Hash(StateHasher& hasher) const;

 protected:
  Actor& actor() const { return actor_; }
  void ChangeToState(qz::StateType type);
  void DropEnemyAndChangeTo(qz::StateType type);
  void StandOnTile();

  // Of the actor's world, and where its group fights there.
  FightState& GetFight() const;
  std::optional<qz::Point> GetFightPos() const;

  // The target, if it is alive.
  Actor* GetLiveEnemy() const;
  // Asks for the nearest opponent, unless that is pending. The answer comes to this state even if
  // the actor has left it by then.
  void FindEnemy();
  bool IsFindingEnemy() const { return bFindingEnemy_; }
  virtual void OnEnemyFound(Actor* enemy);

  // Attacks a target that is in range from a tile of its own, or else looks for such a spot.
  void Engage(const Actor& enemy);
  void EngageOrFindEnemy();

 private:
  Actor& actor_;
  const qz::StateType eType_;
  bool bFindingEnemy_ = false;
};

}  // namespace battle
