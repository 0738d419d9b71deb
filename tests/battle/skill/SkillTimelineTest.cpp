/*
 * Follows skills through time at 20 frames a second: the frames in which a cast works and ends,
 * its cooldown and rest, and which skill an actor chooses next. Some tests start a skill
 * themselves and step the arena by hand, so that frame counts come out exact; others let the arena
 * run and the actors act on their own.
 */
#include "support/battle/CombatTest.h"

namespace test {
namespace {

using battle::Actor;
using battle::SkillBase;
using qz::BuffType;
using qz::SkillType;
using ::testing::ElementsAre;
using SkillTimelineTest = CombatTest;

TEST_F(SkillTimelineTest, WorksInItsFramesAndThenCallsBack) {
  // A duration of 1 takes 20 frames. At 0.3 the cast ends in frame 6, so of the work due in frames
  // 4, 9 and 13 only the first is done. A haste of 50 brings the first work from frame 4 to 2, and
  // at 95 the three events still get a frame each, with the end after them.
  const struct {
    double duration;
    int events;
    double haste;
    std::vector<int> workFrames;
    int endFrame;
  } cases[] = {
      {1, 3, 0, {4, 9, 13}, 20}, {1, 0, 0, {}, 20},        {0.3, 3, 0, {4}, 6},
      {1, 2, 50, {2, 4}, 11},    {2, 3, 95, {1, 2, 3}, 4},
  };
  for (const auto& test : cases) {
    Arrange({{1, BuffType::AtkSpVary_P, {test.haste}, 0, kForever}});
    Actor& caster = Ally({500, 500});
    Actor& foe = Foe({600, 500});
    Buffs().AddBuff(caster, 1);
    qz::SkillInfo row = Row(900);
    row.duration = test.duration;
    row.exe_num = test.events;
    SkillBase& skill = Learn(caster, row);
    caster.SetEnemy(&foe);

    bool over = false;
    skill.Execute([&] { over = true; });
    // A skill under way refuses a second start, and must not call back for it either.
    EXPECT_FALSE(skill.Execute([] { FAIL(); }));
    std::vector<int> workFrames;
    int frame = 0;
    while (!over) {
      const double before = Lost(foe);
      Step();
      ++frame;
      if (Lost(foe) != before) workFrames.push_back(frame);
    }
    EXPECT_EQ(workFrames, test.workFrames);
    EXPECT_EQ(frame, test.endFrame);
  }
}

TEST_F(SkillTimelineTest, TheFirstSkillThatIsReadyIsChosen) {
  Arrange({{1, BuffType::SkillCDVary, {50}, 0, kForever}});
  Actor& caster = Ally({500, 500});
  qz::SkillInfo row = Row(900);
  row.cd = 4;
  SkillBase& skill = Learn(caster, row);
  const auto chosen = [&] {
    caster.SelectPriorSkill();
    return caster.GetCurSkill()->GetID();
  };
  EXPECT_EQ(chosen(), 900);

  Buffs().AddBuff(caster, 1);
  Start(skill, nullptr);
  bool calledBack = false;
  // The current skill has just been started and cannot start again, so Attack calls back at once,
  // with no frame stepped.
  caster.Attack([&] { calledBack = true; });
  EXPECT_TRUE(calledBack);
  EXPECT_EQ(chosen(), row::kMelee);
  // A cooldown of 4 seconds, cut by 50 percent, is 2 seconds or 40 frames.
  EXPECT_EQ(FramesUntil([&] { return chosen() == 900; }), 40);

  // Skill 900 is ready again, as the wait above ended on it, so what passes it over is the zombie
  // state.
  caster.SetIsZombie(true);
  EXPECT_EQ(chosen(), row::kMelee);
}

// An actor whose skills are all at rest skips them until one is started again.
TEST_F(SkillTimelineTest, ASkillStartedFromRestCountsAgain) {
  Arrange();
  Actor& caster = Ally({500, 500});
  Actor& foe = Foe({600, 500});
  qz::SkillInfo row = Row(900);
  row.cd = 2;
  row.exe_num = 1;
  SkillBase& skill = Learn(caster, row);
  caster.SetEnemy(&foe);
  Step(5);
  ASSERT_TRUE(skill.IsAtRest());

  skill.SetCDTime(0);
  Step(10);
  // The clock counts up: 10 frames make 0.5, and 30 more reach the cooldown of 2, where the skill
  // is at rest.
  EXPECT_NEAR(skill.GetCDTime(), 0.5, 1e-9);
  EXPECT_EQ(FramesUntil([&] { return skill.IsAtRest(); }), 30);

  bool over = false;
  ASSERT_TRUE(skill.Execute([&] { over = true; }));
  Step(20);
  EXPECT_TRUE(over);
  EXPECT_GT(Lost(foe), 0);
  EXPECT_NEAR(skill.GetCDTime(), 1, 1e-9);
}

TEST_F(SkillTimelineTest, AnActorWithoutUsableSkillsDoesNothing) {
  Arrange();
  arena->AddSoldier({500, 500}, {.skills = {404}});
  const Actor& foe = arena->AddMonster({520, 500});
  arena->RunSeconds(5);
  EXPECT_EQ(Lost(foe), 0);
}

TEST_F(SkillTimelineTest, ShowsItsWordAndDrawsOnlyAmongSeveralAnimations) {
  Arrange();
  Actor& soldier = Ally({500, 500});
  Actor& hero = arena->Add(qz::ActorType::Hero, row::kHero, qz::GroupType::Self, {400, 500});
  arena->recorder.events.clear();
  // Animations parted by # are alternatives: choosing between two costs one random draw, while one
  // or none costs nothing.
  const auto draws = [&](Actor& caster, const char* word, const char* animations) {
    qz::SkillInfo row = Row(900);
    row.word = word;
    row.skill_name = animations;
    return arena->CountDraws([&] { Start(Learn(caster, row), nullptr); });
  };
  EXPECT_EQ(draws(soldier, "1", "a#b"), 1);
  EXPECT_EQ(draws(hero, "0", ""), 0);
  EXPECT_EQ(draws(hero, "1", "a"), 0);
  EXPECT_EQ(draws(soldier, "pow", "a"), 0);
  EXPECT_THAT(arena->recorder.events, ElementsAre("banner 110", "word 2 pow"));
}

TEST_F(SkillTimelineTest, AShotLandsAfterItsShooterIsGone) {
  Arrange({{5, BuffType::DefVary, {1}, 0, kForever}, {7, BuffType::DefVary, {1}, 0, kForever}},
          {EffectRow(1, R"({"type": "Track", "timeNext": -1, "speed": 300},
                           {"type": "Attack", "timeNext": -1})")});
  Actor& shooter = Ally({500, 500});
  const Actor& foe = Foe({800, 500});
  qz::SkillInfo row = Row(900, SkillType::Normal);
  row.track_effect = 1;
  // The hit gives the first group only, so buff 7 must not appear on the foe.
  row.buff_id = {{5}, {7}};
  Start(Learn(shooter, row), &foe);
  Step(5);
  Dismiss(shooter);
  Step(30);
  EXPECT_EQ(Lost(foe), 10);
  EXPECT_THAT(BuffIds(foe), ElementsAre(5));
}

TEST_F(SkillTimelineTest, ACastThatTrapsItsCasterDoesNotSpoilTheNext) {
  Arrange({{1, BuffType::Trapped, {}, 0, 0.1}}, {LastingEffectRow(7)});
  Actor& caster = arena->AddSoldier({500, 500});
  arena->AddMonster({540, 500}, {.attack = 0});
  qz::SkillInfo row = Row(1028);
  row.get_buff_id = {1};
  row.atk_effect = 7;
  const SkillBase& skill = Learn(caster, row);
  // Effect 7 lasts, so the live ones count the casts so far. The trap of 0.1 seconds is 2 frames
  // long and over before each look.
  for (const std::size_t casts : {1, 2}) {
    ASSERT_TRUE(arena->RunUntil([&] { return skill.IsExecuting(); }));
    arena->RunFrames(4);
    EXPECT_EQ(Live(7).size(), casts);
    EXPECT_FALSE(skill.IsExecuting());
  }
}

TEST_F(SkillTimelineTest, ASoldierThatEvolvesInMidAttackFightsOn) {
  Arrange();
  arena->Execute(1, qz::command::AddUnit{.id = row::kRecruit, .pos = 1});
  // The reference is kept through the evolution, which changes the id of this same actor instead
  // of putting a new one in its place.
  const Actor& soldier = *arena->world().GetSelfVec().at(0)->AsActor();
  const Actor& foe = Foe(soldier.GetPosition() + qz::Point{50, 0}, {.attack = 0});
  ASSERT_TRUE(arena->RunUntil([&] { return soldier.GetCurSkill()->IsExecuting(); }));
  arena->Execute(1, qz::command::UpUnit{.pos = 1, .level = 1, .branch = 1});
  ASSERT_EQ(soldier.GetID(), row::kVeteran);
  EXPECT_TRUE(arena->RunUntil([&] { return Lost(foe) == 50; }, 2));
}

}  // namespace
}  // namespace test
