// The skills of one actor: which attacks next, and which passive answers each event of its life.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace qz {
struct SkillInfo;
}

namespace battle {

class Actor;
class DeadPassive;
class GetHurtPassive;
class KillPassive;
class SkillBase;
class StateHasher;
class WillDeadPassive;

class SkillManager {
 public:
  explicit SkillManager(Actor& actor) : pActor_(actor) {}

  // Builds a skill from a copy of the row, or from the table's row; null when there is neither.
  // An active skill goes in front of those added before it. The skill is not entered.
  SkillBase* AddSkill(int id, const qz::SkillInfo* info = nullptr);
  // Leaves and drops every skill; a running execution ends without its callback.
  void ClearSkills();

  void OnEnter();
  void OnExit();
  void Reset();
  // Skipped while all skills are at rest.
  void Update(double dt);
  // A skill is no longer at rest: the next Update runs them all.
  void StayAwake() { bAtRest_ = false; }

  // Makes the first triggered active skill the current one.
  void SelectPriorSkill();
  // Null until a skill has been triggered.
  SkillBase* GetCurSkill() const { return pCurSkill_; }
  // Calls back when the current skill's action is over, or at once when it is cooling down.
  void Attack(std::function<void()> callback);

  SkillBase* GetSkill(int id) const;
  SkillBase* GetPassiveSkill(int id) const;

  void OnGetHurt(Actor* attacker);
  // False when a passive keeps the actor alive.
  bool OnWillDead(Actor* attacker);
  void OnDead(Actor* killer);
  void OnKillEnemy(int victimTag);

  void Hash(StateHasher& hasher) const;

 private:
  // Shared, because an effect in flight keeps its skill.
  using SkillList = std::vector<std::shared_ptr<SkillBase>>;

  struct Hooks {
    GetHurtPassive* pGetHurtPassive = nullptr;
    WillDeadPassive* pWillDeadPassive = nullptr;
    DeadPassive* pDeadPassive = nullptr;
    KillPassive* pKillPassive = nullptr;
  };

  void Hook(SkillBase& passive);
  bool AllAtRest() const;
  template <typename Action>
  void ForEachSkill(Action action) const;

  bool bAtRest_ = false;  // first, as every frame reads it
  SkillList vActiveSkills_;
  SkillList vPassiveSkills_;
  Actor& pActor_;
  SkillBase* pCurSkill_ = nullptr;
  SkillBase* pNormalSkill_ = nullptr;
  Hooks hooks_;
};

}  // namespace battle
