// The rows of the skill tables, and a hero skill as its owner has it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules/Items.h"
#include "rules/enums/SkillEnums.h"

namespace qz {

// skill.csv: what a skill does. Pictures are named without ".png"; an effect of 0 is none.
struct SkillInfo {
  int id = 0;
  std::string name;
  std::string desc;  // "#" marks highlights; {n} stands for a hero skill's n-th variable
  std::string icon;
  SkillType type = SkillType::Normal;
  int level = 1;
  double cd = 0;            // seconds
  double atk_distance = 0;  // map pixels; -1 is the actor's sight range
  double damage_ratio = 0;  // percent of the attack
  double basic_damage = 0;
  double range_long = 0;  // width of the damage area
  double range_high = 0;  // and its height
  int atk_effect = 0;
  int track_effect = 0;
  int hurt_effect = 0;
  std::string skill_name;  // animation names
  double duration = 0;     // seconds of one cast
  int exe_num = 0;         // hits per cast
  std::string word;        // "" or "0": nothing; "1": the hero's banner; else a combat word
  std::vector<int> sounds;
  std::vector<int> get_buff_id;           // for the caster
  std::vector<std::vector<int>> buff_id;  // for the targets, then for the area on the ground
  std::string custom_data;                // each kind of skill reads its own form
  SkillPosType skill_pos = SkillPosType::Self;
};

// The columns of a skill that a star can override.
enum class SkillOverride {
  DamageRatio = 1,
  Cd = 2,
  GetBuffId = 3,
  BuffId = 4,
  BasicDamage = 5,
  CustomData = 6,
};

// skill_hero.csv: a skill that players collect.
struct HeroSkillInfo {
  int id = 0;
  int quality = 0;
  HeroSkillType type = HeroSkillType::Halo;
  // By star, from 2. Each star's overrides are complete in themselves.
  std::map<int, std::map<SkillOverride, std::string>> property;
  // The values of the description's placeholders; the first list is that of star 1.
  std::vector<std::vector<std::string>> variable;
  ItemCost unlock_cost;
  std::vector<ItemCost> star_cost;  // see FindStarCost
};

// An owned skill as the server records it.
struct SkillRecord {
  int id = 0;  // 0 for a skill that is shown but not owned
  int skill_id = 0;
  int star = 1;
  int state = 0;  // 1 while a hero wears it
};

struct SkillData : SkillRecord {
  bool IsEquipped() const { return state != 0; }

  int quality = 0;
  HeroSkillType type = HeroSkillType::Halo;
  SkillInfo skillInfo;  // with the star's overrides
};

// By record id.
using SkillLibrary = std::map<int, SkillData>;

}  // namespace qz
