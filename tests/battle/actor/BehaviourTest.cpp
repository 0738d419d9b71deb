/*
 * Follows actors through their states: walking, fighting, being trapped or knocked back, dying,
 * and how they look meanwhile. A test places actors, gives a goal, a target or a buff, and lets
 * frames run until a condition holds or a time is over. A frame lasts a twentieth of a second, and
 * the exact positions and counts of frames below rest on that.
 */
#include <gmock/gmock.h>

#include "battle/actor/King.h"
#include "battle/actor/Soldier.h"
#include "battle/buff/BuffManager.h"
#include "battle/core/Placement.h"
#include "battle/state/StateManager.h"
#include "support/battle/Arena.h"

namespace battle {
namespace {

using enum qz::StateType;
using namespace test::row;
using qz::Point;
using test::Arena;

// A target that neither sees nor hurts anyone, and dies after 100 points of damage.
const test::Fighter kDummy{.hp = 100, .attack = 0, .view = 0};

bool IsIn(const Actor& actor, qz::StateType state) { return actor.GetStateManager().IsIn(state); }

void SendTo(Actor& actor, Point goal) {
  // The goal comes first so that the Move state finds it when it begins.
  actor.SetFinalTargetPos(goal);
  actor.GetStateManager().ChangeState(Move);
}

// At speed 60 a frame covers 3, so 33 frames lead from 100 to 199. A full step more would end at
// 202; the last one is cut to 1, the walker stands exactly on the goal and falls idle.
TEST(Walking, ALegEndsExactlyOnItsPoint) {
  Arena arena;
  Actor& walker = arena.AddSoldier({100, 100}, {.speed = 60});
  SendTo(walker, {200, 100});
  arena.RunFrames(33);
  EXPECT_DOUBLE_EQ(walker.GetPosition().x, 199);
  arena.RunFrames();
  EXPECT_EQ(walker.GetPosition(), (Point{200, 100}));
  EXPECT_TRUE(IsIn(walker, Idle));
}

TEST(Walking, AtSpeedZeroWaitsForAChangeOfSpeed) {
  Arena arena;
  Actor& walker = arena.AddSoldier({100, 100}, {.speed = 0});
  SendTo(walker, {100, 200});
  arena.RunSeconds(2);
  EXPECT_EQ(walker.GetPosition(), (Point{100, 100}));
  // The speed is written straight into the buff data here, so the state has to be told of the
  // change by a call of its own. The leg was kept while he stood still: at speed 100 its 100 units
  // take one second.
  walker.dataBuff[qz::Property::Speed].value = 100;
  walker.GetStateManager().OnSpeedChange();
  EXPECT_EQ(walker.GetLook().animation.NameFor(true), "BMrun");
  EXPECT_EQ(walker.GetLook().animation.NameFor(false), "run");
  arena.RunSeconds(1.1);
  EXPECT_EQ(walker.GetPosition(), (Point{100, 200}));
}

// The fight sends the walker towards {900, 100}, and the knock back then puts him at {100, 300},
// off that path. A new patrol that still held the old leg would move him in its first frame.
TEST(Walking, APatrolDoesNotResumeTheLegOfAnEarlierOne) {
  Arena arena;
  Actor& walker = arena.AddSoldier({100, 100});
  FightState& fight = arena->fighting[qz::WorldType::Left];
  fight.StartFighting(qz::GroupType::Self, {900, 100});
  arena.RunSeconds(1);
  walker.SetHitBackPos({100, 300});
  // The position to slide to is cleared on arrival, which marks the end of the knock back.
  ASSERT_TRUE(arena.RunUntil([&] { return !walker.GetHitBackPos(); }));

  fight.EndFighting();
  walker.GetStateManager().ChangeState(Patrol);
  arena.RunFrames();
  EXPECT_EQ(walker.GetPosition(), (Point{100, 300}));
}

// The edge lies between 118 and 119, well past the 50 that is passed in, because part of both
// bodies is added.
TEST(Fighting, ReachCountsAFifthOfBothBodies) {
  Arena arena;
  const Actor& soldier = arena.AddSoldier({0, 0});
  EXPECT_TRUE(soldier.IsInAttackRangeForPos({0, 0}, {118, 0}, 50));
  EXPECT_FALSE(soldier.IsInAttackRangeForPos({0, 0}, {119, 0}, 50));
}

TEST(Fighting, AGuardChasesKillsAndWalksHome) {
  Arena arena;
  const Point post{500, 500};
  Actor& guard = arena.AddSoldier(post, {.attack = 50});
  // The tag is kept instead of a reference, because the wait below ends when the prey has left the
  // world and a reference would then dangle.
  const int prey = arena.AddMonster({850, 500}, kDummy).GetTag();
  ASSERT_TRUE(arena.RunUntil([&] { return !arena.world().FindActorByTag(prey); }));

  // The body stays for some seconds after the death, which gives the guard time to walk home, so
  // the whole round is already in the history.
  EXPECT_THAT(guard.GetStateManager().GetHistory(),
              testing::ElementsAre(Idle, Track, Attack, Patrol, Move, Idle));
  EXPECT_EQ(guard.GetPosition(), post);
  EXPECT_FALSE(arena->fighting[qz::WorldType::Left].IsStartFighting());
  // An arena starts a player with 400 coins; the other 10 came with the kill.
  EXPECT_EQ(arena->economy[1].coinNum, 410);
}

TEST(Fighting, DistantGuardsJoinInExceptInMissions) {
  for (const auto room : {qz::RoomType::Guide, qz::RoomType::Mission}) {
    test::ArenaOptions options;
    options.room.roomType = room;
    Arena arena(options);
    // An attack of 1 keeps the prey alive, so the fight is still going on when the distant guard
    // is looked at.
    arena.AddSoldier({1750, 500}, {.attack = 1});
    arena.AddMonster({1800, 500}, kDummy);
    const Actor& distant = arena.AddSoldier({100, 500});
    arena.RunSeconds(2);
    EXPECT_EQ(IsIn(distant, Idle), room == qz::RoomType::Mission);
  }
}

// Twelve brutes meet twelve soldiers, and the condition passed to RunUntil doubles as a check made
// again and again while they fight.
TEST(Fighting, ACrowdSpreadsOutAndNobodyJumps) {
  Arena arena({.kings = true, .plan = {{1, kBrute, 12}}});
  for (int i = 0; i < 12; ++i) arena.AddSoldier({700, 400.0 + i * 70}, {.hp = 3000, .attack = 80});
  std::map<int, Point> lastSeen;
  std::size_t mostAttackers = 0;
  const auto watch = [&] {
    std::set<qz::Tile> tiles;
    for (const ActorBase* actor : arena.world().GetAllActors()) {
      // emplace inserts only if the tag is new. An actor seen for the first time thus gets its
      // present position and a distance of 0, any other the position of the previous look.
      const Point last = lastSeen.emplace(actor->GetTag(), actor->GetPosition()).first->second;
      // The last step of a leg may be a little longer than the others.
      EXPECT_LE(qz::Distance(last, actor->GetPosition()), actor->AsActor()->GetSpeed() * 0.07);
      lastSeen[actor->GetTag()] = actor->GetPosition();
      // A set counts a tile once however many attackers stand on it, so the 18 asked for below
      // means 18 separate tiles in use at one moment.
      if (IsIn(*actor->AsActor(), Attack)) tiles.insert(actor->GetTileKey().value());
    }
    mostAttackers = std::max(mostAttackers, tiles.size());
    return arena->waves.IsSpawnAll() && arena.world().IsAllSideDead(qz::GroupType::Enemy);
  };
  // No soldiers stand on the right. A king who fell there twice would decide the battle and pause
  // it before the left side is done.
  arena.world(qz::WorldType::Right).FindKing()->SetHurtless(true);
  EXPECT_TRUE(arena.RunUntil(watch, 120));
  EXPECT_GE(mostAttackers, 18u);
}

// A charm of three seconds, before a fight and in the middle of one. While it lasts the monster's
// searches ask among the defenders, where it was never filed, so it finds nobody; once it is over
// it looks for a defender again.
TEST(Fighting, ACharmedMonsterTurnsOnNobodyAndFightsOnWhenTheCharmEnds) {
  for (const bool inFight : {false, true}) {
    SCOPED_TRACE(inFight ? "charmed in a fight" : "charmed before it");
    Arena arena({.tables = {{"buff.csv",
                             "id,type,value,effect_id,time,custom_data\n"
                             "int,int,char,int,float,char\n"
                             "1,8,0,0,3,\n"}}});
    Actor& turncoat = arena.AddMonster({900, 500});
    const Actor& comrade = arena.AddMonster({1000, 500}, kDummy);
    // With a million hit points the soldier outlasts the test, and each blow on him still shows as
    // a loss.
    const Actor& soldier = arena.AddSoldier({700, 500}, {.hp = 1e6, .attack = 0, .view = 0});
    if (inFight) {
      ASSERT_TRUE(arena.RunUntil([&] { return soldier.GetCurHp() < 1e6; }));
    }
    ASSERT_TRUE(arena->BuffMng().AddBuff(turncoat, 1));
    arena.RunSeconds(0.5);  // a blow already under way lands
    // Read after the half second, so that a blow begun before the charm is not mistaken for one
    // struck under it. With the two seconds below, 2.5 of the charm's 3 are over and it still
    // holds.
    const double soldierHp = soldier.GetCurHp();
    arena.RunSeconds(2);
    EXPECT_TRUE(turncoat.IsCharmed());
    EXPECT_EQ(comrade.GetCurHp(), 100);
    EXPECT_EQ(soldier.GetCurHp(), soldierHp);
    EXPECT_EQ(turncoat.GetEnemy(), nullptr);

    // The limit of 5 seconds leaves room for the rest of the charm, a new search and the next
    // blow.
    EXPECT_TRUE(arena.RunUntil([&] { return soldier.GetCurHp() < soldierHp; }, 5));
    EXPECT_FALSE(turncoat.IsCharmed());
    EXPECT_EQ(comrade.GetCurHp(), 100);
  }
}

// The level rises while the Attack state is under way, just after its first blow. The state must
// carry on with the changed soldier, or the prey would outlive the three seconds.
TEST(Fighting, ASoldierEvolvedInMidAttackFightsOn) {
  Arena arena;
  Soldier& soldier = *PlaceSoldier(arena.battle(), 1, 1, kRecruit);
  const Actor& prey = arena.AddMonster(soldier.GetPosition() + Point{60, 0}, kDummy);
  ASSERT_TRUE(arena.RunUntil([&] { return prey.GetCurHp() < 100; }));
  soldier.LevelUp(1);
  EXPECT_TRUE(arena.RunUntil([&] { return prey.IsDead(); }, 3));
}

TEST(Fighting, ASoldierSoldInMidAttackEndsItsPartInTheFight) {
  Arena arena;
  const Soldier& soldier = *PlaceSoldier(arena.battle(), 1, 1, kRecruit);
  arena.AddMonster(soldier.GetPosition() + Point{60, 0}, kDummy);
  ASSERT_TRUE(arena.RunUntil([&] { return IsIn(soldier, Attack); }));
  // The number is the tile he was placed on. The sale takes him out of the world, so his reference
  // is not used again after it.
  arena.Execute(1, qz::command::SellUnit{1});
  EXPECT_FALSE(arena->fighting[qz::WorldType::Left].IsStartFighting());
}

// Two traps set and one lifted leave him held. A knock back still moves him, by at most 30 a
// frame: 1000 to 1030, then the remaining 25 to 1055. Once the second trap is lifted he walks back
// to his post.
TEST(Control, TrapsAreCountedAndAKnockBackSlidesWithoutFreeing) {
  Arena arena({.kings = true});
  Actor& victim = arena.AddSoldier({1000, 100});
  victim.SetTrapped(true);
  victim.SetTrapped(true);
  victim.SetTrapped(false);
  victim.SetHitBackPos({1055, 100});
  arena.RunFrames();
  EXPECT_EQ(victim.GetPosition().x, 1030);
  arena.RunFrames();
  EXPECT_EQ(victim.GetPosition().x, 1055);
  EXPECT_TRUE(IsIn(victim, Trapped));
  victim.SetTrapped(false);
  EXPECT_TRUE(arena.RunUntil([&] { return victim.GetPosition().x == 1000; }, 1));

  // A king does not enter the Trapped state, but stays in the one of a building.
  arena.world().FindKing()->SetTrapped(true);
  EXPECT_TRUE(IsIn(*arena.world().FindKing(), BuildingIdle));
}

TEST(Control, TheDeadStayDeadFadeAndLeave) {
  Arena arena;
  Actor& fallen = arena.AddSoldier({1000, 100});
  fallen.ChangeHp(-9999);
  // Stops in the middle of the fade, where the opacity is half of 255. Trapping him at that point
  // must not pull him out of the Dead state.
  arena.RunSeconds(5.15);
  fallen.SetTrapped(true);
  EXPECT_TRUE(IsIn(fallen, Dead));
  EXPECT_NEAR(fallen.GetLook().opacity.to, 127.5, 1e-6);
  arena.RunSeconds(0.3);
  EXPECT_EQ(arena.recorder.Count("exit 2"), 1);
}

TEST(Look, AttackClipsFollowTheAttackSpeedAndTintsStack) {
  Arena arena;
  Actor& actor = arena.AddSoldier({100, 100});
  // A ratio of 0.3 brings fire_03 down to 1 - 0.3 = 0.7. Whether a clip follows goes by its name,
  // and attack01 and stand keep their pace.
  actor.dataBuff[qz::Property::AtkSp].ratio = 0.3;
  for (const auto& [clip, speed] : {std::pair{"fire_03", 0.7}, {"attack01", 1.0}, {"stand", 1.0}}) {
    actor.PlayAnimation(clip);
    EXPECT_DOUBLE_EQ(actor.GetLook().animation.timeScale, speed) << clip;
  }

  constexpr Color kRed{255, 0, 0};
  constexpr Color kBlue{0, 0, 255};
  // Red is set again on top of blue. Taking red off uncovers blue, and the plain colour returns
  // once each tint has been taken off.
  for (const Color color : {kRed, kBlue, kRed}) actor.SetColor(color);
  actor.UnsetColor(kRed);
  EXPECT_EQ(actor.GetLook().tint, kBlue);
  actor.UnsetColor(kRed);
  actor.UnsetColor(kBlue);
  EXPECT_EQ(actor.GetLook().tint, Color{});
}

}  // namespace
}  // namespace battle
