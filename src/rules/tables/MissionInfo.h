// The rows of the tables that shape a battle. Pictures are named without ".png".
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "rules/Items.h"
#include "rules/Point.h"
#include "rules/enums/BattleEnums.h"
#include "rules/enums/SocialEnums.h"

namespace qz {

struct MonsterPlanEntry {
  int id = 0;  // the wave, from 1
  int monster_id = 0;
  int monster_num = 0;    // per world
  int monster_comat = 0;  // the strength shown in the wave tip
  int reward = 0;         // coins for each player at its end
};

// The first entry is wave 1.
using MonsterPlan = std::vector<MonsterPlanEntry>;

// The price of reaching a tech level.
struct TechInfo {
  int id = 0;
  int gold = 0;
  int wood = 0;
  int power = 0;  // total power needed
};

struct MissionInfo {
  bool HasLimit(GameLimit handicap) const { return std::ranges::count(limit, handicap) > 0; }

  int id = 0;
  std::string name;
  std::string text;  // the goal
  int mode = 1;      // difficulty, 1 to 3
  int chapter = 1;
  std::string mini_map;
  std::string map;
  int player_id = 1;     // the seat the player takes
  double difficult = 1;  // multiplies the monsters' attack and HP
  int gold = 0;          // coins at the start
  int wood = 0;
  int exp = 0;                    // for each of `units`
  std::vector<ItemAmount> award;  // the experience comes first
  std::vector<int> units;         // which the player must own, and brings
  std::vector<GameLimit> limit;
  std::optional<Point> camera_dot;
  MonsterPlan monster_plan;
  int unlock_mission = 0;  // to be cleared first; 0 is none
};

struct MapSkinInfo {
  bool IsSold() const {
    constexpr int kNotSold = 2;
    return access != kNotSold;
  }

  int id = 0;  // its position on the skin screen
  int item_id = 0;
  BattleKind type = BattleKind::Single;
  std::string name;
  std::string desc;
  std::string mini_map;
  int access = 0;
  std::string access_desc;
  std::vector<int> skill_id;  // which the owner's King gains
};

}  // namespace qz
