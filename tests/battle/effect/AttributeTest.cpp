/*
 * Launches effects from a shooter at a target and checks what the steps of their timelines do:
 * moving, waiting, changing looks, striking. A test writes the timeline as JSON into the effect's
 * row, launches the effect and steps frames until it is over or until a moment worth checking.
 * Strikes are read from lost health or from SpySkill, which is called back on hits and collisions.
 * A frame lasts 0.05 seconds, so the expected counts follow from times and distances.
 */
#include <fmt/format.h>

#include "support/battle/CombatTest.h"

namespace test {
namespace {

using battle::Actor;
using battle::EffectBase;
using ::testing::ElementsAre;

// Notes whom its effects hit and find.
class SpySkill final : public battle::SkillBase {
 public:
  using SkillBase::SkillBase;

  void DidHit(Actor* target, const EffectBase*) override {
    hits.push_back(target ? target->GetTag() : 0);
  }
  void DidCollide(std::span<battle::ActorBase* const> actors) override {
    // Adds a list at each check, so a check that finds nobody leaves an empty one and can be told
    // from no check at all.
    auto& tags = checks.emplace_back();
    for (const battle::ActorBase* actor : actors) tags.push_back(actor->GetTag());
  }

  std::vector<int> hits;
  std::vector<std::vector<int>> checks;
};

// The shooter stands at (500, 500) and its target, which is hit at (900, 530), at (900, 500).
class AttributeTest : public CombatTest {
 protected:
  // `step` is the inside of one record, which lets the next start when it is over.
  void ArrangeStep(const std::string& step, const std::string& rowFields = "") {
    ArrangeTimeline(fmt::format(R"({{"timeNext": -1, {}}})", step), rowFields);
  }
  void ArrangeTimeline(const std::string& attrs, const std::string& rowFields = "") {
    // Starts the battle afresh, so cases in a loop do not meet each other's actors and tags count
    // from the start again.
    Arrange(
        {}, {LastingEffectRow(1, attrs, rowFields)},
        {.tables = {{"animation.csv", "file,animation,length\nchar,char,float\nlook1,a,0.3\n"}}});
    shooter = &Ally({500, 500});
    target = &Foe({900, 500});
  }
  EffectBase& Launch(std::shared_ptr<battle::SkillBase> skill = {}) {
    EffectBase& effect = *Effects().CreateEffect(1, shooter, target, {500, 500});
    // The skill has to be in place before AddToMap, because the first step starts there: a
    // RangeAttack has already hit before any frame is run.
    effect.SetSkill(std::move(skill));
    effect.AddToMap();
    return effect;
  }
  int FramesToEnd(const EffectBase& effect) {
    return FramesUntil([&] { return effect.IsAllAttributeOver(); });
  }
  std::shared_ptr<SpySkill> Spy() {
    qz::SkillInfo row = Row(9);
    // A ratio of 300 turns the usual loss of 10 into 30, which tells a skill's strike from a bare
    // one.
    row.damage_ratio = 300;
    row.range_long = row.range_high = 100;
    return std::make_shared<SpySkill>(*shooter, row);
  }

  Actor* shooter = nullptr;
  Actor* target = nullptr;
};

TEST_F(AttributeTest, EachStepEndsInItsFrameAndPlace) {
  // A speed of 1000 covers 50 a frame, and a part of a frame's way takes a whole frame: 123 needs
  // 3 frames and 240 needs 5. Turning 90 degrees at 180 a second takes half a second, 10 frames. A
  // Move or Track with speed 0 arrives at once. A step that never ends gives -1.
  const struct {
    const char* step;
    int frames;
    qz::Point end;
    int draws = 0;
  } cases[] = {
      {R"("type": "Move", "moveType": 1, "x": 623, "y": 500, "speed": 1000)", 3, {623, 500}},
      {R"("type": "Move", "speed": 1000)", 9, {900, 530}},
      {R"("type": "Move", "speed": 0)", 1, {900, 530}},
      {R"("type": "Parabola", "value": 0.7)", 14, {900, 500}},
      {R"("type": "Parabola", "fixedType": "Speed", "value": 2000)", 4, {900, 500}},
      {R"("type": "Parabola", "value": 0, "moveType": 1, "x": 7, "y": 8)", 1, {507, 508}},
      {R"("type": "SinMove", "x": 740, "y": 500, "speed": 1000)", 5, {740, 500}},
      {R"("type": "SinMove", "x": 500, "y": 500, "speed": 1000)", 1, {500, 500}},
      {R"("type": "Track", "speed": 0)", 1, {900, 530}},
      {R"("type": "PathTrack", "speed": 1000)", 9, {900, 530}},
      {R"("type": "Place", "x": 5, "y": 6, "range": [1, 1])", 1, {505, 506}},
      {R"("type": "Place", "placeType": "Absolute", "x": 5, "y": 6)", 1, {5, 6}},
      {R"("type": "Place", "placeType": "Actor", "range": [1000, 0])", 1, {900, 530}, 1},
      {R"("type": "Follow", "time": 1, "bTarget": true, "offsetX": 4)", 20, {904, 500}},
      {R"("type": "Revolve", "x": 400, "y": 500, "angle": 90, "speed": 180)", 10, {400, 600}},
      {R"("type": "Revolve", "revolveType": "Absolute", "x": 500, "y": 400, "angle": 0,
          "speed": 900)",
       2,
       {600, 400}},
      {R"("type": "Delay")", 1, {500, 500}},
      {R"("type": "Fade", "time": 0.5)", 11, {500, 500}},
      {R"("type": "Animate", "frames": 9)", 1, {500, 500}},
      {R"("type": "TurnAuto")", 1, {500, 500}, 1},
      {R"("type": "RemoveAttri")", -1, {500, 500}},
      {R"("type": 99)", 1, {500, 500}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.step);
    ArrangeStep(test.step);
    EffectBase* effect = nullptr;
    EXPECT_EQ(arena->CountDraws([&] { effect = &Launch(); }), test.draws);
    EXPECT_EQ(FramesToEnd(*effect), test.frames);
    EXPECT_THAT(effect->GetPosition(), IsAt(test.end.x, test.end.y));
  }
}

TEST_F(AttributeTest, TheNextStepStartsAsTimeNextSays) {
  const std::pair<const char*, int> cases[] = {
      {R"({"type": "Attack", "timeNext": -1})", 0},  {R"({"type": "Visible", "timeNext": 5})", 0},
      {R"({"type": "Attack", "timeNext": 0})", 1},   {R"({"type": "Attack", "timeNext": 0.1})", 2},
      {R"({"type": "Attack", "timeNext": 0.4})", 9}, {R"({"type": "Delay", "timeNext": 0.1})", 3},
      {R"({"type": "Attack", "timeNext": -2})", -1},
  };
  for (const auto& [first, frames] : cases) {
    // The sound marks the start of the second step. With -1 it follows when the first is over,
    // with 0.1 after an Attack it waits two frames, and with -2 it never comes. Visible lets it
    // start at once, even with a timeNext of 5.
    ArrangeTimeline(first + std::string(R"(, {"type": "PlaySound", "timeNext": 0, "sound": 5})"));
    Launch();
    EXPECT_EQ(FramesUntil([&] { return arena->recorder.Count("sound 5") > 0; }), frames) << first;
  }
}

TEST_F(AttributeTest, AnAnimationLastsAsItsContentSays) {
  const std::tuple<const char*, const char*, int> cases[] = {
      {"Frames", R"("animation": "a", "frames": 9)", 8},
      {"Frames", R"("animation": "a", "frames": 9, "loop": true)", 1},
      {"Skeleton", R"("animation": "a")", 6},
      {"Skeleton", R"("animation": "unknown")", 1},
  };
  // Nine pictures take 8 frames to run through, and the 0.3 seconds given in the animation table
  // take 6. A looped or unknown animation does not hold the step, which is over after one frame.
  for (const auto& [content, fields, frames] : cases) {
    ArrangeStep(fmt::format(R"("type": "Animate", {})", fields),
                fmt::format(R"("type": "{}")", content));
    const EffectBase& effect = Launch();
    EXPECT_EQ(effect.GetLook().clip.plays, 1);
    EXPECT_EQ(FramesToEnd(effect), frames) << content << fields;
  }
}

TEST_F(AttributeTest, LooksChangeAlongStraightLines) {
  ArrangeTimeline(R"({"type": "Scale", "timeNext": 0, "time": 1, "x": 2},
                     {"type": "Fade", "timeNext": 0, "time": 1, "fromOpacity": 200},
                     {"type": "Rotate", "timeNext": 0, "angle": -90, "speed": 100},
                     {"type": "LoadTexture", "timeNext": 0, "file": "other"})",
                  R"("scale": 1.2)");
  const battle::EffectLook& look = Launch().GetLook();
  // Ten frames are half a second. The scale grows from 1.2 to twice that, so 1.8 is half way;
  // opacity falls from 200 to 100, and 100 degrees a second give -50.
  Step(10);
  EXPECT_THAT(look.scale, IsAt(1.8, 1.8));
  EXPECT_NEAR(look.opacity, 100, 1e-6);
  EXPECT_NEAR(look.rotation, -50, 1e-6);
  // By now 1.5 seconds have passed, so the values must have stopped at their goals: rotation at
  // -90 and not at -150.
  Step(20);
  EXPECT_THAT(look.scale, IsAt(2.4, 2.4));
  EXPECT_EQ(look.opacity, 0);
  EXPECT_EQ(look.rotation, -90);
  EXPECT_EQ(look.picture, "other");
}

TEST_F(AttributeTest, AParabolaPeaksHalfWay) {
  ArrangeStep(R"("type": "Parabola", "value": 0.7, "rotate": true)");
  const EffectBase& shell = Launch();
  EXPECT_LT(shell.GetLook().rotation, 0);
  // Seven of the flight's 14 frames are half way, at x 700. The rise of 91.875 is half of 1500
  // times 0.35 squared.
  Step(7);
  EXPECT_THAT(shell.GetPosition(), IsAt(700, 591.875));
}

TEST_F(AttributeTest, ATurnCurvesAwayUntilItFacesTheTarget) {
  ArrangeTimeline(R"({"type": "Move", "timeNext": -1, "moveType": 1, "x": 500, "y": 700,
                      "speed": 500},
                     {"type": "Turn", "timeNext": -1, "radius": 100, "speed": 290})");
  const EffectBase& missile = Launch();
  // The Move climbs 200 at 25 a frame, which takes 8 frames, so the turn is 6 frames old here. It
  // bends left although the target is on the right.
  Step(14);
  EXPECT_LT(missile.GetPosition().x, 500);
  EXPECT_GT(FramesToEnd(missile), 0);
  // The turn began at (500, 700) towards the left, so its circle lies around (400, 700), one
  // radius away.
  EXPECT_NEAR(qz::Distance(missile.GetPosition(), {400, 700}), 100, 1e-6);
  EXPECT_GT(missile.GetDirection().x, 0);
}

TEST_F(AttributeTest, AHomingShotWhoseTargetDiesFindsAnotherOnlyWithRefind) {
  for (const char* kind : {"Track", "PathTrack"}) {
    for (const bool refind : {true, false}) {
      SCOPED_TRACE(fmt::format("{} {}", kind, refind));
      ArrangeTimeline(fmt::format(R"({{"type": "{}", "timeNext": -1, "speed": 500, "refind": {}}},
                                     {{"type": "Attack", "timeNext": -1}})",
                                  kind, refind));
      Foe({1400, 500});
      const Actor& nearer = Foe({700, 700});
      const EffectBase& shot = Launch();
      // Killed in flight, the target leaves foes at (1400, 500) and (700, 700). With refind the
      // shot goes to the nearer one and its Attack costs 10; without it that foe loses nothing.
      Kill(*target);
      EXPECT_GT(FramesToEnd(shot), 0);
      EXPECT_EQ(Lost(nearer), refind ? 10 : 0);
    }
  }
}

TEST_F(AttributeTest, AnAnswerMeantForAnEarlierUseIsDropped) {
  ArrangeStep(R"("type": "Track", "speed": 500, "refind": true)");
  Foe({600, 500});
  EffectBase& first = *Effects().CreateEffect(1, shooter, nullptr, {500, 500});
  // With no target this effect looks for one, and it is removed soon after. The foe at 600 is
  // nearer than the target at 900, so a late answer would show as the wrong target in the second
  // launch.
  first.AddToMap();
  Effects().Update(qz::FrameLength);
  first.SetRemove();
  Effects().Update(qz::FrameLength);

  const EffectBase& second = Launch();
  // The case exists only if the same object is used again; otherwise the check below would prove
  // nothing.
  ASSERT_EQ(&first, &second);
  Step(2);
  EXPECT_EQ(second.GetTargetActor(), target);
}

TEST_F(AttributeTest, ABeamIsStretchedInItsFirstUpdateAndEveryNinth) {
  ArrangeStep(R"("type": "Link")", R"("type": "Skeleton", "size": [200, 40])");
  const battle::EffectLook& look = Launch().GetLook();
  Step();
  // The beam starts at the shooter's hit point, 30 above its feet. The target's is 400 away, twice
  // the picture's width of 200, hence the scale of 2.
  EXPECT_THAT(look.position, IsAt(500, 530));
  target->SetPosition({500, 600});
  Step(8);
  EXPECT_THAT(look.scale, IsAt(2, 1));
  Step();
  // The tenth update takes in the move: from (500, 530) straight up to (500, 630) is 100, half the
  // picture's width.
  EXPECT_THAT(look.scale, IsAt(0.5, 1));
  EXPECT_EQ(look.rotation, -90);
}

TEST_F(AttributeTest, AttackPrefersTheRecordsDamageAndRangeAttackTheSkills) {
  const std::tuple<const char*, bool, double> cases[] = {
      {R"("type": "Attack")", false, 10},
      {R"("type": "Attack")", true, 30},
      {R"("type": "Attack", "damage": 50, "fixedDamage": 2)", true, 7},
      {R"("type": "RangeAttack", "damage": 50, "width": 800, "height": 10)", false, 5},
      {R"("type": "RangeAttack", "damage": 50, "width": 800, "height": 10)", true, 30},
      {R"("type": "RangeAttack", "width": 800)", true, 0},
  };
  // An Attack with values of its own ignores the skill: half of 10, plus 2, is 7. A RangeAttack
  // does the reverse and uses its 50 only without a skill, for a loss of 5. In the last case a
  // width without a height does not reach the target.
  for (const auto& [step, withSkill, loss] : cases) {
    ArrangeStep(step);
    Launch(withSkill ? Spy() : nullptr);
    Step();
    EXPECT_EQ(Lost(*target), loss) << step << withSkill;
  }
}

TEST_F(AttributeTest, ARangeAttackHitsOpponentsWhoseFeetTouchItsRectangle) {
  ArrangeStep(R"("type": "RangeAttack")");
  const Actor& right = Foe({570, 500});
  const Actor& below = Foe({500, 420});
  // One unit decides at the edge: 570 is hit and 571 missed, 420 is hit and 419 missed.
  for (const qz::Point outside : {qz::Point{571, 500}, {500, 419}, {500, 551}}) Foe(outside);
  const auto skill = Spy();
  Launch(skill);
  EXPECT_THAT(skill->hits, ElementsAre(right.GetTag(), below.GetTag()));

  Altar({500, 500});
  // With the roles swapped a monster strikes, so the soldier is hit. The altar on the same spot is
  // not, nor are the other monsters.
  std::swap(shooter, target);
  const auto monstersSkill = Spy();
  Launch(monstersSkill);
  EXPECT_THAT(monstersSkill->hits, ElementsAre(target->GetTag()));
}

TEST_F(AttributeTest, CollideChecksEveryEleventhFrame) {
  using Tags = std::vector<int>;
  // The tags: 2 the shooter, 4 a monster, 5 a dead monster, 6 a dead soldier.
  const struct {
    const char* fields;
    int frames;
    std::vector<Tags> checks;
  } cases[] = {
      {R"("groupType": "Enemy", "overType": "Time", "value": 2)", 40, {{4}, {4}, {4}}},
      {R"("groupType": "Self", "overType": "Time", "value": 1)", 20, {{2, 6}}},
      {R"("groupType": "All", "overType": "Count", "value": 4)", 22, {{2, 6, 4}, {2}}},
      {R"("groupType": "Enemy", "overType": "Time", "value": 1, "width": 1, "height": 1)",
       20,
       {{}}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.fields);
    ArrangeStep(fmt::format(R"("type": "Collide", {})", test.fields));
    Foe({540, 500});
    Kill(Foe({540, 500}));
    Kill(Ally({540, 500}));
    const auto skill = Spy();
    EXPECT_EQ(FramesToEnd(Launch(skill)), test.frames);
    // Checks fall on frames 11, 22 and 33, so 40 frames hold three and 20 hold one. With Count,
    // the first check finds three actors and the second needs just one more to reach 4, which ends
    // the step in frame 22. The dead soldier is found, the dead monster is not.
    EXPECT_EQ(skill->checks, test.checks);
  }
}

TEST_F(AttributeTest, StrikesWithoutAnAttackerFindNobody) {
  ArrangeTimeline(R"({"type": "Track", "timeNext": -1, "speed": 9, "refind": true},
                     {"type": "RangeAttack", "timeNext": -1, "width": 900, "height": 900},
                     {"type": "Attack", "timeNext": -1})");
  const auto skill = Spy();
  // The effect stands on the foe at (900, 500), which a search or a RangeAttack would find if it
  // ran without an attacker. The Attack still calls the skill, with a null target, hence the
  // single 0.
  EffectBase& orphan = *Effects().CreateEffect(1, nullptr, nullptr, {900, 500});
  orphan.SetSkill(skill);
  orphan.AddToMap();
  EXPECT_EQ(FramesToEnd(orphan), 1);
  EXPECT_THAT(skill->hits, ElementsAre(0));
}

}  // namespace
}  // namespace test
