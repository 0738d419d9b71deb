/*
 * Holds one actor's skills in an active and a passive list, decides which active skill attacks
 * next and hands the actor's events to its passives. AddSkill fills the lists and Hook notes which
 * passive answers which event. The current skill, the normal skill and the hooks are raw pointers
 * to objects that the lists own, so they have to be reset whenever the lists are emptied.
 * SelectPriorSkill makes the choice that Attack later executes.
 */
#include "battle/skill/SkillManager.h"

#include <algorithm>

#include "battle/GameDataManager.h"
#include "battle/StateHasher.h"
#include "battle/actor/Actor.h"
#include "battle/skill/SkillKinds.h"
#include "battle/skill/kinds/HookPassives.h"
#include "rules/GameTables.h"
#include "rules/Log.h"

namespace battle {
namespace {

// The first match wins. If an id was added twice, the active list yields the later skill, as it
// inserts at the front, and the passive list the earlier one.
SkillBase* FindById(const std::vector<std::shared_ptr<SkillBase>>& skills, int id) {
  const auto found = std::ranges::find(skills, id, &SkillBase::GetID);
  return found == skills.end() ? nullptr : found->get();
}

// A failed cast leaves the hook as it was, so a passive of another kind does not unset it.
template <typename Kind>
void HookIfKind(SkillBase& passive, Kind*& hook) {
  if (auto* kind = dynamic_cast<Kind*>(&passive)) hook = kind;
}

}  // namespace

SkillBase* SkillManager::AddSkill(int id, const qz::SkillInfo* info) {
  // The id serves the table lookup and the warning; a row that is passed in decides the skill by
  // its own id and type.
  if (!info) info = pActor_.GetBattle().tables().skills.GetInfo(id);
  const std::shared_ptr<SkillBase> skill = info ? CreateSkill(pActor_, *info) : nullptr;
  if (!skill) {
    qz::LogWarning("skill {} has no usable row", id);
    return nullptr;
  }
  // Without this, a manager already at rest would go on skipping Update and the new skill would
  // never run.
  StayAwake();

  const qz::SkillType type = skill->GetType();
  if (type == qz::SkillType::Passive || type == qz::SkillType::BuffPassive) {
    vPassiveSkills_.push_back(skill);
    Hook(*skill);
  } else {
    if (type == qz::SkillType::Normal) pNormalSkill_ = skill.get();
    // Area skills land here too. The front position gives a later skill precedence in
    // SelectPriorSkill: after a normal skill and then 1057 are added, 1057 is asked first.
    vActiveSkills_.insert(vActiveSkills_.begin(), skill);
  }
  return skill.get();
}

// A later passive of a kind takes the place of an earlier one.
void SkillManager::Hook(SkillBase& passive) {
  HookIfKind(passive, hooks_.pGetHurtPassive);
  HookIfKind(passive, hooks_.pWillDeadPassive);
  HookIfKind(passive, hooks_.pDeadPassive);
  HookIfKind(passive, hooks_.pKillPassive);
}

void SkillManager::ClearSkills() {
  for (const auto& skill : vPassiveSkills_) skill->OnExit();
  for (const auto& skill : vActiveSkills_) skill->OnExit();
  // The raw pointers go before the lists that own their targets, but after the exits, which still
  // find everything in place.
  hooks_ = {};
  pCurSkill_ = pNormalSkill_ = nullptr;
  vPassiveSkills_.clear();
  vActiveSkills_.clear();
}

// The action must not add or drop skills, since that would invalidate the iterators of these
// loops.
template <typename Action>
void SkillManager::ForEachSkill(Action action) const {
  for (const auto& skill : vActiveSkills_) action(*skill);
  for (const auto& skill : vPassiveSkills_) action(*skill);
}

void SkillManager::OnEnter() {
  SelectPriorSkill();
  ForEachSkill([](SkillBase& skill) { skill.OnEnter(); });
}

void SkillManager::OnExit() {
  ForEachSkill([](SkillBase& skill) { skill.OnExit(); });
}

void SkillManager::Reset() {
  OnExit();
  OnEnter();
}

void SkillManager::Update(double dt) {
  if (bAtRest_) return;
  ForEachSkill([dt](SkillBase& skill) { skill.Update(dt); });
  // Overwrites a StayAwake made during the updates above, so a skill that still needs time must
  // report it through IsAtRest.
  bAtRest_ = AllAtRest();
}

bool SkillManager::AllAtRest() const {
  const auto atRest = [](const auto& skill) { return skill->IsAtRest(); };
  return std::ranges::all_of(vActiveSkills_, atRest) &&
         std::ranges::all_of(vPassiveSkills_, atRest);
}

// When no skill is triggered, the earlier choice stands. A lone active skill, once chosen, is not
// asked again, and a zombie keeps to its normal skill.
void SkillManager::SelectPriorSkill() {
  if (vActiveSkills_.size() <= 1 && pCurSkill_) return;
  if (pActor_.IsZombie()) {
    if (pNormalSkill_) pCurSkill_ = pNormalSkill_;
    return;
  }
  const auto triggered = std::ranges::find_if(vActiveSkills_, &SkillBase::IsTriggered);
  if (triggered != vActiveSkills_.end()) pCurSkill_ = triggered->get();
}

void SkillManager::Attack(std::function<void()> callback) {
  if (pCurSkill_ && pCurSkill_->IsCDOver()) {
    pCurSkill_->Execute(std::move(callback));
  } else if (callback) {
    // Also taken when no skill has been chosen yet, so that the caller is not left waiting.
    callback();
  }
}

SkillBase* SkillManager::GetSkill(int id) const { return FindById(vActiveSkills_, id); }

SkillBase* SkillManager::GetPassiveSkill(int id) const { return FindById(vPassiveSkills_, id); }

void SkillManager::OnGetHurt(Actor* attacker) {
  if (hooks_.pGetHurtPassive) hooks_.pGetHurtPassive->OnGetHurt(attacker);
}

bool SkillManager::OnWillDead(Actor*) {
  // Without such a passive nothing objects, and the death goes ahead.
  return !hooks_.pWillDeadPassive || hooks_.pWillDeadPassive->OnWillDead();
}

void SkillManager::OnDead(Actor*) {
  // Running executions are ended before the death passive acts.
  for (const auto& skill : vActiveSkills_) {
    if (skill->IsExecuting()) skill->ExecuteOver();
  }
  if (hooks_.pDeadPassive) hooks_.pDeadPassive->OnDead();
}

void SkillManager::OnKillEnemy(int victimTag) {
  if (hooks_.pKillPassive) hooks_.pKillPassive->OnKillEnemy(victimTag);
}

void SkillManager::Hash(StateHasher& hasher) const {
  // 0 stands for no current skill.
  hasher.Add(pCurSkill_ ? pCurSkill_->GetID() : 0);
  ForEachSkill([&](const SkillBase& skill) { skill.Hash(hasher); });
}

}  // namespace battle
