// What a player's command must pass before its game sends it; each check gives SUCCESS or the first
// refusal. They are pure, and do not count commands that are sent but not yet carried out. The
// game's controls ask them, and so does the referee, of what the game could have seen.
#pragma once

#include <optional>

#include "battle/core/Economy.h"
#include "rules/Constants.h"
#include "rules/enums/ErrorCode.h"

namespace qz {
struct TechInfo;
}  // namespace qz

namespace battle {

// Tested in this order. What is left out is not tested, as a balance may be below zero.
struct Price {
  std::optional<int> power;  // a threshold: it is not spent
  std::optional<int> coin;
  std::optional<int> wood;
};

qz::ErrorCode CheckPrice(const PlayerBattleData& purse, const Price& price);
// For whatever changes the army on the build tiles, which only a preparation allows.
qz::ErrorCode CheckBuild(bool preparing, const PlayerBattleData& purse, const Price& price);
qz::ErrorCode CheckUpKing(const PlayerBattleData& purse, int level, int maxLevel, int wood);
// `next` is the row of the next tech level; null at the last.
qz::ErrorCode CheckUpTech(const PlayerBattleData& purse, const qz::TechInfo* next);
qz::ErrorCode CheckBuyFarm(const PlayerBattleData& purse, const qz::Constants& rules);
qz::ErrorCode CheckRefreshUnit(const PlayerBattleData& purse, const qz::Constants& rules, int wood);

// The total power that it takes to raise a hero from this level.
int GetHeroUpPower(int level, const qz::Constants& rules);

}  // namespace battle
