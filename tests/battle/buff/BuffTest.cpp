/*
 * Tests buffs from the table row to their effect on an actor. Arrange lays out the rows, giving
 * id, type, values, visual, seconds and linked buffs, and comes first in each round; then actors
 * are placed, buffs added through the manager and frames stepped. Many buffs last one second,
 * which is twenty frames, so the counts of steps are chosen to fall just before or after an end.
 * Losses are measured from full hit points.
 */
#include "battle/buff/ShieldBuff.h"
#include "support/battle/CombatTest.h"

namespace test {
namespace {

using battle::Actor;
using qz::BuffType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class BuffTest : public CombatTest {
 protected:
  // Deals a direct blow, the kind that shields and reflection answer. The first frame applies it,
  // and the second lets what it sends back reach an attacker whose turn had already passed.
  void Blow(Actor& victim, double damage, const Actor& attacker) {
    victim.ChangeHp(-damage, /*isIndirect=*/false, attacker.GetTag());
    Step(2);
  }
};

// Force overcomes the immunity of a boss, but not death, an altar, an id without a row, or a live
// buff of the same id.
TEST_F(BuffTest, IsRefusedByTheDeadTheImmuneAndALiveBuffOfItsId) {
  Arrange({{1, BuffType::AtkAdd, {50}, 0, kForever}});
  Actor& boss = Foe({900, 500}, {.rank = qz::MonsterType::Boss});
  Actor& fallen = Foe({900, 600});
  Kill(fallen);
  Step();
  EXPECT_FALSE(Buffs().AddBuff(fallen, 1, {}, /*force=*/true));
  EXPECT_FALSE(Buffs().AddBuff(Altar({100, 100}), 1, {}, /*force=*/true));
  EXPECT_FALSE(Buffs().AddBuff(boss, 2, {}, /*force=*/true));
  EXPECT_FALSE(Buffs().AddBuff(boss, 1));

  battle::BuffBase* forced = Buffs().AddBuff(boss, 1, {}, /*force=*/true);
  EXPECT_FALSE(Buffs().AddBuff(boss, 1, {}, /*force=*/true));
  // Only marks the buff, which no longer counts as live, so its id can be added again at once.
  // Until the next frame both still work: 10 + 5 + 5 = 20, then 15.
  forced->SetRemove();
  EXPECT_TRUE(Buffs().AddBuff(boss, 1, {}, /*force=*/true));
  EXPECT_EQ(boss.GetAttackValue(), 20);
  Step();
  EXPECT_EQ(boss.GetAttackValue(), 15);
}

// Each kind gets the same value of 50 for one second and is read before, during and after. How the
// 50 is taken depends on the kind: the attack of 10 gains half and becomes 15, defence gains 50
// points, and flags ignore it.
TEST_F(BuffTest, EachKindMakesItsChangeForItsTimeAndUndoesIt) {
  using qz::Property;
  using Measure = std::function<double(const Actor&)>;
  const auto property = [](Property which) -> Measure {
    return [which](const Actor& actor) { return actor.GetProperty(which); };
  };
  // A measure returns a double, so flags are compared as 0 and 1.
  const std::tuple<BuffType, Measure, double> cases[] = {
      {BuffType::AtkAdd, &Actor::GetAttackValue, 15},
      {BuffType::DefVary, &Actor::GetDefense, 50},
      {BuffType::AtkSpVary_P, &Actor::GetAttackSpeedRatio, 0.5},
      {BuffType::SpVary_P, &Actor::GetSpeed, 150},
      {BuffType::CritVary_V, &Actor::GetCritRate, 50},
      {BuffType::DodgeVary_V, property(Property::Dodge), 50},
      {BuffType::HitVary_V, &Actor::GetHitRate, 150},
      {BuffType::HpAbsorb, &Actor::GetSuckHp, 0.5},
      {BuffType::HurtVary_P, property(Property::Tenacity), 50},
      {BuffType::SaberHurtVary, property(Property::TenacityToSaber), 50},
      {BuffType::ArcherHurtVary, property(Property::TenacityToArcher), 50},
      {BuffType::CasterHurtVary, property(Property::TenacityToCaster), 50},
      {BuffType::SaberBuster, property(Property::SharpToSaber), 50},
      {BuffType::ArcherBuster, property(Property::SharpToArcher), 50},
      {BuffType::CasterBuster, property(Property::SharpToCaster), 50},
      {BuffType::HpMaxAdd, &Actor::GetCurHp, 1500},
      {BuffType::SkillCDVary, &Actor::GetSkillCDVary, -50},
      {BuffType::SkillRatioVary, &Actor::GetSkillRatioVary, 50},
      {BuffType::Trapped, &Actor::IsTrapped, true},
      {BuffType::Hex, &Actor::IsTrapped, true},
      {BuffType::Hurtless, &Actor::IsHurtless, true},
      {BuffType::Peace, &Actor::IsCanAttacked, false},
      {BuffType::Hiding, &Actor::IsHiding, true},
      {BuffType::Charmed, &Actor::IsCharmed, true},
      {BuffType::Taunted, &Actor::IsTaunted, true},
  };
  for (const auto& [type, measure, buffed] : cases) {
    SCOPED_TRACE(qz::ToInt(type));
    Arrange({{1, type, {50}, 0, 1}});
    Actor& actor = arena->AddSoldier({500, 500});
    const double plain = measure(actor);
    Buffs().AddBuff(actor, 1);
    // After twenty frames the second is just full and the change still holds; the one frame that
    // follows undoes it.
    Step(20);
    EXPECT_DOUBLE_EQ(measure(actor), buffed);
    Step();
    EXPECT_DOUBLE_EQ(measure(actor), plain);
    EXPECT_EQ(Buffs().GetBuffCount(), 0u);
  }
}

TEST_F(BuffTest, OfOverlappingBuffsTrapsCountFlagsDoNotAndAZombieStaysOne) {
  Arrange({{1, BuffType::Trapped, {}, 7, 1},
           {2, BuffType::Trapped, {}, 7, 2},
           {3, BuffType::Hurtless, {}, 0, 1},
           {4, BuffType::Hurtless, {}, 0, 2},
           {5, BuffType::Zombie, {}, 0, 1}},
          {LastingEffectRow(7)});
  Actor& actor = Ally({500, 500});
  Buffs().AddBuffs(actor, std::array{1, 2, 3, 4, 5});
  // After 1.25 seconds the one-second buffs are over and the two-second ones are not. The second
  // trap still holds and keeps the shared visual alive, but the end of buff 3 has cleared the
  // hurtless flag although buff 4 is still running. A zombie remains one after its buff.
  Step(25);
  EXPECT_TRUE(actor.IsTrapped());
  EXPECT_THAT(Live(7), SizeIs(1));
  EXPECT_FALSE(actor.IsHurtless());
  Step(25);
  EXPECT_FALSE(actor.IsTrapped());
  EXPECT_THAT(Live(7), IsEmpty());
  EXPECT_TRUE(actor.IsZombie());
}

// A body that grows lifts what it wears with it, unless the visual is held at the feet; a visual
// whose row names no bone rises as one on a bone does.
TEST_F(BuffTest, AGrowingBodyLiftsEveryVisualButThoseAtItsFeet) {
  Arrange({{1, BuffType::AtkAdd, {1}, 7, kForever},
           {2, BuffType::AtkAdd, {1}, 8, kForever},
           {3, BuffType::AtkAdd, {1}, 9, kForever}},
          {LastingEffectRow(7), LastingEffectRow(8, "", R"("bone": "bone_buff")"),
           LastingEffectRow(9, "", R"("bone": "root")")});
  Actor& actor = Ally({500, 500});
  Buffs().AddBuffs(actor, std::array{1, 2, 3});
  Step();
  const double height = actor.GetContentSize().height;
  // No frame is stepped after this, so the visuals must follow the new size at once. The old
  // height is read beforehand because the expected positions start from it.
  actor.SetContentSize({actor.GetContentSize().width, height + 30});
  EXPECT_THAT(Live(7).at(0)->GetPosition(), IsAt(0, 30)) << "no bone named";
  EXPECT_THAT(Live(8).at(0)->GetPosition(), IsAt(0, height + 30)) << "at the top";
  EXPECT_THAT(Live(9).at(0)->GetPosition(), IsAt(0, 0)) << "at the feet";
}

// The old buff is only marked when the new one sets the flag, and it is cleared away in the next
// frame. Its end must not take the flag from its successor.
TEST_F(BuffTest, AFlagStaysOnWhenItsBuffIsRenewed) {
  Arrange({{1, BuffType::Hiding, {}, 0, kForever}});
  Actor& actor = Ally({500, 500});
  Buffs().AddBuff(actor, 1)->SetRemove();
  Buffs().AddBuff(actor, 1);
  Step();
  EXPECT_TRUE(actor.IsHiding());
}

// He has half of 600. At 50 percent more that is 450 of 900, at 50 percent less 150 of 300, and at
// 100 percent less nothing is left.
TEST_F(BuffTest, AChangedMaximumKeepsTheShareOfHitPoints) {
  for (const auto& [percent, hp] : {std::pair{50.0, 450.0}, {-50.0, 150.0}, {-100.0, 0.0}}) {
    Arrange({{1, BuffType::HpMaxAdd, {percent}, 0, 1}});
    Actor& actor = Ally({500, 500}, {.hp = 600});
    actor.SetCurHp(300);
    Buffs().AddBuff(actor, 1);
    Step();
    EXPECT_EQ(actor.GetCurHp(), hp);
    Step(25);
    // The end of the buff gives back the 300 from the share he kept, but does not raise one who
    // has come down to 0.
    EXPECT_EQ(actor.GetCurHp(), hp > 0 ? 300 : 0);
  }
}

// The same -10 means ten points a second for one kind and a tenth of the 1000 hit points for the
// other.
TEST_F(BuffTest, HitPointsVaryByTheSecond) {
  for (const auto& [type, loss] : {std::pair{BuffType::HpVary_V, 10}, {BuffType::HpVary_P, 100}}) {
    Arrange({{1, type, {-10}, 0, 1}});
    Actor& actor = Ally({500, 500});
    Buffs().AddBuff(actor, 1);
    // Half a second longer than the buff lasts, so a loss that went on after its end would show.
    Step(30);
    EXPECT_DOUBLE_EQ(Lost(actor), loss);
  }
}

// Ten percent of 1000 hit points make the second shield as strong as the first, 100, so both rows
// share the numbers below.
TEST_F(BuffTest, AShieldAbsorbsBreaksAndStrikesBack) {
  for (const auto& [type, value] :
       {std::pair{BuffType::Shield, 100.0}, {BuffType::Shield_P, 10.0}}) {
    Arrange({{1, type, {value}, 7, kForever}}, {LastingEffectRow(7)});
    Actor& holder = Ally({500, 500});
    const Actor& attacker = Foe({900, 500});
    Buffs().AddBuff(holder, 1);
    Blow(holder, 30, attacker);
    EXPECT_EQ(Lost(holder), 0);
    EXPECT_EQ(Buffs().GetFirst<battle::ShieldBuff>(holder, type)->GetArmorPercent(), 70);
    EXPECT_THAT(Live(7), SizeIs(1));

    // The shield has 70 left, takes that much of the 90 and breaks, and 20 get through. The
    // attacker is struck for the 100 the shield began with, not for what the last blow held.
    Blow(holder, 90, attacker);
    EXPECT_EQ(Lost(holder), 20);
    EXPECT_EQ(Lost(attacker), 100);
    EXPECT_THAT(Live(7), IsEmpty());
  }
}

// One draw is made even where the chance of 0 or 100 settles the result, so the number of draws
// does not depend on the row.
TEST_F(BuffTest, ALinkageAlwaysDrawsAndPassesItsBuffsOnByChance) {
  for (const double chance : {0, 100}) {
    Arrange({{1, BuffType::HurtCauseBuff, {chance}, 0, kForever, {2}},
             {2, BuffType::DefVary, {1}, 0, kForever}});
    Actor& holder = Ally({500, 500});
    const Actor& attacker = Foe({900, 500});
    Buffs().AddBuff(holder, 1);
    EXPECT_EQ(arena->CountDraws([&] { Blow(holder, 5, attacker); }), 1);
    EXPECT_EQ(BuffIds(attacker).size(), chance > 0);
  }
}

// The general 10 percent applies to both attackers, and the 20 against archers comes on top, so
// 100 points send back 30 and 10.
TEST_F(BuffTest, ReflectionGoesByCareerAndFlashesOnceAtATime) {
  Arrange(
      {{1, BuffType::Rebound, {10}, 7, kForever}, {2, BuffType::ReboundArcher, {20}, 0, kForever}},
      {EffectRow(7, R"({"type": "Delay", "timeNext": 0.5})")});
  Actor& holder = Ally({500, 500});
  const Actor& archer = Foe({900, 500}, {.career = qz::CareerType::Archer});
  const Actor& saber = Foe({900, 600}, {.career = qz::CareerType::Saber});
  Buffs().AddBuffs(holder, std::array{1, 2});
  // A full second, longer than the visual's half second, so one begun when the buffs were added
  // would be over before the first blow. The two blows then fall within 0.2 seconds, and the
  // second must not start another visual beside the first.
  Step(20);
  Blow(holder, 100, archer);
  Blow(holder, 100, saber);
  EXPECT_DOUBLE_EQ(Lost(archer), 30);
  EXPECT_DOUBLE_EQ(Lost(saber), 10);
  EXPECT_THAT(Live(7), SizeIs(1));
}

// Each addition of a level is counted, and only the buffs of the highest level present are worn.
// Level 1 is added three times here, so it takes three removals to end it.
TEST_F(BuffTest, TheHighestLevelOfAHaloIsActiveAndTheOthersWait) {
  Arrange({{1, BuffType::AtkAdd, {10}, 0, kForever}, {2, BuffType::AtkAdd, {20}, 0, kForever}});
  const Actor& ally = Ally({500, 500});
  Actor& foe = Foe({900, 500});
  const auto add = [&](int level) {
    // The level also serves as the id of the buff it carries, which lets the ids read below tell
    // which level is active.
    Buffs().AddHalo(qz::WorldType::Left, qz::GroupType::Self, 7, level, {level});
    return BuffIds(ally);
  };
  const auto remove = [&](int level) {
    Buffs().RemoveHalo(qz::WorldType::Left, qz::GroupType::Self, 7, level);
    return BuffIds(ally);
  };
  EXPECT_THAT(add(1), ElementsAre(1));
  EXPECT_THAT(add(2), ElementsAre(2));
  EXPECT_THAT(add(1), ElementsAre(2));
  EXPECT_THAT(add(1), ElementsAre(2));
  // An ally who arrives later gets the active level as well.
  EXPECT_THAT(BuffIds(Ally({400, 500})), ElementsAre(2));
  EXPECT_THAT(BuffIds(foe), IsEmpty());

  // The foe wears buff 2 on his own account, outside the halo. He loses it as well when level 2 is
  // removed, while the allies fall back to the waiting level 1.
  Buffs().AddBuff(foe, 2);
  EXPECT_THAT(remove(1), ElementsAre(2));
  EXPECT_THAT(remove(2), ElementsAre(1));
  EXPECT_THAT(BuffIds(foe), IsEmpty()) << "whatever its source";
  EXPECT_THAT(remove(1), ElementsAre(1));
  EXPECT_THAT(remove(1), IsEmpty());
  // One removal more than there were additions changes nothing.
  EXPECT_THAT(remove(1), IsEmpty());
}

}  // namespace
}  // namespace test
