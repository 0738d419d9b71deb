/*
 * Runs actions on nodes of the sample scene and checks where they stand partway and at the end.
 * Calls placed inside sequences write to the fixture's log, whose order shows which steps ran and
 * how often. Some tests give the director one long frame, others let the driver run a span of
 * time. The last test needs no scene and samples the easing curves directly.
 */
#include "SampleTest.h"
#include "engine/render/PictureCache.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

using ActionTest = SampleTest;

TEST_F(ActionTest, MovesThatRunTogetherAddUp) {
  auto& node = scene.AddAt<Node>({10, 10});
  // Halfway, the move has given 50 in x, the jump is at its top of 40 and the short move has given
  // its 7: (10 + 50, 10 + 40 + 7). At the end the jump is back at 0, which leaves (110, 17).
  node.Run(MoveBy(1, {100, 0})).Run(Parallel(JumpBy(1, {}, 40), MoveBy(0.5, {0, 7})));
  driver.Advance(0.5);
  EXPECT_THAT(node.GetPosition(), IsAt(60, 57));
  driver.Advance(0.5);
  EXPECT_THAT(node.GetPosition(), IsAt(110, 17));
  EXPECT_FALSE(node.HasActions());
}

TEST_F(ActionTest, EachActionReachesItsMiddleAndItsEnd) {
  auto& bar = scene.Add<ProgressBar>("red.png").SetPercent(20);
  // The turn from 350 to 10 goes the short way, through 360 and not back through 180. The curve's
  // middle is 3/8 of each control point plus 1/8 of the end: x = 30 + 10, y = 30 + 30.
  bar.SetRotation(350).Run(Parallel(BezierTo(1, {0, 80}, {80, 80}, {80, 0}), ScaleBy(1, 3),
                                    RotateTo(1, 10), FadeTo(1, 55), TintTo(1, {55, 255, 255}),
                                    ProgressTo(1, 60)));
  director.Step(0.5);
  EXPECT_THAT(bar.GetPosition(), IsAt(40, 60));
  EXPECT_EQ(std::tuple(bar.GetScale(), bar.GetRotation(), bar.GetOpacity(), bar.GetColor().r,
                       bar.GetPercent()),
            std::tuple(2, 360, 155, 155, 40));
  // Far more time than is left; the values must stop at their ends.
  director.Step(9);
  EXPECT_EQ(bar.GetPosition(), Vec2(80, 0));
  EXPECT_EQ(bar.GetPercent(), 60);
}

TEST_F(ActionTest, ALongFrameSkipsNoStepAndLosesNoTime) {
  const Action lap = Sequence(MoveBy(0.1, {10, 0}), Call(Note("lap")));
  auto& node = scene.Add<Node>().Run(Sequence(Repeat(lap, 2), Call(Note("on")), Forever(lap)));
  // One frame of 0.35 s holds two laps, the note and a third lap, which ends at 0.3. The remaining
  // 0.05 s carries the fourth lap half its way, to 35.
  director.Step(0.35);
  EXPECT_THAT(log, ElementsAre("lap", "lap", "on", "lap"));
  EXPECT_THAT(node.GetPosition(), IsAt(35, 0));
}

TEST_F(ActionTest, AStoppedActionTakesNoFurtherStep) {
  constexpr int kTag = 7;
  auto& node = scene.Add<Node>();
  // The first action stops itself from within its own call, and the second removes its node; in
  // both, the step that follows must not run. The node is gone after this, so the reference must
  // not be used again.
  node.Run(Sequence(Call([&] { node.StopAction(kTag); }), Call(Note("stopped"))), kTag);
  node.Run(Sequence(Delay(0.1), Call(Note("other")), RemoveSelf(), Call(Note("removed"))));
  driver.Advance(1);
  EXPECT_THAT(log, ElementsAre("other"));
}

TEST_F(ActionTest, FramesShowInTurn) {
  auto& sprite = scene.Add<Sprite>();
  // Double speed makes a picture last 0.1 s. The steps end at 0.08, 0.16 and 0.24 s: first
  // picture, second, and the first again.
  sprite.Run(Forever(Speed(Animate(director.GetPictures().GetFrames("walk"), 0.2), 2)));
  for (const char* frame : {"walk0001.png", "walk0002.png", "walk0001.png"}) {
    director.Step(0.08);
    EXPECT_EQ(sprite.GetPictureName(), frame);
  }
}

TEST_F(ActionTest, AnEasedSequenceOvershootsItsLastStepAndCallsBackOnce) {
  auto& node = scene.Add<Node>();
  node.Run(
      Ease(Sequence(ScaleTo(0.3, 0.5), Call(Note("middle")), ScaleTo(0.3, 1)), ease::ElasticOut));
  double largest = 0;
  // Sampled in each frame, because the overshoot is gone when the action ends at exactly 1.
  scene.EveryFrame([&](double) { largest = std::max(largest, node.GetScale()); });
  driver.Advance(0.6);
  EXPECT_GT(largest, 1.1);
  EXPECT_EQ(node.GetScale(), 1);
  EXPECT_THAT(log, ElementsAre("middle"));
}

TEST(EasingTest, EveryCurveLeadsFromZeroToOneWithoutAJump) {
  using namespace ease;
  constexpr int kSteps = 1000;
  for (const Easing& curve :
       std::vector<Easing>{In(2), Out(2), InOut(3), SineIn, SineOut, SineInOut, ExponentialIn,
                           ExponentialOut, BackIn, BackOut, BackInOut, BounceIn, BounceOut,
                           BounceInOut, ElasticIn, ElasticOut, ElasticInOut}) {
    EXPECT_NEAR(curve(0), 0, 1e-9);
    EXPECT_NEAR(curve(1), 1, 1e-9);
    for (double step = 0; step < kSteps; ++step) {
      // Neighbours lie 0.001 apart, so 0.04 allows for the steep elastic curves but not for a
      // break.
      ASSERT_NEAR(curve(step / kSteps), curve((step + 1) / kSteps), 0.04);
    }
  }
}

}  // namespace
}  // namespace engine
