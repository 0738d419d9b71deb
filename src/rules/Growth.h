// How heroes grow with their stars, and units with their levels.
#pragma once

#include <optional>

#include "rules/enums/BattleEnums.h"

namespace qz {

// Only HP, Atk and Def grow, and are rounded down.
double CalHeroProperty(Property property, int star, double base, double growth);

// Not rounded.
double CalUnitProp(int level, double base, double growth);

// The experience a unit needs to leave `level`.
int CalSoldierExp(int level, int quality);

struct UnitLevel {
  int level = 1;
  int exp = 0;

  bool operator==(const UnitLevel&) const = default;
};

// Adds experience and raises the level, up to `maxLevel`; what is left over stays as experience.
UnitLevel CalSoldierUpgrade(UnitLevel unit, int quality, int addExp, int maxLevel);

// The experience that a unit earns in an online battle, for each time its owner built it there.
constexpr int kBattleExpWon = 10;
constexpr int kBattleExpLost = 1;
constexpr int GetBattleExp(int timesBuilt, bool won) {
  return timesBuilt * (won ? kBattleExpWon : kBattleExpLost);
}

struct HeroSkillUnlock {
  bool unlocked = false;
  std::optional<int> requiredLevel;
};

// Whether a hero of `level` has the skill slot `index` (from 1) of the first or the second kind.
HeroSkillUnlock IsHeroSkillUnlock(int level, bool secondKind, int index);

// The experience that a level of a hero stands for.
int CalHeroExp(int level);

}  // namespace qz
