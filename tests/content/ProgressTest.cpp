// Whatever the menus offer can be reached, and is shown rightly.
#include <gtest/gtest.h>

#include "content/Shipped.h"
#include "rules/Text.h"

namespace test {
namespace {

TEST(ProgressTest, EveryShardAndEverySoldSkinIsInTheStore) {
  const qz::GameTables& tables = ShippedTables();
  std::set<int> wanted;
  for (const auto& [id, hero] : tables.actors.GetHeroInfo()) wanted.insert(hero.unlock.itemId);
  for (const auto& [id, skill] : tables.skills.GetHeroSkillInfo())
    wanted.insert(skill.unlock_cost.itemId);
  for (const auto& [id, skin] : tables.missions.GetMapSkinInfo()) {
    if (skin.IsSold()) wanted.insert(id);
  }
  for (const int item : wanted) EXPECT_NE(tables.store.GetCommodityOfItem(item), nullptr) << item;
}

TEST(ProgressTest, TheEasiestMissionsNeedOnlyTheStartingUnits) {
  for (const auto& [id, mission] : ShippedTables().missions.GetMissionInfo()) {
    EXPECT_LT(mission.unlock_mission, id);
    if (mission.mode != 1) continue;
    for (const int unit : mission.units) {
      EXPECT_EQ(ShippedTables().strong.GetSoldierStrongInfos().at(unit).next_unlock, 0) << id;
    }
  }
}

TEST(ProgressTest, EveryStarCountShowsItsStarsWithinTheRank) {
  const qz::CommanderInfoManager& commanders = ShippedTables().commanders;
  const int topStars = commanders.GetRankInfo().rbegin()->second.star;
  for (int stars = 0; stars < topStars; ++stars) {
    const qz::RankStanding standing = commanders.GetRankInfoByStar(stars);
    EXPECT_EQ(standing.within, stars - standing.rank->star) << stars;
  }
}

TEST(ProgressTest, EveryArenaRunEarnsAChest) {
  constexpr int kMostWins = 12;
  for (int wins = 0; wins <= kMostWins; ++wins) {
    EXPECT_NE(ShippedTables().common.GetArenaInfoByWins(wins), nullptr) << wins;
  }
}

// Either table may give the first or the second half of a name, so no part may be a word that only
// reads in front, such as an adjective ending in 的.
TEST(ProgressTest, NamePartsKnowTheirLengthPassTheWordFilterAndStandEitherSide) {
  for (const char* table : {"name_1", "name_2"}) {
    for (const qz::CsvRow& row : ShippedRows(table)) {
      const std::string name = row.Text("name");
      EXPECT_EQ(qz::CountCharacters(name), row.Int("length")) << name;
      EXPECT_FALSE(ShippedTables().words.CheckSensitive(name)) << name;
      EXPECT_FALSE(name.ends_with("的")) << name;
    }
  }
}

}  // namespace
}  // namespace test
