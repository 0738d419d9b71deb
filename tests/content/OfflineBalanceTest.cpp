// The tutorial never sticks, every mission can be won and none without an army, and the higher
// difficulties ask for more.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/Commander.h"
#include "content/Shipped.h"

namespace test {
namespace {

namespace command = qz::command;
using qz::RoomType;

// In the order branch, copies, counter, patience; spending stays at 1. The first two ignore
// counters and attack before every wave, the others favour counters and save wood for three or
// four waves.
constexpr Taste kTastes[] = {{1, 2, 1},    {2, 2, 1},    {1, 1, 2, 3},
                             {2, 1, 2, 3}, {1, 3, 3, 4}, {2, 3, 3, 4}};

// Fails unless the purse covers every command.
void Buy(OfflineGame& game, std::initializer_list<qz::BattleCommand::Data> commands) {
  for (const qz::BattleCommand::Data& command : commands) game.Do(command);
  EXPECT_GE(game.purse().coinNum, 0);
  EXPECT_GE(game.purse().woodNum, 0);
}

// Finds the tile under a map position, adds the unit there and evolves it at once from level 1.
// The branch counts from 1, and the price of the step is the cost of the evolved form.
void BuyEvolved(OfflineGame& game, int unitId, int branch, qz::Point where) {
  const qz::ActorInfoManager& actors = ShippedTables().actors;
  const qz::ActorInfo& unit = *actors.GetSoldierInfo(unitId);
  const int tile = game.battle().gameMap.CheckPosCanTroop(1, where).index;
  const int evolution = actors.GetSoldierInfo(unit.next_id.at(branch - 1))->cost;
  Buy(game,
      {command::AddUnit{unit.cost, unitId, tile}, command::UpUnit{evolution, tile, 1, branch}});
}

TEST(TutorialBalanceTest, TheFirstLessonAffordsEachOfItsSteps) {
  OfflineGame game(RoomType::Guide, 101);
  BuyEvolved(game, 1008, 2, {910, 955});
  // Checked apart, since Buy looks at coins and wood but not at power.
  EXPECT_GE(game.purse().iTotalPower, game.battle().constants.ADD_HERO_POWER);
  game.FightWave();

  const int altar = game.battle().gameMap.CheckPosCanTroop(1, qz::Point{750, 955}).index;
  const int price = ShippedTables().actors.GetHeroInfo(kFirstHero)->cost;
  Buy(game, {command::HeroBuild{altar}, command::AddHero{price, kFirstHero}});
  game.FightWave();

  BuyEvolved(game, 1000, 1, {910, 1110});
  BuyEvolved(game, 1000, 1, {910, 800});
  game.FightWave();
  EXPECT_FALSE(game.IsOver());
}

TEST(TutorialBalanceTest, TheSecondLessonAffordsItsPurchasesAndIsWonWithThemAlone) {
  OfflineGame game(RoomType::Guide, 102);
  game.FightWave();
  EXPECT_FALSE(game.IsOver());
  EXPECT_FALSE(game.WasEnemyRouted()) << "the lesson keeps that moment for later";

  const qz::GameTables& tables = ShippedTables();
  // Buy would not notice a farm that is already full or a lack of power, so both are checked
  // before the purchases.
  EXPECT_LT(game.purse().farmNum, game.battle().constants.MAX_FARMER);
  EXPECT_GE(game.purse().iTotalPower, tables.missions.GetTechInfo(2)->power);
  // The finger points at the first offer, then at the second of the second line.
  Buy(game, {command::BuyFarmer{}, command::UpTech{},
             command::BuyMonster{tables.actors.GetMonBuyInfo(1)->id},
             command::BuyMonster{tables.actors.GetMonBuyInfo(6)->id}});

  while (!game.IsOver()) game.FightWave();
  EXPECT_TRUE(game.WasEnemyRouted());
  EXPECT_FALSE(game.HasLost());
}

// With how many of the tastes the player's King is the one left standing.
int CountWins(RoomType room, int missionId, int enough) {
  int wins = 0;
  for (const Taste& taste : kTastes) {
    OfflineGame game(room, missionId);
    Commander(game, taste).Play();
    // Stops at the wanted number to save battles, so the result never exceeds enough and callers
    // can compare for equality.
    if (!game.HasLost() && ++wins == enough) break;
  }
  return wins;
}

TEST(TutorialBalanceTest, ANewAccountCanBeatEveryRival) {
  for (int lesson = 102; lesson <= 106; ++lesson) {
    EXPECT_EQ(CountWins(RoomType::Guide, lesson, 1), 1) << lesson;
  }
}

TEST(MissionBalanceTest, EveryMissionCanBeWonAndTheFirstChapterWithAnyArmy) {
  for (const auto& [id, mission] : ShippedTables().missions.GetMissionInfo()) {
    // In the first chapter of mode 1 each of the tastes has to win; elsewhere a single one will
    // do.
    const int needed = mission.mode == 1 && mission.chapter == 1 ? std::ssize(kTastes) : 1;
    EXPECT_EQ(CountWins(RoomType::Mission, id, needed), needed) << "mission " << id;
  }
}

TEST(MissionBalanceTest, TheKingAloneFallsInEveryMission) {
  for (const auto& [id, mission] : ShippedTables().missions.GetMissionInfo()) {
    // No command is ever sent, so the King stands alone. The loop also ends when the waves run
    // out, and that outcome has to count as a failure.
    OfflineGame game(RoomType::Mission, id);
    const battle::WaveClock& waves = game.battle().waves;
    while (!game.IsOver() && waves.GetCurWave() < waves.GetWaveCount()) game.FightWave();
    EXPECT_TRUE(game.HasLost()) << "mission " << id << " is won without a single soldier";
  }
}

// The least share of all its coins that one of the tastes must spend to win, to within 1/128;
// above 1 when none wins.
double CoinsNeeded(int missionId) {
  const auto wins = [missionId](double spending) {
    // The taste is taken by value, so setting its spending leaves kTastes untouched, and each
    // trial gets a fresh game.
    return std::ranges::any_of(kTastes, [&](Taste taste) {
      taste.spending = spending;
      OfflineGame game(RoomType::Mission, missionId);
      Commander(game, taste).Play();
      return !game.HasLost();
    });
  };
  if (!wins(1)) return 2;
  double lost = 0;
  double won = 1;
  // Halves the gap between a losing and a winning share seven times, 1/2^7 being 1/128. A win at
  // 0.5 and a loss at 0.25 make 0.375 the next trial. This presumes that spending more does not
  // turn a win into a loss.
  for (int step = 0; step < 7; ++step) {
    const double middle = (lost + won) / 2;
    (wins(middle) ? won : lost) = middle;
  }
  return won;
}

class DifficultyTest : public testing::TestWithParam<int> {};

// Each mission of hard and nightmare stands where the same mission of the mode below stands.
TEST_P(DifficultyTest, EachModeAsksForMoreCoinsThanTheOneBelow) {
  const qz::MissionInfoManager& missions = ShippedTables().missions;
  const std::vector<int>& normal = missions.GetChapterInfo(1).at(GetParam());
  for (std::size_t place = 0; place < normal.size(); ++place) {
    double below = CoinsNeeded(normal[place]);
    EXPECT_GT(below, 0) << "mission " << normal[place];
    for (int mode = 2; mode <= qz::kMissionModes; ++mode) {
      const int id = missions.GetChapterInfo(mode).at(GetParam()).at(place);
      const double needed = CoinsNeeded(id);
      // Shares move in steps of 1/128, so a harder mode must cost at least one whole step more;
      // equal shares fail.
      EXPECT_GT(needed, below) << "mission " << id;
      // The next mode is measured against this one, so nightmare is compared with hard and not
      // with normal.
      below = needed;
    }
  }
}

// The parameter is the chapter.
INSTANTIATE_TEST_SUITE_P(Chapters, DifficultyTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace test
