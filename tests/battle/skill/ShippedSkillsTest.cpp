// The game's own skill, buff and effect tables, at work.
#include <set>

#include "battle/actor/Troop.h"
#include "battle/effect/EffectConfigManager.h"
#include "battle/effect/EffectIds.h"
#include "battle/math/Random.h"
#include "rules/GameTables.h"
#include "support/battle/CombatTest.h"
#include "support/battle/ShippedContent.h"

namespace test {
namespace {

using battle::Actor;
using qz::SkillType;
using ::testing::IsEmpty;

const qz::GameTables& Tables() { return ShippedContent().tables(); }

// Splits the skill table in two: the cast test takes the rows for which this is false, the passive
// test those for which it is true, so between them they try each row.
bool IsPassive(const qz::SkillInfo& row) {
  return row.type == SkillType::Passive || row.type == SkillType::BuffPassive;
}

TEST(ShippedSkills, NameOnlyEffectsAndBuffsThatExist) {
  const battle::EffectConfigManager& effects = ShippedContent().effects();
  EXPECT_THAT(effects.GetProblems(), IsEmpty());
  const auto expectEffects = [&](std::initializer_list<int> ids) {
    // Id 0 means no effect and passes; the buff check below makes no such exception, so a 0 among
    // buff ids fails.
    for (const int id : ids) EXPECT_TRUE(id == 0 || effects.GetInfo(id)) << "effect " << id;
  };
  const auto expectBuffs = [&](const std::vector<int>& ids) {
    for (const int id : ids) EXPECT_TRUE(Tables().buffs.GetInfo(id)) << "buff " << id;
  };

  using namespace battle::EffectId;
  expectEffects({kRaiseFlash, kSummonFlash, kHealLink, kIceShot, kFireShot, kAirship, kAirshipBomb,
                 kLightningLink, kLightningMark, kSweepFire, kSweepHit, kAirshipCircle, kHealMark,
                 kAfterimage, kMapWideBuff, kSpawnPuff, kHeroArrival});
  for (const auto& [id, skill] : Tables().skills.GetInfos()) {
    expectEffects({skill.atk_effect, skill.track_effect, skill.hurt_effect});
    expectBuffs(skill.get_buff_id);
    for (const auto& group : skill.buff_id) expectBuffs(group);
  }
  for (const auto& [id, buff] : Tables().buffs.GetInfos()) {
    expectEffects({buff.effect_id});
    expectBuffs(buff.custom_data);
  }
  // A clip that its skeleton lacks would last no time, and take its effect away at once.
  for (const auto& [id, effect] : effects.GetInfos()) {
    if (effect.type != qz::EffectType::Skeleton) continue;
    for (const battle::AttributeInfo& step : effect.attrs) {
      if (step.type != qz::AttributeType::Animate) continue;
      EXPECT_TRUE(effects.FindClipLength(effect.file, step.animation))
          << "effect " << id << " plays " << step.animation;
    }
  }
}

using ShippedSkillsTest = CombatTest;

TEST_F(ShippedSkillsTest, EveryCastHurtsHealsBuffsOrSummonsAndLeavesNoEffectBehind) {
  for (const auto& [id, row] : Tables().skills.GetInfos()) {
    if (IsPassive(row)) continue;
    SCOPED_TRACE(id);
    // A new arena for each row keeps the buffs, effects and summons of one cast out of the next;
    // it also ends the life of the actors made for the row before.
    arena.emplace(ArenaOptions{.content = &ShippedContent()});
    Actor& caster = Ally({500, 500});
    const Actor& foe = Foe({500 + row.atk_distance, 500}, {.hp = 1e5});
    // Wounded by 500 beforehand, so that a heal shows: Lost(caster) falls below 500 only if hp
    // came back.
    caster.SetCurHp(500);
    battle::SkillBase& skill = Learn(caster, row);
    Start(skill, &foe);

    const auto hasWorked = [&] {
      return Lost(foe) > 0 || Lost(caster) < 500 || Buffs().GetBuffCount() > 0 ||
             arena->world().GetAllActors().size() > 2;
    };
    EXPECT_GE(FramesUntil(hasWorked), 0);
    // A heavy blow must hurt: without this, such a row could pass the wider check above by giving
    // a buff alone.
    if (row.damage_ratio >= 10) {
      EXPECT_GE(FramesUntil([&] { return Lost(foe) > 0; }), 0);
    }
    skill.OnExit();
    EXPECT_GE(FramesUntil([&] { return Effects().GetEffects().empty(); }), 0);
  }
}

// The holder stands among a mate and a foe, is struck down low blow by blow, kills, and falls.
TEST_F(ShippedSkillsTest, EveryPassiveShowsItselfOnOneOfItsOccasions) {
  constexpr int kGoblin = 5002;  // takes buffs, and has a row to be copied from
  constexpr int kBlows = 40;
  for (const auto& [id, row] : Tables().skills.GetInfos()) {
    if (!IsPassive(row)) continue;
    SCOPED_TRACE(id);
    arena.emplace(ArenaOptions{.content = &ShippedContent()});
    Actor& holder = Ally({500, 500});
    const Actor& mate = Ally({460, 500});
    Actor& foe = arena->Add(qz::ActorType::Monster, kGoblin, qz::GroupType::Enemy, {540, 500});
    Learn(holder, row);
    bool acted = false;
    // Called after each step, as a buff may have run out again by the end; once set, acted stays
    // set.
    const auto look = [&] {
      acted = acted || !BuffIds(holder).empty() || !BuffIds(mate).empty() || !BuffIds(foe).empty();
    };

    Step();
    look();
    holder.SetCurHp(holder.GetMaxHp() / 10);
    // A passive that works by chance or at low hp gets forty tries. A holder of 1000 hp starts
    // them at 100 and would still have 60 after them, so these blows alone do not kill it.
    for (int blow = 0; blow < kBlows; ++blow) {
      holder.ChangeHp(-1, /*isIndirect=*/false, foe.GetTag());
      Step();
      look();
    }
    const std::size_t actors = arena->world().GetAllActors().size();
    foe.ChangeHp(-1e9, /*isIndirect=*/false, holder.GetTag());
    Step(2);
    acted = acted || arena->world().GetAllActors().size() > actors;

    // A second goblin strikes the holder down, since the first is dead. Damage to it counts as the
    // holder's answer to its own death, and the forty frames at the end give a delayed answer time
    // to land.
    Actor& killer = arena->Add(qz::ActorType::Monster, kGoblin, qz::GroupType::Enemy, {540, 520});
    holder.ChangeHp(-1e9, /*isIndirect=*/false, killer.GetTag());
    Step(2);
    acted = acted || !holder.IsDead();
    Step(kBlows);
    EXPECT_TRUE(acted || Lost(killer) > 0);
  }
}

// Waves in which both sides carry every skill in turn, while soldiers evolve, are sold, fall and
// are reset in the middle of whatever they are doing.
class Brawl {
 public:
  // Row number n of the skill table is mustered in wave n % 6, so one round brings each row in
  // once on either side.
  static constexpr int kWavesPerRound = 6;

  // Every round meddles alike, so that rounds can be compared.
  void FightRound() {
    dice_ = {};
    for (int wave = 0; wave < kWavesPerRound; ++wave) {
      Muster(wave);
      for (int second = 0; second < kSecondsPerWave; ++second) {
        FightForASecond();
        Meddle(second);
      }
      Disband();
    }
  }

  // An effect is either idle in the pool or at work, so this sum grows only when a new one had to
  // be built.
  std::size_t EffectsBuilt() const {
    return arena->EffMng().GetIdleCount() + arena->EffMng().GetEffects().size();
  }

  Arena arena{{.content = &ShippedContent(), .kings = true}};
  std::set<int> skillsCast;

 private:
  static constexpr int kSecondsPerWave = 20;
  static constexpr int kResetSecond = 12;

  void Muster(int wave) {
    int index = 0;
    for (const auto& [id, row] : Tables().skills.GetInfos()) {
      if (index++ % kWavesPerRound != wave) continue;
      Fighter fighter{.hp = 900, .attack = 40, .crit = 10, .dodge = 10, .skills = {id}};
      // Bearers of other types of skill get a melee attack too, so that they can fight even when
      // the skill itself does not strike.
      if (row.type != SkillType::Normal) fighter.skills.push_back(row::kMelee);
      qz::ActorInfo soldier = fighter.ToInfo();
      soldier.next_id = {AnySoldierId()};
      // index has already moved on by one: wave 0 takes rows 0, 6 and 12, which stand at y 305,
      // 335 and 365.
      const double y = 300 + index * 5;
      arena.Add(qz::ActorType::Soldier, soldier.id, qz::GroupType::Self, {900, y}, &soldier);
      arena.AddMonster({1250, y}, fighter);
    }
  }

  void FightForASecond() {
    for (int frame = 0; frame < qz::GameFramesPerSecond; ++frame) {
      arena.RunFrames();
      for (battle::ActorBase* actor : arena.world().GetAllActors()) {
        const battle::SkillBase* skill = actor->AsActor()->GetCurSkill();
        // Looked at frame by frame, as a cast can start and end within one second and would be
        // missed.
        if (skill && skill->IsExecuting()) skillsCast.insert(skill->GetID());
      }
    }
  }

  void Meddle(int second) {
    // Second 12 is also a multiple of 3, so an evolution follows the reset at once, unless the
    // pick is no troop; then the second passes without further meddling.
    if (second == kResetSecond) arena.world().ResetUnits();
    if (battle::Troop* troop = AnyTroop()) {
      switch (second % 3) {
        case 0:
          return troop->LevelUp(1);
        case 1:
          return troop->BeSold();
        default:
          return troop->ChangeHp(-1e6);
      }
    }
  }

  void Disband() {
    for (battle::ActorBase* actor : arena.world().GetAllActors()) {
      battle::Troop* troop = battle::Troop::From(actor);
      if (troop) troop->BeSold();
      // Kings stay for the next wave. The others are marked for removal, and ten seconds let their
      // effects and buffs run out before the counts.
      if (actor->GetType() != qz::ActorType::King) actor->SetRemove(true);
    }
    arena.RunSeconds(10);
    EXPECT_THAT(arena->EffMng().GetEffects(), IsEmpty());
    EXPECT_EQ(arena->BuffMng().GetBuffCount(), 0u);
    for (const qz::GroupType group : {qz::GroupType::Self, qz::GroupType::Enemy}) {
      EXPECT_THAT(arena->BuffMng().GetHaloBuffs(qz::WorldType::Left, group), IsEmpty());
    }
  }

  template <typename List>
  auto Any(const List& list) {
    // The list must not be empty, or the dice would be asked for a number from 0 to -1. The picks
    // share dice_, so changing their order changes those that follow.
    return std::next(list.begin(), dice_.Between(0, static_cast<int>(list.size()) - 1));
  }
  int AnySoldierId() { return Any(Tables().actors.GetSoldierInfos())->first; }
  battle::Troop* AnyTroop() { return battle::Troop::From(*Any(arena.world().GetSelfVec())); }

  battle::Random dice_;
};

TEST(ShippedSkills, ALongBrawlLeavesNothingBehindAndRepeatsExactly) {
  constexpr int kFillingRounds = 2;
  constexpr int kLaterRounds = 6;
  Brawl brawl;
  brawl.FightRound();
  // Taken after one round, since the second brawl at the end fights just one and must arrive at
  // the same state.
  const std::uint64_t hash = brawl.arena->GetStateHash();
  ASSERT_FALSE(brawl.arena->IsPause());

  for (int round = 1; round < kFillingRounds; ++round) brawl.FightRound();
  // Whole-number arithmetic rounds the allowance below down: 130 built allow 136 at the end, not
  // 136.5.
  const std::size_t built = brawl.EffectsBuilt();
  for (int round = 0; round < kLaterRounds; ++round) brawl.FightRound();
  // Only new peaks of effects alive at once add to the pools, and those grow rare.
  EXPECT_LE(brawl.EffectsBuilt(), built * 105 / 100) << "once filled, the pools serve the fight";
  for (const auto& [id, row] : Tables().skills.GetInfos()) {
    EXPECT_TRUE(IsPassive(row) || brawl.skillsCast.contains(id)) << id << " was never cast";
  }

  Brawl again;
  again.FightRound();
  EXPECT_EQ(again.arena->GetStateHash(), hash);
}

}  // namespace
}  // namespace test
