/*
 * Passive skills are tried here on a small set of made-up buff and effect rows, which the fixture
 * arranges before each test along with a holder. A test adjusts a row, lets an actor learn it and
 * brings about its occasion, such as a kill, a blow, a reset or a first attack. What came of it is
 * read from buff ids, live effects, looks, hp and new actors.
 */
#include "support/battle/CombatTest.h"

namespace test {
namespace {

using battle::Actor;
using qz::BuffType;
using qz::SkillType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class PassivesTest : public CombatTest {
 protected:
  void SetUp() override {
    // Row 226 carries effect 10, which the summoning test counts to see that the buff's look came
    // along.
    Arrange({{1, BuffType::DefVary, {1}, 0, kForever},
             {2, BuffType::Hiding, {0}, 0, kForever},
             {226, BuffType::Zombie, {}, 10, kForever},
             {233, BuffType::Shield, {5}, 0, kForever},
             {234, BuffType::Trapped, {}, 0, kForever},
             {235, BuffType::Hiding, {}, 0, 0.5}},
            {LastingEffectRow(7, R"({"type": "Follow", "timeNext": -1, "time": -1})"),
             EffectRow(8, R"({"type": "RangeAttack", "timeNext": -1})"),
             EffectRow(9, R"({"type": "Collide", "timeNext": -1, "groupType": "Enemy",
                              "overType": "Time", "value": 3})"),
             LastingEffectRow(10)});
    holder = &Ally({500, 500});
  }

  // With buff 2 for itself and buff 1 for others.
  static qz::SkillInfo Passive(int id, const char* customData = "") {
    qz::SkillInfo row = Row(id, SkillType::Passive, customData);
    row.get_buff_id = {2};
    row.buff_id = {{1}};
    return row;
  }

  Actor* holder = nullptr;
};

TEST_F(PassivesTest, AHaloLastsWhileAnyHolderStandsHoweverOftenAnotherIsLeft) {
  qz::SkillInfo row = Passive(3000);
  row.atk_effect = 7;
  Actor& other = Ally({400, 500});
  battle::SkillBase& halo = Learn(*holder, row);
  Learn(other, row);
  EXPECT_THAT(Live(7).at(1)->GetLook().scale, IsAt(1, 0.5));
  EXPECT_THAT(Live(7).at(1)->GetPosition(), IsAt(400, 500));

  // Two exits of one halo against two holders: a count lowered at each call would fall to 0 here
  // and take buff 1 away, though the other holder still stands.
  halo.OnExit();
  halo.OnExit();
  EXPECT_THAT(BuffIds(*holder), ElementsAre(1));
  Dismiss(*holder);
  other.GetSkillManager().ClearSkills();
  EXPECT_THAT(BuffIds(other), IsEmpty());
  EXPECT_THAT(Live(7), IsEmpty());
}

TEST_F(PassivesTest, AUnitThatFellJustBeforeTheWaveEndedRisesWithItsHalos) {
  Actor& fallen = Ally({400, 500});
  Learn(*holder, Passive(3000));
  Kill(fallen);
  Step();
  // The reset comes one frame after the kill, and nobody learns the halo again, so buff 1 must
  // reach the risen unit from the holder's standing halo.
  arena->world().ResetUnits();
  Step();
  EXPECT_THAT(BuffIds(fallen), ElementsAre(1));
}

TEST_F(PassivesTest, ABuffPassiveForcesItsBuffsOnAndKeepsThemOverAReset) {
  Actor& boss = Foe({900, 500}, {.rank = qz::MonsterType::Boss});
  qz::SkillInfo row = Passive(3000);
  row.type = SkillType::BuffPassive;
  Learn(boss, row);
  boss.GetSkillManager().Reset();
  Step();
  EXPECT_TRUE(boss.IsHiding());
  boss.GetSkillManager().OnExit();
  Step();
  EXPECT_FALSE(boss.IsHiding());
}

TEST_F(PassivesTest, StealthEndsWithTheFirstAttack) {
  Learn(*holder, Passive(1033));
  arena->RunFrames();
  EXPECT_TRUE(holder->IsHiding());
  EXPECT_EQ(holder->GetLook().opacity.to, 102);

  // Added only now: a holder with a foe in reach would attack and lose the opacity of 102, two
  // fifths of the full 255, before it could be read.
  const Actor& foe = Foe({550, 500});
  ASSERT_TRUE(arena->RunUntil([&] { return Lost(foe) > 0; }));
  EXPECT_FALSE(holder->IsHiding());
  EXPECT_EQ(holder->GetLook().opacity.to, 255);
}

TEST_F(PassivesTest, GetHurtDrawsOnlyBelowItsThreshold) {
  Learn(*holder, Passive(2006, "100#30"));
  const Actor& attacker = Foe({900, 500});
  // The blow of 1 carries the attacker's tag, which is how buff 1 finds its way back. From 301 it
  // leaves 300, which is not below the threshold, so not even a random number is drawn; from 300
  // it leaves 299, and one is.
  const auto blowAt = [&](double hp) {
    holder->SetCurHp(hp);
    holder->ChangeHp(-1, /*isIndirect=*/false, attacker.GetTag());
    return arena->CountDraws([&] { Step(); });
  };
  EXPECT_EQ(blowAt(301), 0);
  EXPECT_THAT(BuffIds(*holder), IsEmpty());
  EXPECT_EQ(blowAt(300), 1);
  EXPECT_THAT(BuffIds(*holder), ElementsAre(2));
  EXPECT_THAT(BuffIds(attacker), ElementsAre(1));
}

TEST_F(PassivesTest, TheRebornRiseWholeUnlessStruckDownAgain) {
  Learn(*holder, Passive(2031, "2"));
  Kill(*holder);
  Step();
  EXPECT_EQ(holder->GetCurHp(), 1);
  EXPECT_THAT(BuffIds(*holder), ElementsAre(233, 234));
  // The custom value 2 means two seconds, 40 frames at 20 a second; one has been stepped already,
  // so 39 are left.
  EXPECT_EQ(FramesUntil([&] { return Lost(*holder) == 0; }), 39);
  EXPECT_THAT(BuffIds(*holder), IsEmpty());

  Ally({400, 500});
  Kill(*holder);
  Step();
  EXPECT_THAT(BuffIds(*holder), ElementsAre(233, 234, 235));
  Kill(*holder);
  Step(60);
  EXPECT_TRUE(holder->IsDead());
}

TEST_F(PassivesTest, TheDeadLeaveABlastAndATerrainThatOutlastThem) {
  qz::SkillInfo row = Passive(1068);
  row.damage_ratio = 5;
  row.basic_damage = 3;
  row.range_long = row.range_high = 100;
  row.atk_effect = 8;
  row.track_effect = 9;
  row.buff_id = {{}, {1}};
  Learn(*holder, row);
  const Actor& foe = Foe({520, 500}, {.defense = 15, .dodge = 100});
  Kill(*holder);
  Step(12);
  // Attack 10 times the ratio 5, plus the basic damage 3, is 53: neither the defense of 15 nor the
  // dodge of 100 counts against the blast.
  EXPECT_DOUBLE_EQ(Lost(foe), 53);
  EXPECT_THAT(BuffIds(foe), ElementsAre(1));

  Dismiss(*holder);
  Step(11);
  EXPECT_THAT(BuffIds(foe), ElementsAre(1));
  // Buff 1 itself lasts forever, so it goes only because the terrain that gives it has ended.
  Step(60);
  EXPECT_THAT(BuffIds(foe), IsEmpty());
}

TEST_F(PassivesTest, AKillSummonsACopyOfAnyVictimButABoss) {
  Learn(*holder, Passive(2032, "0#404#5002;0.5;0;3"));
  const auto summonsAfterKilling = [&](Actor& victim) {
    const std::size_t before = arena->world().GetAllActors().size();
    victim.ChangeHp(-1e6, /*isIndirect=*/false, holder->GetTag());
    Step();
    // Newcomers are the tail of the list past its old length. This relies on new actors being
    // appended and on the victim still being listed one frame after its death.
    const auto& all = arena->world().GetAllActors();
    return std::vector(all.begin() + before, all.end());
  };
  EXPECT_THAT(summonsAfterKilling(Foe({900, 600}, {.rank = qz::MonsterType::Boss})), SizeIs(1));

  const auto summons = summonsAfterKilling(Foe({900, 500}));
  ASSERT_THAT(summons, SizeIs(2));
  const Actor& copy = *summons[0]->AsActor();
  EXPECT_EQ(copy.GetID(), row::kGrunt);
  EXPECT_EQ(copy.GetMaxHp(), 25);
  EXPECT_EQ(copy.GetAttackValue(), 5);
  EXPECT_EQ(copy.GetRealGroupType(), qz::GroupType::Self);
  EXPECT_THAT(copy.GetPosition(), IsAt(900, 500));
  EXPECT_TRUE(copy.IsZombie());
  EXPECT_THAT(Live(10), SizeIs(1)) << "the look of a buff given before it entered the map";
}

}  // namespace
}  // namespace test
