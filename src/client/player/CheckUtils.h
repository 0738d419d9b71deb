// The checks behind the red points: whether the player can do something useful somewhere.
// An id without a row gives false.
#pragma once

#include <optional>

#include "rules/enums/SkillEnums.h"

namespace qz {

// Its next step, the unlock or the next star, can be paid for.
bool CheckUpSkillHighlight(int skillId);
bool CheckUpSkillTypeHighlight(HeroSkillType type);
bool CheckUpSkillClassHighlight();
bool CheckUpHeroHighlight(int heroId);
bool CheckUpHeroClassHighlight();
bool CheckUpHeroAndSkillHighlight();

// The unit is the next in line to be unlocked.
bool CheckUpRoleLowlight(int unitId);
// And one of its prices can be paid.
bool CheckUpRoleHighlight(int unitId);
// The slot, from 1, of the race's first such unit.
std::optional<int> CheckUpRaceHighlight(int raceId);
bool CheckUpUnitHighlight();

// A reward waits to be claimed.
bool CheckUpAchieveHighlight();
bool CheckUpTaskHighlight();
// A portrait never asks for attention.
constexpr bool CheckUpHeadHighlight() { return false; }
bool CheckUpMainMenuHeadHighlight();

}  // namespace qz
