/*
 * Computes growth as pure functions, in which level 1 or star 1 adds no growth to the starting
 * value.
 */
#include "rules/Growth.h"

#include <array>
#include <cmath>

#include "rules/Lookup.h"

namespace qz {

double CalHeroProperty(Property property, int star, double base, double growth) {
  const bool grows =
      property == Property::HP || property == Property::Atk || property == Property::Def;
  return grows ? std::floor(base + (star - 1) * growth) : base;
}

double CalUnitProp(int level, double base, double growth) { return base + (level - 1) * growth; }

int CalSoldierExp(int level, int quality) {
  constexpr int kExpStep = 50;
  return kExpStep + (level - 1) * kExpStep * (quality + 1);
}

UnitLevel CalSoldierUpgrade(UnitLevel unit, int quality, int addExp, int maxLevel) {
  unit.exp += addExp;
  while (unit.level < maxLevel) {
    // 200 experience at level 1 and quality 1 pays 50, then 150, and ends at level 3 with 0 left.
    // Meeting the need exactly is enough.
    const int needed = CalSoldierExp(unit.level, quality);
    if (needed > unit.exp) break;
    unit.exp -= needed;
    ++unit.level;
  }
  return unit;
}

HeroSkillUnlock IsHeroSkillUnlock(int level, bool secondKind, int index) {
  static constexpr std::array kFirstKindLevels{5, 10, 20};
  static constexpr std::array kSecondKindLevels{1, 15};
  const int* required =
      secondKind ? AtPosition(kSecondKindLevels, index) : AtPosition(kFirstKindLevels, index);
  // An index outside the list leaves the required level empty, unlike a slot that is merely still
  // locked.
  if (!required) return {};
  return {*required <= level, *required};
}

int CalHeroExp(int level) {
  constexpr int kFirstLevel = 100;
  constexpr int kStep = 50;
  constexpr double kSteepness = 1.8;
  // The power is cut to an int before it is multiplied: level 3 gives 3.48, so 3, and 100 + 3 * 50
  // = 250. The max keeps a level below 1 from giving NaN.
  return kFirstLevel + static_cast<int>(std::pow(std::max(level - 1, 0), kSteepness)) * kStep;
}

}  // namespace qz
