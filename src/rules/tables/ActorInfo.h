// The rows of the tables of Kings, heroes, monsters and units. Pictures are named without ".png".
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rules/Constants.h"
#include "rules/Items.h"
#include "rules/Point.h"
#include "rules/tables/PropertyTable.h"
#include "rules/tables/SkillInfo.h"

namespace qz {

// What an actor is built from.
struct ActorInfo {
  int id = 0;
  std::string name;
  std::string desc;
  std::string head;
  std::string image;  // a skeleton file, or the name of a frame model
  AniType ani_type = AniType::Skeleton;
  double scale = 1;
  std::optional<Size> model;  // the body, in map pixels
  CareerType career = CareerType::Non;
  double view = 0;  // sight range, in map pixels
  int normal_sound = 0;
  double move_rate = 1;  // time scales of the animations
  double atk_rate = 1;
  PropertyTable property;             // in a table's row: at star or level 1
  std::map<Property, double> growth;  // per further star or level, for the stats that have any
  std::vector<int> skill;

  // Heroes and units.
  int rate = 0;  // a Rating
  int cost = 0;  // coins to place it, or to evolve into it

  // Heroes.
  int quality = 0;
  int born_skill = 0;
  ItemCost unlock;
  std::vector<ItemCost> star_cost;     // see FindStarCost
  std::map<int, SkillData> skillData;  // of a hero made ready for battle, by skill id

  // Units.
  std::string ro_desc;
  std::string profile;
  std::vector<int> next_id;  // the units it evolves into, by branch

  // Monsters.
  MonsterType monster_type = MonsterType::Normal;
  int resource = 0;  // coins for a kill

  // Set on a copy by the skill that summons it.
  std::optional<double> life;  // seconds
  std::optional<int> summonerTag;
};

// What one upgrade of the King adds and costs.
struct KingLevelInfo {
  int id = 0;
  double attack = 0;
  double hp = 0;
  double recovery_hp = 0;
  int cost = 0;  // wood
  int gold = 0;  // added to the income per wave
};

// What one level of a hero adds and costs in a battle.
struct HeroLevelInfo {
  int id = 0;
  double attack = 0;
  double def = 0;
  double hp = 0;
  int cost = 0;  // coins
};

// A monster that can be sent against the other side.
struct MonBuyInfo {
  static constexpr int kCommon = 1;
  static constexpr int kSuper = 2;  // on sale from wave BUY_SUPER_MONSTER_WAVE

  int id = 0;
  int cost = 0;   // wood
  int gold = 0;   // added to the income per wave
  double cd = 0;  // seconds until it can be bought again
  int type = kCommon;
};

struct RaceInfo {
  int id = 0;
  std::string name;
  std::string image;
  std::string image_name;
  std::array<int, kUnitSlots> soldier{};  // its base units; 0 for an empty cell
};

}  // namespace qz
