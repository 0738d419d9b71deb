// The player's heroes, hero skills and units. A look-up gives null for what is not owned.
#pragma once

#include <map>

#include "client/player/Subscriptions.h"
#include "rules/Lookup.h"
#include "rules/tables/HeroData.h"
#include "rules/tables/SkillInfo.h"

namespace client {

struct UnitData {
  int role_id = 0;
  int level = 1;
  int exp = 0;
  int num = 0;  // how often the player has built it
};

class Army {
 public:
  Army();

  // By record id.
  const qz::HeroData* GetHeroData(int id) const { return qz::FindIn(heroes_, id); }
  const std::map<int, qz::HeroData>& GetHeroData() const { return heroes_; }
  const qz::SkillData* GetSkillData(int id) const { return qz::FindIn(skills_, id); }
  const qz::SkillLibrary& GetSkillData() const { return skills_; }
  // By the id of the table's row.
  const qz::HeroData* FindHero(int hid) const;
  const qz::SkillData* FindSkill(int skillId) const;

  bool HaveIdleSkill(qz::HeroSkillType type) const;
  // Puts a skill into a hero's slot and frees the one it held; skill 0 empties the slot.
  void EquipSkill(int heroRecordId, qz::HeroSkillType slot, int skillRecordId);

  const UnitData* GetUnitData(int unitId) const { return qz::FindIn(units_, unitId); }
  const std::map<int, UnitData>& GetUnitData() const { return units_; }
  void AddUnitList(const UnitData& unit) { units_[unit.role_id] = unit; }
  void UpgradeUnit(int unitId, int addExp);

 protected:
  void Reset();

 private:
  void OnGetHeroList(const war::GetHerosResponse& push);
  void OnGetSkills(const war::GetSkillsResponse& push);
  void OnGetUnitList(const war::SelRoleProtosResponse& push);
  void HeroEvoRes(const war::UpgradeHeroStarResponse& reply,
                  const war::UpgradeHeroStarRequest* sent);
  void SkillEvoRes(const war::UpgradeSkillResponse& reply, const war::UpgradeSkillRequest* sent);

  std::map<int, qz::HeroData> heroes_;
  qz::SkillLibrary skills_;
  std::map<int, UnitData> units_;
  Subscriptions handlers_;
};

}  // namespace client
