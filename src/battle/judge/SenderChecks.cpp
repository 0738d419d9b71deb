/*
 * Answers, from a purse and the rules alone, whether a command may be sent. The checks on limits
 * and phase come first and the price last, through CheckPrice, so a player at a limit is told of
 * the limit even when he also lacks the means.
 */
#include "battle/judge/SenderChecks.h"

#include "battle/actor/Hero.h"
#include "rules/tables/MissionInfo.h"

namespace battle {

using qz::ErrorCode;

// A price of 0 is not the same as one left out: with a coin balance of -5, a coin price of 0 is
// refused, while no coin price passes. A balance equal to the price is enough.
ErrorCode CheckPrice(const PlayerBattleData& purse, const Price& price) {
  if (price.power && purse.iTotalPower < *price.power) return ErrorCode::POWER_NOT_ENOUGH;
  if (price.coin && purse.coinNum < *price.coin) return ErrorCode::COIN_NOT_ENOUGH;
  if (price.wood && purse.woodNum < *price.wood) return ErrorCode::WOOD_NOT_ENOUGH;
  return ErrorCode::SUCCESS;
}

ErrorCode CheckBuild(bool preparing, const PlayerBattleData& purse, const Price& price) {
  return preparing ? CheckPrice(purse, price) : ErrorCode::FORBIDDEN_IN_BATTLE;
}

ErrorCode CheckUpKing(const PlayerBattleData& purse, int level, int maxLevel, int wood) {
  return level >= maxLevel ? ErrorCode::LEVEL_MAX : CheckPrice(purse, {.wood = wood});
}

ErrorCode CheckUpTech(const PlayerBattleData& purse, const qz::TechInfo* next) {
  if (!next) return ErrorCode::MAX_TECH;
  return CheckPrice(purse, {.power = next->power, .coin = next->gold, .wood = next->wood});
}

ErrorCode CheckBuyFarm(const PlayerBattleData& purse, const qz::Constants& rules) {
  if (purse.farmNum >= rules.MAX_FARMER) return ErrorCode::MAX_SPRITE;
  return CheckPrice(purse, {.power = rules.FARMER_POWER, .coin = rules.FARMER_COIN});
}

ErrorCode CheckRefreshUnit(const PlayerBattleData& purse, const qz::Constants& rules, int wood) {
  if (purse.iRefreshUnitTime >= rules.MAX_REFRESH) return ErrorCode::CHANCE_NOT_ENOUGH;
  return CheckPrice(purse, {.wood = wood});
}

// The level reached sets the threshold, not the present one: a hero one below kMaxLevel already
// needs HERO_TEN_POWER. The maximum is tested first, so it wins where both tests hold.
int GetHeroUpPower(int level, const qz::Constants& rules) {
  const int next = level + 1;
  if (next >= Hero::kMaxLevel) return rules.HERO_TEN_POWER;
  return next >= Hero::kPassiveSkillLevel ? rules.HERO_FIVE_POWER : rules.ADD_HERO_POWER;
}

}  // namespace battle
