/*
 * Runs waves of monsters in an Arena and checks when they come, what they pay and what is left
 * standing when they end. Monsters come from the plan and from the other side's purchases, and
 * enter in ticks. The helpers run to a tick or to the preparation that follows a wave, and there
 * the tests compare actors, coins and recorded events.
 */
#include <gmock/gmock.h>

#include "battle/actor/Troop.h"
#include "battle/core/Placement.h"
#include "support/battle/Arena.h"

namespace battle {
namespace {

using namespace qz::command;
using namespace test::row;
using qz::ConditionType;
using qz::WorldType;
using test::Arena;
using testing::ElementsAre;

int CountEnemies(const Arena& arena, WorldType world) {
  return static_cast<int>(arena.world(world).GetEnemyVec().size());
}

void RunToNextTick(Arena& arena) {
  // Stops just short of the tick and then passes it. A failed ASSERT leaves only this helper, and
  // the calling test goes on.
  ASSERT_TRUE(arena.RunUntil([&] { return arena->waves.GetTimeInterval() <= qz::FrameLength; }));
  arena.RunFrames();
}

void RunToWaveEnd(Arena& arena, int wave) {
  ASSERT_TRUE(
      arena.RunUntil([&] { return arena->IsPreparing() && arena->waves.GetCurWave() == wave; }));
}

TEST(Waves, PlanMonstersComeFiveATickAndBoughtOnesAfterThem) {
  test::ArenaOptions options{.kings = true, .plan = {{1, kGrunt, 12}}};
  options.room.difficulty = 2;
  Arena arena(options);
  for (int i = 0; i < 3; ++i) arena.Execute(2, BuyMonster{kGrunt});
  RunToNextTick(arena);

  std::vector<int> counts;
  while (!arena->waves.IsSpawnAll()) {
    EXPECT_EQ(arena.CountDraws([&] { RunToNextTick(arena); }), 1);
    counts.push_back(CountEnemies(arena, WorldType::Left));
  }
  // The plan's 12 come as 5, 5 and 2, then the three bought ones, and a last tick adds nothing
  // before all count as spawned. Even that one makes its draw.
  EXPECT_THAT(counts, ElementsAre(5, 10, 12, 15, 15));
  // Player 2's purchases go to the left world alone, which leaves the right one with the plan's
  // 12.
  EXPECT_EQ(CountEnemies(arena, WorldType::Right), 12);
  EXPECT_EQ(arena.world().GetEnemyVec().front()->AsActor()->GetMaxHp(), 100);
  EXPECT_EQ(arena.world().GetEnemyVec().back()->AsActor()->GetMaxHp(), 50) << "a bought one";
  EXPECT_EQ(arena.recorder.Count("bought 5001 1"), 0) << "the other side's purchases are secret";
}

TEST(Waves, AMonsterBoughtTooLateForItsTickWaitsForTheNextWave) {
  Arena arena({.kings = true, .plan = {{1, kGrunt, 0}, {2, kGrunt, 0}}});
  arena.Execute(2, BuyMonster{kGrunt});
  ASSERT_TRUE(arena.RunUntil([&] { return CountEnemies(arena, WorldType::Left) == 1; }));
  // The first purchase has just come in, so wave 1's tick is over and this one has to wait.
  arena.Execute(2, BuyMonster{kGrunt});
  RunToWaveEnd(arena, 1);
  arena.RunFrames();
  EXPECT_EQ(CountEnemies(arena, WorldType::Left), 0);
  EXPECT_TRUE(arena.RunUntil([&] { return CountEnemies(arena, WorldType::Left) == 1; }, 5));
}

TEST(Waves, AClearedWavePaysAndEmptyOnesAfterThePlanStillEnd) {
  Arena arena(
      {.kings = true, .plan = {{.id = 1, .monster_id = kGrunt, .monster_num = 1, .reward = 70}}});
  arena.Execute(2, UpKing{qz::Property::HP});
  RunToWaveEnd(arena, 1);
  EXPECT_EQ(arena->economy[2].coinNum, 400 + 70 + 4);
  EXPECT_EQ(arena->economy[1].coinNum, 400 + 70 + 5) << "the King's kill pays half";

  std::vector<ConditionType> seen;
  for (const TriggerEvent& event : arena.recorder.triggers) {
    if (event.eType != ConditionType::HomeState) seen.push_back(event.eType);
  }
  using enum ConditionType;
  EXPECT_THAT(seen, ElementsAre(BeforeRefreshMonster, AfterRefreshMonster, AllSideClear,
                                AllSideClear, AllWaveEnd, WaveEnd));

  RunToWaveEnd(arena, 3);
  // Waves 2 and 3 add 4 each and no second 70, since the plan ends with wave 1.
  EXPECT_EQ(arena->economy[2].coinNum, 400 + 70 + 3 * 4) << "income alone";
}

TEST(Waves, TheEarlyCallShortensOfflinePreparationsOnly) {
  test::ArenaOptions online;
  online.room.gameType = qz::GameType::Network;
  Arena networked(online);
  networked->waves.CallMonsterEarly();
  EXPECT_GT(networked->waves.GetTimeInterval(), 3);

  Arena offline;
  offline->waves.CallMonsterEarly();
  EXPECT_EQ(offline->waves.GetTimeInterval(), 3);
}

// A soldier falls `lead` frames before the last monster, so that its body goes around the frame in
// which the wave ends. Sold, it must stay away; not sold, it must be back.
class WaveEndRace : public testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(WaveEndRace, FallenSoldierReturnsUnlessSold) {
  const auto [lead, isSold] = GetParam();
  Arena arena({.kings = true, .plan = {{1, kGrunt, 0}}});
  arena.Execute(1, AddUnit{100, kRecruit, 1});
  Actor& monster = arena.AddMonster({1900, 100});
  // The plan holds no monsters, so the one added by hand keeps the wave open until the test kills
  // it.
  ASSERT_TRUE(arena.RunUntil([&] { return arena->waves.IsSpawnAll(); }));

  FindTroopOnTile(arena.battle(), 1, 1)->ChangeHp(-9999);
  arena.RunFrames(lead);
  monster.ChangeHp(-9999);
  arena.RunSeconds(5.25);
  // The sale is queued here and carried out as the battle runs on, close to the body's return and
  // the wave's end.
  if (isSold) arena->AddCommand({1, SellUnit{1}});
  RunToWaveEnd(arena, 1);
  arena.RunFrames(2);

  const auto defenders = arena.world().GetSelfVec();
  // The King is always among the defenders, so a soldier who is back makes two.
  ASSERT_EQ(defenders.size(), isSold ? 1u : 2u);
  EXPECT_TRUE(defenders.back()->IsInScene());
  EXPECT_FALSE(defenders.back()->IsDead());
}

// Four leads, each with and without a sale, make eight races.
INSTANTIATE_TEST_SUITE_P(Waves, WaveEndRace,
                         testing::Combine(testing::Values(0, 1, 2, 20), testing::Bool()));

}  // namespace
}  // namespace battle
