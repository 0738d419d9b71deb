/*
 * Checks damage from the formula down to the hit points. AttackFormula only computes, HurtEnemy
 * draws for hit and crit and files the loss, and ChangeHp collects changes that take effect in the
 * actor's next frame. That is why a frame runs between a blow and the look at what it cost. The
 * kings' revival and the way their hit points follow a level close the file.
 */
#include <gtest/gtest.h>

#include "battle/Damage.h"
#include "battle/actor/HeroAltar.h"
#include "battle/actor/King.h"
#include "battle/core/Placement.h"
#include "support/battle/Arena.h"

namespace battle {
namespace {

using enum qz::CareerType;
using qz::Property;
using test::Arena;

// Too far apart to see each other.
constexpr qz::Point kHere{600, 100};
constexpr qz::Point kThere{1800, 100};

// Between equals the result is 50. The stronger career does half as much again, 75, and the weaker
// half, 25, while Fly and Non stand outside the circle.
TEST(Damage, CareersBeatOneAnotherInACircle) {
  struct Case {
    qz::CareerType attacker;
    qz::CareerType target;
    double damage;
  };
  Arena arena;
  for (const auto& [attacker, target, damage] : {Case{Saber, Saber, 50},
                                                 {Saber, Archer, 75},
                                                 {Saber, Caster, 25},
                                                 {Archer, Caster, 75},
                                                 {Archer, Saber, 25},
                                                 {Caster, Saber, 75},
                                                 {Caster, Archer, 25},
                                                 {Saber, Fly, 50},
                                                 {Non, Archer, 50}}) {
    const Actor& victim = arena.AddMonster(kThere, {.defense = 15, .career = target});
    EXPECT_DOUBLE_EQ(AttackFormula({.atk = 100, .career = attacker}, victim), damage);
  }
}

// 40 percent of an attack of 100 is 40. The two tenacities make it 40 * 1.5 * 0.5 = 30 and the
// buster for archers, the middle one, doubles it to 60; the fixed 7 is added last, giving 67. The
// nines would show if another career's buster were picked.
TEST(Damage, FactorsSpareTheFixedPart) {
  Arena arena;
  Actor& victim = arena.AddMonster(kThere, {.career = Archer});
  victim.dataBuff[Property::Tenacity].value = 50;
  victim.dataBuff[Property::TenacityToArcher].value = -50;
  const ActorParams archer{.atk = 100, .career = Archer, .buster = {9, 2, 9}};
  EXPECT_DOUBLE_EQ(AttackFormula(archer, victim, 40, 7), 40 * 1.5 * 0.5 * 2 + 7);
}

// A hit rate of 100 or a blow that must hit needs no draw, nor does a crit rate of 0. A rate of 0
// to hit and a crit rate of 100 still cost one each. A miss ends the matter before the crit is
// drawn.
TEST(Damage, DrawsOnlyForWhatIsInDoubt) {
  struct Case {
    double hit;
    double crit;
    bool mustHit;
    int draws;
    double loss;
  };
  for (const Case& blow : {Case{100, 0, false, 0, 15},
                           {0, 0, true, 0, 15},
                           {0, 100, false, 1, 0},
                           {100, 100, false, 1, 30},
                           {99.9, 100, false, 2, 30}}) {
    Arena arena;
    Actor& victim = arena.AddMonster(kThere);
    const ActorParams params{.atk = 10, .hit = blow.hit, .crit = blow.crit};
    EXPECT_EQ(arena.CountDraws([&] { HurtEnemy(params, &victim, 100, 5, blow.mustHit); }),
              blow.draws);
    // The plain loss is 10 + 5 = 15, and a crit doubles the fixed part too, to 30.
    arena.RunFrames();
    EXPECT_EQ(1000 - victim.GetCurHp(), blow.loss);
    EXPECT_EQ(arena.recorder.Count("word 2 miss"), blow.loss == 0);
  }
}

TEST(Damage, PassesAnAltarByWithoutADraw) {
  Arena arena;
  HeroAltar* altar = PlaceHeroAltar(arena.battle(), 1, 1);
  // A crit rate of 50 would need a draw on an ordinary target, so a count of 0 shows that the
  // altar is turned away first.
  EXPECT_EQ(arena.CountDraws([&] { EXPECT_FALSE(HurtEnemy({.atk = 9, .crit = 50}, altar)); }), 0);
}

TEST(Health, ABlowIsReflectedAndFeedsItsStriker) {
  Arena arena;
  qz::ActorInfo thorny = test::Fighter{}.ToInfo();
  thorny.property[Property::Reflect] = 20;
  Actor& victim = arena.Add(qz::ActorType::Soldier, 1, qz::GroupType::Self, kHere, &thorny);
  Actor& striker = arena.AddMonster(kThere);
  striker.dataBuff[Property::SuckHp].value = 10;

  victim.ChangeHp(-50, false, striker.GetTag());
  // An indirect loss is neither reflected nor does it feed the striker. Only the 50 counts for
  // him: he loses 20 percent of it, 10, and gains 10 percent, 5.
  victim.ChangeHp(-100, true, striker.GetTag());
  EXPECT_EQ(victim.GetCurHp(), 1000) << "not before its next frame";
  arena.RunFrames();
  EXPECT_EQ(victim.GetCurHp(), 850);
  EXPECT_EQ(striker.GetCurHp(), 1000 - 10 + 5);
}

TEST(Health, AFramesChangesAreSummedAndTheHurtlessOnlyGain) {
  Arena arena;
  Actor& actor = arena.AddSoldier(kHere);
  // Taken one by one the first change would kill him. Summed they come to -500, and he lives.
  actor.ChangeHp(-5000);
  actor.ChangeHp(4500);
  arena.RunFrames();
  EXPECT_EQ(actor.GetCurHp(), 500);

  actor.SetHurtless(true);
  // While he is hurtless the loss is dropped and the gain kept, so 500 becomes 600.
  actor.ChangeHp(-5000);
  actor.ChangeHp(100);
  arena.RunFrames();
  EXPECT_EQ(actor.GetCurHp(), 600);

  // Pushes the maximum below zero, where the percentage must be 0 and not negative.
  actor.dataBuff[Property::HP].ratio = -1.5;
  EXPECT_EQ(actor.GetHpPercentage(), 0);
}

TEST(King, RisesOnceAndFallsTheSecondTime) {
  Arena arena({.kings = true});
  King& king = *arena.world().FindKing();
  king.ChangeHp(-9999);
  arena.RunFrames();
  EXPECT_EQ(king.GetCurHp(), 500);
  EXPECT_FALSE(arena->outcome.GetLoser());
  // Each king has a revival of his own; the left one's leaves the right one's unused.
  EXPECT_FALSE(arena.world(qz::WorldType::Right).FindKing()->HasRevived());

  king.ChangeHp(-9999);
  arena.RunFrames();
  EXPECT_EQ(arena->outcome.GetLoser(), qz::WorldType::Left);
  EXPECT_TRUE(arena->IsPause());
}

TEST(King, KeepsHisShareOfHitPointsAndAtLeastOne) {
  for (const auto& [before, after] : {std::pair{300.0, 360.0}, {0.25, 1.0}}) {
    Arena arena({.kings = true});
    King& king = *arena.world().FindKing();
    king.SetCurHp(before);
    king.LevelUp(Property::HP, 1);
    EXPECT_EQ(king.GetCurHp(), after);
    EXPECT_FALSE(king.HasRevived());
  }
}

}  // namespace
}  // namespace battle
