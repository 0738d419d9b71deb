// The skill tables, and hero skills at their star. An unknown id gives null, or nothing.
#pragma once

#include <optional>

#include "rules/Lookup.h"
#include "rules/tables/SkillInfo.h"

namespace war {
class SkillProto;
}

namespace qz {

class LanguageManager;
class TableSource;

enum class SkillFilter { Any, Active, Passive };

class SkillInfoManager {
 public:
  SkillInfoManager(TableSource& source, const LanguageManager& texts);

  const SkillInfo* GetInfo(int id) const { return FindIn(skills_, id); }
  const std::map<int, SkillInfo>& GetInfos() const { return skills_; }
  const HeroSkillInfo* GetHeroSkillInfo(int id) const { return FindIn(heroSkills_, id); }
  const std::map<int, HeroSkillInfo>& GetHeroSkillInfo() const { return heroSkills_; }

  // Needs the skill's row in both tables.
  std::optional<SkillData> MakeSkillData(const SkillRecord& record) const;
  std::optional<SkillData> MakeSkillData(const war::SkillProto& proto) const;

  // The description with the star's values filled in, each between two "#".
  std::string GetSkillDesc(int skillId, int star) const;

  static bool CheckSkillType(SkillFilter filter, SkillType type);
  // Record ids of the owned skills that pass the filter: all, or those that no hero wears.
  static std::vector<int> GetLearnSkills(SkillFilter filter, const SkillLibrary& owned);
  static std::vector<int> GetIdleHeroSkill(SkillFilter filter, const SkillLibrary& owned);
  // Skill ids of the hero skills that pass the filter and are not owned.
  std::vector<int> GetNotLearnSkills(SkillFilter filter, const SkillLibrary& owned) const;

 private:
  std::map<int, SkillInfo> skills_;
  std::map<int, HeroSkillInfo> heroSkills_;
};

}  // namespace qz
