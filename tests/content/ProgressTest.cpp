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

// Levels come slowly, so each must be felt: life and attack rise by at least 1.5 % of the first
// level's at every level (0.3 % was too little to see), and the life that the unit screen and the
// battle show (whole numbers) rises by at least 1 % of it. More would upset the recorded computer
// opponents, whose units stand at levels up to 50.
TEST(ProgressTest, EveryUnitLevelIsAGainThatShows) {
  constexpr double kLeastGain = 0.015;
  constexpr double kLeastShownGain = 0.01;
  const qz::StrongInfoManager& strong = ShippedTables().strong;
  for (const auto& [id, unit] : ShippedTables().actors.GetSoldierInfos()) {
    const qz::ActorInfo first = *strong.GetUnitFinalInfo(id, 1);
    for (int level = 1; level < 50; ++level) {
      const qz::ActorInfo now = *strong.GetUnitFinalInfo(id, level);
      const qz::ActorInfo next = *strong.GetUnitFinalInfo(id, level + 1);
      for (const qz::Property property : {qz::Property::HP, qz::Property::Atk}) {
        EXPECT_GE(next.property[property] - now.property[property],
                  kLeastGain * first.property[property] - 1e-9)
            << "unit " << id << " at level " << level << ", property " << qz::ToInt(property);
      }
      const double shownGain =
          std::floor(next.property[qz::Property::HP]) - std::floor(now.property[qz::Property::HP]);
      EXPECT_GE(shownGain,
                std::max(1.0, std::floor(kLeastShownGain * first.property[qz::Property::HP])))
          << "unit " << id << " at level " << level;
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
