/*
 * Covers how the actor world hands out tags, answers searches, spreads decisions over frames and
 * lets summons end, and then what a tap opens. Searches are filed with a callback and answered
 * while frames run, so a test files its requests, runs the arena and only then reads what the
 * callbacks noted. The order in which actors are added matters throughout, because tags and turns
 * follow it.
 */
#include <gmock/gmock.h>

#include "battle/actor/HeroAltar.h"
#include "battle/actor/King.h"
#include "battle/actor/Soldier.h"
#include "battle/core/Placement.h"
#include "rules/TileSearch.h"
#include "support/battle/Arena.h"

namespace battle {
namespace {

using namespace test::row;
using qz::ActorType;
using qz::GroupType;
using test::Arena;
using testing::ElementsAre;

// With no range of sight these actors find nobody by themselves, so the answers a test sees come
// from its own requests.
const test::Fighter kBlind{.view = 0};

// The kings hold tags 1 and 2, and filling the pool gives 3 and 4 to two grunts that wait in it. A
// brute made afterwards therefore gets 5, the next two grunts come out of the pool with 3 and 4,
// and the third finds it empty and gets 6.
TEST(ActorManager, PooledActorsTakeTheirTagsWhenThePoolIsFilled) {
  Arena arena({.kings = true});
  ActorManager& world = arena.world();
  world.PrepareActor(ActorType::Monster, kGrunt, 2);
  const auto create = [&](int id) {
    return world.CreateActor(ActorType::Monster, id, GroupType::Enemy)->GetTag();
  };
  // An unknown id yields null and uses up no tag, or the brute below would not get 5.
  EXPECT_FALSE(world.CreateActor(ActorType::Monster, 9999, GroupType::Enemy));
  // A braced list is evaluated from left to right, which fixes the order of the four creations.
  const std::vector tags{create(kBrute), create(kGrunt), create(kGrunt), create(kGrunt)};
  EXPECT_THAT(tags, ElementsAre(5, 3, 4, 6));
  EXPECT_EQ(world.FindKing()->GetTag(), 1);
}

TEST(ActorManager, TenSearchesAreServedAFrameTheTenthFirst) {
  Arena arena;
  std::vector<int> served;
  for (int i = 1; i <= 12; ++i) {
    // The number is captured by copy because the callback runs in a later frame, when the loop's
    // variable is gone.
    arena.world().AddFindEnemyReq(GroupType::Self, {[&, i](Actor*) { served.push_back(i); }});
  }
  // The first frame takes the ten oldest requests and answers them from the tenth back to the
  // first; the second does the same with the two left over, 12 before 11.
  arena.RunFrames(2);
  EXPECT_THAT(served, ElementsAre(10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 12, 11));
}

// The monster 10 away hides and the one 20 away is excluded by its tag. The remaining two both
// stand exactly 100 away, on the very edge of the range, which still counts, and the one added
// first wins.
TEST(ActorManager, FindsTheNearestWhoIsNotHidingAndTheOlderOfEquals) {
  Arena arena;
  arena.AddMonster({510, 500}, kBlind).SetIsHiding(true);
  const Actor& excluded = arena.AddMonster({520, 500}, kBlind);
  const Actor& older = arena.AddMonster({600, 500}, kBlind);
  arena.AddMonster({400, 500}, kBlind);
  const Actor* found = nullptr;
  arena.world().AddFindEnemyReq(GroupType::Self, {.cb = [&](Actor* actor) { found = actor; },
                                                  .pos = {500, 500},
                                                  .rangeSQ = 100 * 100,
                                                  .exId = excluded.GetTag()});
  arena.RunFrames();
  EXPECT_EQ(found, &older);
}

// A charmed monster asks as a defender, but only those created as defenders are answered so.
TEST(ActorManager, ACharmedMonsterFindsNeitherAnOpponentNorASpot) {
  Arena arena;
  Actor& charmed = arena.AddMonster({500, 500}, kBlind);
  const Actor& monster = arena.AddMonster({520, 500}, kBlind);
  const Actor& soldier = arena.AddSoldier({540, 500}, kBlind);
  charmed.SetIsCharmed(true);
  std::vector<std::string> answers;
  // The name is copied into the callback, since the parameter no longer exists when the answer
  // comes.
  const auto search = [&](const Actor& requester, GroupType side, std::string name) {
    arena.world().AddFindEnemyReq(side,
                                  {.cb = [&answers, name](Actor*) { answers.push_back(name); },
                                   .actorId = requester.GetTag()});
  };
  const auto spot = [&](const Actor& requester, const Actor& target, GroupType side,
                        std::string name) {
    arena.world().AddFindHoleReq(side, {.cb = [&answers, name](auto) { answers.push_back(name); },
                                        .tag = requester.GetTag(),
                                        .eTag = target.GetTag()});
  };
  // The charmed monster was created as an enemy, so these two requests for the defenders' side are
  // never answered; the three after them show that the same calls work for actors on the side they
  // ask for.
  search(charmed, GroupType::Self, "charmed searches");
  spot(charmed, monster, GroupType::Self, "charmed spots");
  search(soldier, GroupType::Self, "soldier searches");
  spot(soldier, monster, GroupType::Self, "soldier spots");
  search(monster, GroupType::Enemy, "monster searches");
  arena.RunFrames();
  EXPECT_THAT(answers, testing::UnorderedElementsAre("soldier searches", "soldier spots",
                                                     "monster searches"));
}

// Of the twenty actors the last eight decide first, which are guards 11 to 18, and the next eight,
// guards 3 to 10, follow a frame later.
TEST(ActorManager, EightActorsDecideAFrameFromTheLastDownwards) {
  Arena arena;
  arena.AddMonster({1000, 1000}, kBlind);
  std::vector<Actor*> guards;
  for (int i = 0; i < 19; ++i) guards.push_back(&arena.AddSoldier({700.0 + i * 25, 1200}));
  const auto firstWithEnemy = [&] {
    // Gives the index of the first guard that has an enemy, or 19 if none has.
    return std::ranges::find_if(guards, &Actor::GetEnemy) - guards.begin();
  };
  arena.RunFrames(2);
  EXPECT_EQ(firstWithEnemy(), 11);
  arena.RunFrames();
  EXPECT_EQ(firstWithEnemy(), 3);
}

TEST(ActorManager, ASummonLastsForItsLifeOrItsSummonersAndLeavesNoTileBehind) {
  Arena arena;
  Actor& summoner = arena.AddSoldier({100, 100});
  const auto summon = [&](int id, double x, double life, std::optional<int> by) -> Actor& {
    qz::ActorInfo info = kBlind.ToInfo(id);
    info.life = life;
    info.summonerTag = by;
    return arena.Add(ActorType::SummonUnit, id, GroupType::Self, {x, 500}, &info);
  };
  const Actor& brief = summon(1, 300, 1, {});
  const Actor& bound = summon(1, 400, 99, summoner.GetTag());
  // The id decides here: asked for as a SummonUnit, 5504 becomes a Tower.
  EXPECT_EQ(summon(5504, 500, 99, {}).GetType(), ActorType::Tower);

  arena.RunSeconds(1.1);
  EXPECT_TRUE(brief.IsDead());
  EXPECT_FALSE(bound.IsDead());
  // The bound summon still has most of its 99 seconds, so only the death of its summoner can end
  // it now.
  summoner.ChangeHp(-9999);
  arena.RunFrames(2);
  EXPECT_TRUE(bound.IsDead());

  // The reset keeps the soldier, though dead, and drops the summons, whose tile must be free
  // again.
  arena.world().ResetUnits();
  arena.RunFrames();
  EXPECT_THAT(arena.world().GetAllActors(), ElementsAre(&summoner));
  EXPECT_FALSE(arena->occupancy.IsTaken(qz::GetGridForPos({500, 500})));
}

TEST(Focus, ATapOpensWhatThisSeatMaySee) {
  test::ArenaOptions options;
  options.room.bShowFog = true;
  Arena arena(options);
  Soldier& own = *PlaceSoldier(arena.battle(), 1, 1, kRecruit);
  Soldier& theirs = *PlaceSoldier(arena.battle(), 2, 1, kRecruit);
  HeroAltar& altar = *PlaceHeroAltar(arena.battle(), 1, 2);
  // Drops what placing the three actors recorded, so that the list below holds the taps alone.
  arena.recorder.events.clear();

  EXPECT_TRUE(own.HitTest(own.GetPosition() + qz::Point{19, 59}));
  EXPECT_FALSE(own.HitTest(own.GetPosition() + qz::Point{0, -1}));
  // The first tap opens the menu and a second on the same soldier its detail.
  own.OnTouchEnded();
  own.OnTouchEnded();
  theirs.OnTouchEnded();
  arena->waves.StartInBattle();
  altar.OnTouchEnded();
  EXPECT_THAT(arena.recorder.events,
              ElementsAre("menu 2", "detail 2", "detail -1", "detail -1", "refused 7"));

  own.OnTouchEnded();
  // Selling the soldier in focus has to clear the focus, or it would go on pointing at one who has
  // left.
  own.BeSold();
  EXPECT_FALSE(arena->focus.GetFocusNode());
}

}  // namespace
}  // namespace battle
