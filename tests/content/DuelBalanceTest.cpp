// The computer opponents play fair, rise in strength from tier to tier, and show the races even.
#include <gmock/gmock.h>

#include "battle/Content.h"
#include "content/OfflineGame.h"
#include "content/Shipped.h"
#include "sim/Matches.h"

namespace test {
namespace {

// Indexed by tier from 0, while failure messages count tiers from 1.
constexpr std::array kTierStars = {0, 15, 35, 55, 80};
constexpr int kMixedRaces = 0;

struct Rival {
  std::string name;
  battle::AIFileData file;
};

// Asks for room after room until the first name comes round again, so it relies on the names
// repeating in a cycle. The result holds at least one rival, and a file that does not load throws.
std::vector<Rival> Tier(int tier) {
  std::vector<Rival> rivals;
  for (int room = 0;; ++room) {
    const std::string name = battle::GetAIFileName(kTierStars.at(tier), room);
    if (room > 0 && name == rivals.front().name) return rivals;
    rivals.push_back({name, battle::LoadAIFile(ShippedContent().PathOf(name)).data.value()});
  }
}

// The camp shared by all of the rival's units, or kMixedRaces when they come from several camps or
// there are none.
int RaceOf(const Rival& rival) {
  std::set<int> races;
  for (const war::RoleProto& unit : rival.file.playerData.roleproto()) {
    races.insert(ShippedTables().strong.GetSoldierStrongInfos().at(unit.role_id()).camp);
  }
  return races.size() == 1 ? *races.begin() : kMixedRaces;
}

sim::BattleReport Duel(const Rival& left, const Rival& right) {
  SCOPED_TRACE(left.name + " against " + right.name);
  sim::BattleReport report = sim::PlayDuel(ShippedContent(), left.file, right.file);
  // Errors and fouls fail the test without ending it, so the caller still gets a report to score.
  EXPECT_EQ(report.error, "");
  for (const sim::Foul& foul : report.fouls) ADD_FAILURE() << sim::FormatFoul(foul);
  return report;
}

struct Score {
  void Add(bool won) {
    wins += won;
    ++duels;
  }
  // Needs at least one duel: 0 / 0 would give NaN, which fails every comparison.
  double Share() const { return static_cast<double>(wins) / duels; }

  int wins = 0;
  int duels = 0;
};

TEST(DuelBalanceTest, APlayerWhoDoesNothingLosesByWaveSix) {
  const sim::BattleReport report = Duel({"idle"}, Tier(0).front());
  EXPECT_EQ(report.winner, qz::WorldType::Right);
  EXPECT_LE(report.lastWave, 6);
}

TEST(DuelBalanceTest, EqualsFightEightToTwentyFiveMinutesAndNoRaceRules) {
  constexpr int kNeighbours = 2;  // that each rival meets on its right
  std::map<int, Score> races;
  for (int tier = 0; tier < std::ssize(kTierStars); ++tier) {
    const std::vector<Rival> rivals = Tier(tier);
    for (std::size_t pairing = 0; pairing < rivals.size() * kNeighbours; ++pairing) {
      const Rival& left = rivals[pairing / kNeighbours];
      // With five rivals, pairing 3 has rival 1 on the left and (1 + 1 + 1) % 5 = 3 on the right.
      const Rival& right =
          rivals[(pairing / kNeighbours + 1 + pairing % kNeighbours) % rivals.size()];
      const sim::BattleReport report = Duel(left, right);
      EXPECT_THAT(report.gameSeconds / 60, testing::AllOf(testing::Ge(8), testing::Le(25)))
          << left.name << " against " << right.name;
      // A duel within one race would add a win and a loss to the same score and pull its share
      // towards a half.
      if (RaceOf(left) == RaceOf(right)) continue;
      races[RaceOf(left)].Add(report.winner == qz::WorldType::Left);
      races[RaceOf(right)].Add(report.winner == qz::WorldType::Right);
    }
  }
  for (const auto& [race, score] : races) EXPECT_LE(score.Share(), 2.0 / 3) << "race " << race;
}

TEST(DuelBalanceTest, EachTierBeatsTheOneTwoBelow) {
  for (int tier = 2; tier < std::ssize(kTierStars); ++tier) {
    const std::vector<Rival> weaker = Tier(tier - 2);
    Score score;
    for (const Rival& stronger : Tier(tier)) {
      // The count of duels so far picks the opponent before Add raises it, so the weaker rivals
      // take turns.
      score.Add(Duel(weaker[score.duels % weaker.size()], stronger).winner == qz::WorldType::Right);
    }
    EXPECT_GE(score.Share(), 0.75) << "tier " << tier + 1;
  }
}

TEST(DuelBalanceTest, TheLastWaveOverrunsTheBestArmyThereCanBe) {
  const qz::GameTables& tables = ShippedTables();
  OfflineGame game(qz::RoomType::Guide, 101);
  battle::GameDataManager& battle = game.battle();
  std::multimap<int, int, std::greater<>> finest;  // unit ids by the price of their last step
  for (const auto& [id, unit] : tables.actors.GetSoldierInfos()) finest.emplace(unit.cost, id);
  constexpr int kKinds = 10;
  for (const auto& [index, tile] : battle.gameMap.GetTroopTiles(1)) {
    // The price of 0 keeps the purse from limiting the army, and index % kKinds spreads the ten
    // dearest units over the tiles.
    game.Do(qz::command::AddUnit{0, std::next(finest.begin(), index % kKinds)->second, index});
  }
  for (int level = 0; level < battle.constants.KING_MAX_LEVEL; ++level) {
    for (const auto upgrade : {qz::Property::HP, qz::Property::Atk, qz::Property::Recovery}) {
      game.Do(qz::command::UpKing{upgrade});
    }
  }
  // FightWave plays the wave after the current one, so this leaves just the last to fight.
  battle.waves.SetCurWave(battle.waves.GetWaveCount() - 1);
  game.FightWave();
  EXPECT_TRUE(game.HasLost());
}

}  // namespace
}  // namespace test
