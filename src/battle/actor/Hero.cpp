/*
 * Raises a hero through its levels and fills its skill slots from its own data. InitSkill starts
 * afresh with the normal and halo skills, and LevelUp adds the passive and the active one when
 * their levels are reached. A missing row or a hero at the top level ends LevelUp before anything
 * is charged or changed.
 */
#include "battle/actor/Hero.h"

#include "battle/GameDataManager.h"
#include "battle/skill/SkillBase.h"
#include "battle/skill/SkillManager.h"
#include "rules/GameTables.h"
#include "rules/Log.h"

namespace battle {

void Hero::LevelUp(int /*branch*/) {
  const qz::HeroLevelInfo* row = GetBattle().tables().actors.GetHeroLevelInfo(GetID());
  if (!row || GetLevel() >= kMaxLevel) return qz::LogDebug("Hero:LevelUp can't get level up");

  GainLevel(row->cost);
  AddToBase(qz::Property::HP, row->hp);
  AddToBase(qz::Property::Def, row->def);
  AddToBase(qz::Property::Atk, row->attack);
  // Comes after the gain in hit points, so that the hero is healed to the new maximum.
  SetCurHp(GetMaxHp());
  if (GetLevel() == kPassiveSkillLevel) Learn(Slot::Passive);
  if (GetLevel() == kMaxLevel) Learn(Slot::Active);
  ShowLevelUpMark();
}

void Hero::BeSold() {
  Troop::BeSold();
  if (IsLocalPlayers()) GetBattle().observer().OnSellHero();
}

void Hero::InitSkill() {
  GetSkillManager().ClearSkills();
  AddSkill(Slot::Normal);
  AddSkill(Slot::Halo);
}

SkillBase* Hero::AddSkill(Slot slot) {
  const int* id = qz::AtPosition(GetData().skill, qz::ToInt(slot));
  // A missing or zero id leaves the slot empty, and Learn then has nothing to start.
  if (!id || *id == 0) return nullptr;
  const qz::SkillData* owned = qz::FindIn(GetData().skillData, *id);
  return GetSkillManager().AddSkill(*id, owned ? &owned->skillInfo : nullptr);
}

// Off the map, the skill starts with the others when the hero comes back.
void Hero::Learn(Slot slot) {
  SkillBase* skill = AddSkill(slot);
  if (skill && IsInScene()) skill->OnEnter();
}

}  // namespace battle
