// A hero as its owner has it.
#pragma once

#include <string>

#include "rules/enums/SkillEnums.h"
#include "rules/tables/PropertyTable.h"

namespace qz {

// An owned hero as the server records it.
struct HeroRecord {
  int& Slot(HeroSkillType type) { return this->*SlotMember(type); }
  int Slot(HeroSkillType type) const { return this->*SlotMember(type); }

  int id = 0;  // 0 for a hero that is shown but not owned
  int hid = 0;
  int star = 1;
  // The record ids of the skills it wears; 0 for an empty slot.
  int halo_skill = 0;
  int passive_skill = 0;
  int active_skill = 0;

 private:
  static constexpr int HeroRecord::*SlotMember(HeroSkillType type) {
    if (type == HeroSkillType::Halo) return &HeroRecord::halo_skill;
    return type == HeroSkillType::Passive ? &HeroRecord::passive_skill : &HeroRecord::active_skill;
  }
};

// In the order in which a hero gains them in a battle.
inline constexpr std::array kHeroSkillSlots{HeroSkillType::Halo, HeroSkillType::Passive,
                                            HeroSkillType::Active};

struct HeroData : HeroRecord {
  int quality = 0;
  std::string name;
  PropertyTable property;  // at its star
};

}  // namespace qz
