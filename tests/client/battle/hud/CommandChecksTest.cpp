/*
 * Shows what the command checks allow and in which order they refuse: a purse names just what its
 * case needs, so it can fall short in several ways at once, and the code returned tells which was
 * looked at first.
 */
#include "client/battle/hud/command/CommandChecks.h"

#include <gtest/gtest.h>

#include "rules/tables/MissionInfo.h"

namespace client {
namespace {

using enum qz::ErrorCode;
using Purse = battle::PlayerBattleData;

TEST(CommandChecks, ExactAmountsPassAndRefusalsComeInOrder) {
  const qz::TechInfo next{.gold = 100, .wood = 60, .power = 900};
  EXPECT_EQ(CheckUpTech({.coinNum = 100, .woodNum = 60, .iTotalPower = 900}, &next), SUCCESS);
  EXPECT_EQ(CheckUpTech({}, nullptr), MAX_TECH);
  // Power is one short, and is looked at before the coins and wood, which this purse does not
  // name.
  EXPECT_EQ(CheckUpTech({.iTotalPower = 899}, &next), POWER_NOT_ENOUGH);
  EXPECT_EQ(CheckUpTech({.coinNum = 99, .iTotalPower = 900}, &next), COIN_NOT_ENOUGH);
  EXPECT_EQ(CheckUpTech({.coinNum = 100, .woodNum = 59.9, .iTotalPower = 900}, &next),
            WOOD_NOT_ENOUGH);
  EXPECT_EQ(CheckBuild(false, {}, {.coin = 1}), FORBIDDEN_IN_BATTLE);
}

TEST(CommandChecks, LimitsComeBeforePrices) {
  const qz::Constants rules;
  EXPECT_EQ(CheckBuyFarm({.farmNum = rules.MAX_FARMER}, rules), MAX_SPRITE);
  EXPECT_EQ(CheckRefreshUnit({.iRefreshUnitTime = rules.MAX_REFRESH}, rules, 1), CHANCE_NOT_ENOUGH);
  EXPECT_EQ(CheckUpKing({}, 20, 20, 1), LEVEL_MAX);
  EXPECT_EQ(CheckUpKing({}, 19, 20, 1), WOOD_NOT_ENOUGH);
}

TEST(CommandChecks, DebtDoesNotBarWhatIsFree) {
  EXPECT_EQ(CheckBuild(true, Purse{.coinNum = -50, .woodNum = -1}, {}), SUCCESS);
}

TEST(CommandChecks, HeroLevelsFiveAndTenTakeMorePower) {
  const qz::Constants rules;
  EXPECT_EQ(GetHeroUpPower(3, rules), rules.ADD_HERO_POWER);
  // The level passed is the one before the step: 4 leads to level 5 and 9 to level 10. The power
  // for level 5 still holds for the step from 8 to 9.
  EXPECT_EQ(GetHeroUpPower(4, rules), rules.HERO_FIVE_POWER);
  EXPECT_EQ(GetHeroUpPower(8, rules), rules.HERO_FIVE_POWER);
  EXPECT_EQ(GetHeroUpPower(9, rules), rules.HERO_TEN_POWER);
}

}  // namespace
}  // namespace client
