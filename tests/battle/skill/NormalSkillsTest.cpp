/*
 * Checks what sets normal attacks apart: they can miss, trigger linkage buffs, and vary by skill
 * id in animation, shots and special hits. LearnAttack builds the row, and a test then casts it
 * once or repeatedly on the foe. Several skills count their shots in the skill object, so such a
 * test learns the skill once and keeps the reference.
 */
#include "support/battle/CombatTest.h"

namespace test {
namespace {

using battle::Actor;
using battle::SkillBase;
using qz::BuffType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class NormalSkillsTest : public CombatTest {
 protected:
  // The hit buffs are short and kLinkage lasts, so repeated attacks do not pile up old buffs. 185
  // is the id the ice skill itself asks for.
  static constexpr int kOnHit = 1;
  static constexpr int kLinkage = 2;
  static constexpr int kLinked = 3;
  static constexpr int kFreeze = 185;

  void SetUp() override {
    const std::string hit = R"({"type": "Attack", "timeNext": -1})";
    Arrange({{kOnHit, BuffType::HitVary_V, {1}, 0, 1},
             {kLinkage, BuffType::AttackCauseBuff, {100}, 0, kForever, {kLinked}},
             {kLinked, BuffType::HitVary_V, {1}, 0, 1},
             {kFreeze, BuffType::HitVary_V, {1}, 0, 1}},
            {EffectRow(9, hit), EffectRow(67, hit), EffectRow(68, hit), LastingEffectRow(50)});
    attacker = &Ally({500, 500});
    foe = &Foe({600, 500});
  }

  SkillBase& LearnAttack(int id, int projectile = 0, const char* customData = "") {
    qz::SkillInfo row = Row(id, qz::SkillType::Normal, customData);
    row.skill_name = "first#second#third";
    row.track_effect = projectile;
    row.buff_id = {{kOnHit}};
    // Only the gun uses effect 50, and its burst is three shots long.
    row.exe_num = projectile == 50 ? 3 : 1;
    return Learn(*attacker, row);
  }
  const std::string& Animation() const { return attacker->GetLook().animation.name; }

  Actor* attacker = nullptr;
  Actor* foe = nullptr;
};

TEST_F(NormalSkillsTest, OnlyANormalAttackCanMissAndWorksLinkages) {
  Buffs().AddBuff(*attacker, kLinkage);
  const Actor& dodger = Foe({600, 600}, {.dodge = 100});
  SkillBase& attack = LearnAttack(17);
  EXPECT_EQ(arena->CountDraws([&] { Cast(attack, &dodger); }), 1);
  EXPECT_EQ(Animation(), "fire_03");
  EXPECT_EQ(Lost(dodger), 0);

  // This skill makes no draw and hits despite a dodge of 100. It also leaves kLinked out, though
  // the linkage is still on the attacker.
  EXPECT_EQ(arena->CountDraws([&] { Cast(Learn(*attacker, Row(900)), &dodger); }), 0);
  EXPECT_EQ(Lost(dodger), 10);
  EXPECT_THAT(BuffIds(dodger), IsEmpty());

  Cast(attack, foe);
  EXPECT_THAT(BuffIds(*foe), ElementsAre(kOnHit, kLinked));
}

TEST_F(NormalSkillsTest, FastHitStrikesTwiceByItsOdds) {
  EXPECT_EQ(arena->CountDraws([&] { Cast(LearnAttack(1054, 0, "0#3"), foe); }), 2);
  EXPECT_EQ(Lost(*foe), 10);
  EXPECT_NE(Animation(), "first");

  // The number after the # is the buff the attacker gains. The total rises from 10 to 30, so this
  // attack strikes twice for 10.
  EXPECT_EQ(arena->CountDraws([&] { Start(LearnAttack(1054, 0, "100#3"), foe); }), 1);
  EXPECT_THAT(BuffIds(*attacker), ElementsAre(3));
  Step(20);
  EXPECT_EQ(Lost(*foe), 30);
}

TEST_F(NormalSkillsTest, EveryThirdFireShotKnocksBack) {
  SkillBase& fire = LearnAttack(1059, 9);
  // The third shot pushes the foe by 100 and the fourth does not, so the count starts over.
  for (const int x : {600, 600, 700, 700}) {
    Cast(fire, foe);
    EXPECT_THAT(foe->GetPosition(), IsAt(x, 500));
  }
  EXPECT_EQ(Lost(*foe), 40);
}

TEST_F(NormalSkillsTest, EveryThirdIceShotFreezesInPlaceOfTheUsualBuffs) {
  SkillBase& ice = LearnAttack(1060, 9);
  for (const int buff : {kOnHit, kOnHit, kFreeze, kOnHit}) {
    Cast(ice, foe);
    EXPECT_THAT(BuffIds(*foe), ElementsAre(buff));
    // The last buff has to run out first, or the next check would find two ids.
    Step(10);
  }
}

TEST_F(NormalSkillsTest, TheMummyShootsAboutOnceInFive) {
  SkillBase& mummy = LearnAttack(14, 9);
  int shots = 0;
  for (int i = 0; i < 90; ++i) {
    Start(mummy, foe);
    Step(4);
    EXPECT_EQ(Animation(), Live(9).empty() ? "first" : "second");
    shots += Live(9).size();
    Step(16);
  }
  // One shot in five gives 90 / 5 = 18, and the band of 10 accepts 8 to 28. Damage does not depend
  // on the draw: 90 attacks of 10 make 900.
  EXPECT_NEAR(shots, 18, 10);
  EXPECT_EQ(Lost(*foe), 900);
}

TEST_F(NormalSkillsTest, AGunFiresOnUntilItsEnemyIsOutOfReach) {
  SkillBase& gun = LearnAttack(15, 50);
  Start(gun, foe);
  Step(8);
  // A shot lands every four frames: 2 after 8 frames, 3 after 12 and 10 after 40. The buff comes
  // only with the third, which completes the burst, and a single effect 50 serves the whole fire.
  EXPECT_EQ(Lost(*foe), 20);
  EXPECT_THAT(BuffIds(*foe), IsEmpty());
  Step(4);
  EXPECT_THAT(BuffIds(*foe), ElementsAre(kOnHit));
  Step(28);
  EXPECT_EQ(Lost(*foe), 100);
  EXPECT_THAT(Live(50), SizeIs(1));

  foe->SetPosition({837, 500});
  EXPECT_EQ(FramesUntil([&] { return !gun.IsExecuting(); }), 4);
  EXPECT_THAT(Live(50), IsEmpty());
}

TEST_F(NormalSkillsTest, AGunGivesWayToASkillAfterAFullBurst) {
  SkillBase& gun = LearnAttack(15, 50);
  Start(gun, foe);
  Learn(*attacker, Row(900));
  // The burst is finished before the gun yields: 3 shots * 4 frames = 12.
  EXPECT_EQ(FramesUntil([&] { return !gun.IsExecuting(); }), 12);
}

}  // namespace
}  // namespace test
