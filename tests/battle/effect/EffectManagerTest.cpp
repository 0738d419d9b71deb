/*
 * Checks how effects are built from table rows, attached, run, pooled and let go. A test hands its
 * rows to Arrange, builds through Effects() and moves the clock with Step; a frame lasts 0.05 s,
 * since a speed of 1000 covers 100 in two frames. Remove only marks an effect and a later frame
 * recycles it, so a Step has to pass before the pool is looked at. Random draws are counted to
 * tell a new build from a reuse.
 */
#include "battle/effect/attribute/AttributeBase.h"
#include "support/battle/CombatTest.h"

namespace test {
namespace {

using battle::EffectBase;
using battle::EffectHandle;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using EffectManagerTest = CombatTest;

TEST_F(EffectManagerTest, RowsWithoutContentBuildNothing) {
  Arrange({}, {R"({"id": 5})", R"({"id": 6, "type": 9, "file": "x", "overRemove": true})"});
  for (const int id : {0, 4, 5, 6}) EXPECT_EQ(Effects().CreateEffect(id), nullptr) << id;
}

TEST_F(EffectManagerTest, ReusesTheOldestIdleEffectAfreshAndOldHandlesFindNothing) {
  Arrange({}, {LastingEffectRow(1, R"({"type": "Delay", "timeNext": 1})", R"("scale": [-1, 2])")});
  EffectHandle first = Effects().ShowOnMap(1);
  EffectHandle second = Effects().ShowOnMap(1);
  const EffectHandle stale = first;
  EffectBase* object = first.Get();
  // These writes spoil what the row sets. The scale must come back as (-1, 2) and not as a neutral
  // (1, 1), so reuse has to restore the row's own values.
  object->setScale({5, 5});
  object->setVisible(false);
  object->GetAttributes()[0]->Values().timeNext = 9;
  // The two go idle a frame apart, so the first has waited longer and is the object the next
  // ShowOnMap must hand out.
  first.Remove();
  Step();
  second.Remove();
  Step();

  ASSERT_EQ(Effects().ShowOnMap(1).Get(), object);
  EXPECT_THAT(object->GetLook().scale, IsAt(-1, 2));
  EXPECT_TRUE(object->GetLook().visible);
  EXPECT_EQ(object->GetAttributes()[0]->Values().timeNext, 1);
  // The copied handle belongs to the object's former life. If its Remove still worked, an old
  // owner could end an effect now in use elsewhere.
  EffectHandle(stale).Remove();
  EXPECT_FALSE(object->IsRemove());
}

TEST_F(EffectManagerTest, TheBoxCoversTheScaledContentAroundItsAnchor) {
  Arrange({},
          {LastingEffectRow(1), LastingEffectRow(2, "", R"("size": [40, 20], "anchor": [0, 1])")});
  EffectBase& unmeasured = *Effects().ShowOnMap(1).Get();
  unmeasured.SetPosition({10, 10});
  EXPECT_EQ(unmeasured.GetBoundingBox(), (qz::Rect{9.5, 9.5, 1, 1}));

  EffectBase& measured = *Effects().ShowOnMap(2).Get();
  measured.SetPosition({100, 50});
  measured.setScale({-2, 0.5});
  // Width is 40 * 2 = 80 and height 20 * 0.5 = 10. The anchor's x of 0 is an edge that the
  // negative scale mirrors, so the box runs from 100 - 80 = 20 to 100; its y of 1 puts the box
  // below the position, from 50 - 10 = 40 to 50.
  EXPECT_EQ(measured.GetBoundingBox(), (qz::Rect{20, 40, 80, 10}));
}

TEST_F(EffectManagerTest, AParabolaDrawsItsOffsetWhenBuiltAndNotWhenReused) {
  Arrange({}, {EffectRow(1, R"({"type": "Parabola", "timeNext": -1, "randX": 50, "randY": 50})")});
  EXPECT_EQ(arena->CountDraws([&] { Effects().PrepareEffect(1, 2); }), 4);
  EXPECT_EQ(arena->CountDraws([&] { Effects().ShowOnMap(1); }), 0);
  // One prepared effect is still idle; unless the pool is cleared, the next show would reuse it
  // and draw nothing.
  Effects().ClearEffectPool(1);
  EXPECT_EQ(arena->CountDraws([&] { Effects().ShowOnMap(1); }), 2);
}

TEST_F(EffectManagerTest, AnEffectRunsOnlyOnceAttachedAndCallsBackOnceItIsRecycled) {
  Arrange({}, {EffectRow(1, "")});
  EffectBase& effect = *Effects().CreateEffect(1);
  int ends = 0;
  effect.SetEndCallback([&] { ++ends; });
  // With no attributes a running effect is over at once, so three quiet frames show that this one
  // has not started.
  Step(3);
  EXPECT_FALSE(effect.IsRemove());

  effect.AddToMap();
  Step();
  EXPECT_TRUE(effect.IsRemove());
  EXPECT_EQ(ends, 0);
  Step(3);
  EXPECT_EQ(ends, 1);
}

TEST_F(EffectManagerTest, MembersKeepBesideTheirParentAndGoWithIt) {
  Arrange({}, {EffectRow(1, R"({"type": "Move", "timeNext": -1, "moveType": "Relative",
                                "x": 0, "y": 200, "speed": 1000, "rotate": true})",
                         R"("members": [{"id": 2, "count": 2, "x": 10, "y": 0, "zorder": -1},
                                        {"id": 3, "noPos": true, "delayRemove": 0.1}])"),
               LastingEffectRow(2),
               R"({"id": 3, "type": "Particle", "file": "smoke", "overRemove": false})"});
  const EffectHandle parent = Effects().ShowOnMap(1);
  Step(2);
  ASSERT_THAT(Live(2), SizeIs(2));
  // The parent climbs 50 a frame and stands at (0, 100). The member's offset (10, 0) is added
  // unturned, although its rotation is -90.
  EXPECT_THAT(Live(2)[1]->GetPosition(), IsAt(10, 100));
  EXPECT_EQ(Live(2)[1]->GetLook().rotation, -90);
  EXPECT_EQ(Live(2)[1]->GetLook().zOrder, -1);
  EXPECT_THAT(Live(3)[0]->GetPosition(), IsAt(0, 0));

  FramesUntil([&] { return !parent.Get(); });
  EXPECT_THAT(Live(2), IsEmpty());
  EXPECT_FALSE(Live(3).at(0)->GetLook().emitter->emitting);
  // The delayRemove of 0.1 s is 0.1 / 0.05 = 2 frames.
  EXPECT_EQ(FramesUntil([&] { return Live(3).empty(); }), 2);
}

TEST_F(EffectManagerTest, NothingOutlastsTheActorItHangsFrom) {
  Arrange({}, {LastingEffectRow(1, "", R"("bone": "bone_buff")"),
               EffectRow(2, R"({"type": "Delay", "timeNext": 0.5},
                               {"type": "NewEffect", "timeNext": -1, "newID": 1})")});
  battle::Actor& wearer = Foe({500, 500});
  EXPECT_THAT(Effects().ShowOnActor(1, wearer).Get()->GetMapPosition(), IsAt(500, 560));
  Effects().CreateEffect(2, nullptr, &wearer)->AddToActor(wearer);
  Dismiss(wearer);
  EXPECT_FALSE(Live(2).at(0)->IsInScene());
  // Effect 2 would start the lasting effect 1 after 0.5 s, which is 10 frames; 20 frames go well
  // past that moment.
  Step(20);
  EXPECT_THAT(Effects().GetEffects(), IsEmpty());
}

TEST_F(EffectManagerTest, ALoopingSoundStopsWhenItsEffectIsRecycled) {
  Arrange({}, {LastingEffectRow(1, R"({"type": "PlaySound", "timeNext": 0, "sound": 9,
                                       "loop": true})")});
  Effects().ShowOnMap(1).Remove();
  Step();
  EXPECT_THAT(arena->recorder.events, ::testing::ElementsAre("loop 1 9", "stop 1"));
}

// Whatever the effects hold (a skill, an actor, callbacks), an ending battle only lets them go.
TEST_F(EffectManagerTest, ABattleThatEndsCallsNoEffectBack) {
  // The round that destroys the arena comes last, and after it only the local counter can still be
  // read.
  for (const bool wholeBattle : {false, true}) {
    Arrange({}, {LastingEffectRow(1, R"({"type": "Collide", "timeNext": -1, "overType": 2})")});
    battle::Actor& wearer = Ally({500, 500});
    qz::SkillInfo terrain = Row(9, qz::SkillType::Area);
    terrain.atk_effect = 1;
    Cast(Learn(wearer, terrain), nullptr);
    int ends = 0;
    EffectBase& onMap = *Effects().CreateEffect(1, &wearer);
    onMap.SetEndCallback([&ends] { ++ends; });
    onMap.AddToMap();
    EffectBase& onActor = *Effects().CreateEffect(1);
    onActor.SetEndCallback([&ends] { ++ends; });
    onActor.AddToActor(wearer);
    ASSERT_THAT(Live(1), SizeIs(3));

    if (wholeBattle) {
      arena.reset();
    } else {
      Effects().ClearValue();
      EXPECT_THAT(Effects().GetEffects(), IsEmpty());
      EXPECT_EQ(Effects().GetIdleCount(), 0u);
    }
    EXPECT_EQ(ends, 0);
  }
}

TEST_F(EffectManagerTest, TheAirshipDrops51BombsOnItsArea) {
  Arrange({}, {R"({"id": 83, "type": "Skeleton", "file": "ship", "overRemove": false})",
               LastingEffectRow(84, R"({"type": "Move", "timeNext": -1, "moveType": "Relative"})"),
               LastingEffectRow(193)});
  const EffectHandle airship = Effects().ShowOnMap(83, {500, 500});
  Step();
  EXPECT_EQ(Live(193).at(0)->GetParent().effect, airship.Get()->GetSerial());
  // Fifty of the 51 bombs take two draws each here; the remaining one was placed before the count
  // began.
  EXPECT_EQ(arena->CountDraws([&] { Step(110); }), 100);

  EXPECT_EQ(airship.Get(), nullptr);
  EXPECT_THAT(Live(193), IsEmpty());
  ASSERT_THAT(Live(84), SizeIs(51));
  for (const EffectBase* bomb : Live(84)) {
    EXPECT_TRUE((qz::Rect{451, 451, 99, 99}.Contains(bomb->GetPosition())));
  }
}

}  // namespace
}  // namespace test
