/*
 * Runs players' commands through the arena and checks what they do to purse, units, king and hero.
 * Execute files a command for a player and runs a frame, so its effect can be read straight after.
 * A player starts with 400 coins, from which the sums below are reckoned.
 */
#include <gmock/gmock.h>

#include "battle/actor/Hero.h"
#include "battle/actor/King.h"
#include "battle/core/Placement.h"
#include "support/battle/Arena.h"

namespace battle {
namespace {

using namespace qz::command;
using namespace test::row;
using qz::Property;
using qz::WorldType;
using test::Arena;

// Building and upgrading cost 100 + 50, which leaves 250 coins and makes a power of 150. A sale in
// the same wave returns the full 150. After the wave has changed, a new recruit brings back only
// 50 of his 100: 400 - 100 + 50 = 350.
TEST(Commands, BuildingUpgradingAndSellingKeepTheBooks) {
  Arena arena;
  const PlayerBattleData& purse = arena->economy[1];
  arena.Execute(1, AddUnit{100, kRecruit, 2});
  arena.Execute(1, UpUnit{50, 2, 1, 1});
  Troop* unit = FindTroopOnTile(arena.battle(), 1, 2);
  ASSERT_TRUE(unit);
  EXPECT_EQ(unit->GetID(), kVeteran);
  EXPECT_EQ(unit->GetPosition(), arena->gameMap.GetTroopTilePos(1, 2));
  EXPECT_EQ(purse.coinNum, 250);
  EXPECT_EQ(purse.iTotalPower, 150);

  arena.Execute(1, UpUnit{50, 2, 1, 1});
  EXPECT_EQ(purse.coinNum, 250) << "an upgrade sent again for the unit as it stood does nothing";
  EXPECT_EQ(purse.iTotalPower, 150);

  arena.Execute(1, SellUnit{2});
  EXPECT_EQ(purse.coinNum, 400) << "all of it, in the wave it was built";
  // The veteran was counted under the recruit he was built as, so his sale lowers that number.
  EXPECT_EQ(purse.vUnitNum.at(kRecruit), 0);
  EXPECT_TRUE(arena.world().GetAllActors().empty());

  arena.Execute(1, AddUnit{100, kRecruit, 2});
  arena->waves.SetCurWave(1);
  arena.Execute(1, SellUnit{2});
  EXPECT_EQ(purse.coinNum, 350) << "half, later";
  EXPECT_EQ(purse.iTotalPower, 0);
}

// A placement sent again before the first came back: the units would stack, past the tiles' count.
TEST(Commands, PlaceOneActorOnATile) {
  Arena arena;
  const PlayerBattleData& purse = arena->economy[1];
  arena.Execute(1, AddUnit{100, kRecruit, 2});
  arena.Execute(1, AddUnit{100, kRecruit, 2});
  // An altar is held off a taken tile just as a second soldier is. Of the three commands only the
  // first was charged, 400 - 100.
  arena.Execute(1, HeroBuild{2});
  EXPECT_EQ(arena.world().GetAllActors().size(), 1u);
  EXPECT_EQ(purse.coinNum, 300);
  EXPECT_EQ(purse.vUnitNum.at(kRecruit), 1);
}

TEST(Commands, AreTrustedWithTheirPrices) {
  Arena arena({.kings = true});
  const PlayerBattleData& purse = arena->economy[2];
  // The price comes out of the purse even if it holds less: 400 - 500 = -100.
  arena.Execute(2, UpUnit{500, 1, 1, 1});
  EXPECT_EQ(purse.coinNum, -100) << "charged although the tile is empty";
  arena.Execute(2, BuyFarmer{});
  arena.Execute(2, BuyFarmer{});
  EXPECT_EQ(purse.farmNum, 2);
  EXPECT_EQ(purse.coinNum, -200) << "charged at the cap too";
  arena.Execute(2, UpTech{});
  arena.Execute(2, UpTech{});
  EXPECT_EQ(purse.techLvl, 2);
  EXPECT_EQ(purse.coinNum, -350) << "not charged without a row";
  arena.Execute(2, UpKing{Property::Atk});
  EXPECT_EQ(purse.woodNum, 100 - 60 - 30);
  EXPECT_EQ(purse.iCoinReward, 4);
  EXPECT_EQ(arena.world(WorldType::Right).FindKing()->GetAttackValue(), 25);
}

TEST(Commands, ThatNameSomethingUnknownChangeNothing) {
  const std::vector<qz::BattleCommand> commands{
      {3, AddUnit{100, kRecruit, 1}},  {0, BuyFarmer{}},           {1, AddUnit{100, 9999, 1}},
      {1, AddUnit{100, kRecruit, 99}}, {1, UpUnit{50, -1, 1, 1}},  {1, HeroBuild{0}},
      {1, AddHero{200, 999}},          {1, UpKing{Property::Def}}, {1, UpKing{Property{77}}},
      {1, BuyMonster{9999}},           {1, BuyMonster{kBrute}},    {1, Unknown{40}},
  };
  // A twin that gets no commands but the same number of frames. Equal hashes after each command
  // show that it left no trace in the state, without naming every field.
  Arena untouched({.kings = true});
  Arena arena({.kings = true});
  for (const auto& command : commands) {
    // Execute runs a frame itself, so the twin runs one too, or the hashes would differ by time
    // alone.
    arena.Execute(command.playerId, command.data);
    untouched.RunFrames();
    ASSERT_EQ(arena->GetStateHash(), untouched->GetStateHash()) << qz::ToInt(command.Type());
  }
}

TEST(Commands, OneAltarGivesOneHeroAndCannotBeSold) {
  Arena arena;
  arena.Execute(1, HeroBuild{3});
  arena.Execute(1, SellUnit{3});
  ASSERT_TRUE(arena.world().FindHeroAltar(1));

  // Both commands wait for the same frame. The first turns the altar into the hero, who takes over
  // its tile, and the second finds no altar to use.
  arena->AddCommand({1, AddHero{200, kHero}});
  arena.Execute(1, AddHero{200, kHero});
  ASSERT_EQ(arena.world().GetAllActors().size(), 1u);
  EXPECT_EQ(FindTroopOnTile(arena.battle(), 1, 3), arena.world().FindHero(1));

  // More upgrades than there are levels: nine take effect, each adding 50 to the 500 hit points,
  // and the other three change nothing.
  for (int i = 0; i < 12; ++i) arena.Execute(1, UpHero{20});
  EXPECT_EQ(arena.world().FindHero(1)->GetLevel(), Hero::kMaxLevel);
  EXPECT_EQ(arena.world().FindHero(1)->GetCurHp(), 500 + 9 * 50);
}

// The soldier is placed during the pause, while the countdown to the first wave has not moved
// after twice its length.
TEST(Commands, RunWhileThePauseHoldsAllElse) {
  Arena arena({.kings = true, .plan = {{1, kGrunt, 1}}});
  arena->SetPause(true);
  arena.Execute(1, AddUnit{100, kRecruit, 1});
  arena.RunSeconds(Arena::kPrepareTime * 2);
  EXPECT_TRUE(FindTroopOnTile(arena.battle(), 1, 1));
  EXPECT_EQ(arena->waves.GetTimeInterval(), Arena::kPrepareTime);
}

// Against a copy, the sale is sent a second time in the name of player 2, while the farmer is sent
// for player 1 alone.
TEST(Commands, AMirrorRepeatsThoseForSoldiersOnly) {
  test::ArenaOptions options;
  options.room.gameType = qz::GameType::Network;
  options.room.gameEnemyType = qz::GameEnemyType::Copy;
  Arena arena(options);
  arena->SendUnitCommand(SellUnit{1});
  arena->SendCommand(BuyFarmer{});
  arena.RunFrames();

  using testing::Field;
  const auto from = [](int id) { return Field(&qz::BattleCommand::playerId, id); };
  EXPECT_THAT(arena.recorder.SentCommands(), testing::ElementsAre(from(1), from(2), from(1)));
  EXPECT_EQ(arena->economy[1].farmNum, 1) << "not before it comes back in a turn";
}

}  // namespace
}  // namespace battle
