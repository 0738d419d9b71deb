/*
 * Plays a small two-bone rig and checks its poses by screen colours, its completions by the clip
 * names that the handler collects, and its parser by cutting and damaging a baked file. Show adds
 * a unit at (100, 100) with the collecting handler, and driver.Advance moves the clips on.
 */
#include "bake/BakedTest.h"
#include "engine/animation/SkeletonManager.h"
#include "engine/animation/SkeletonUnit.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class SkeletonTest : public test::BakedTest {
 protected:
  SkeletonTest() {
    shop.WriteSvg("rigs/a.svg", R"svg(
      <rect id="blade" y="-10" width="60" height="10" fill="#fff" opacity="0.99"/>)svg");
    shop.Write("rigs/a.rig", R"(skeleton Spine/sword
      bone blade at=0,-20 part=blade tint=#f00
      bone gleam at=40,-20 part=blade tint=#0f0 add
      clip stand 1 loop
      clip swing 0.5
        blade rot 0 90)");
  }

  SkeletonUnit& Show(const std::string& path = "Spine/sword") {
    // The first call opens the scene and later ones add to it, so one test can show several units.
    Scene& scene = director ? *director->GetRunningScene() : Open();
    return scene.AddAt<SkeletonUnit>({100, 100}, path).OnComplete([this](const std::string& clip) {
      completed.push_back(clip);
    });
  }

  std::vector<std::string> completed;
};

TEST_F(SkeletonTest, DrawsThePoseOfTheMomentAndRestsOnTheLast) {
  SkeletonUnit& sword = Show();
  // The blade spans x 100 to 160 and the gleam 140 to 200. At 150 they overlap, and red with green
  // added gives yellow; together they are 100 wide.
  EXPECT_EQ(ColorAt({120, 125}), "#f00");
  EXPECT_EQ(ColorAt({150, 125}), "#ff0");
  EXPECT_NEAR(sword.GetWidth(), 100, 2);

  sword.PlayAni("swing", false);
  // Swing lasts 0.5 s and does not loop, so its last pose stays: the blade turned upright, away
  // from (120, 125).
  driver.Advance(2);
  EXPECT_EQ(ColorAt({120, 125}), "#000");
  EXPECT_EQ(ColorAt({105, 70}), "#f00");
}

TEST_F(SkeletonTest, CompletesOnceOrEveryRoundAtItsOwnSpeed) {
  SkeletonUnit& sword = Show();
  EXPECT_TRUE(sword.FindAnimation("swing"));
  EXPECT_FALSE(sword.FindAnimation("swin"));
  sword.setTimeScale(0.5);
  // Swing replaces stand at once, so stand never completes. Hiding the unit must not stop its
  // clip.
  sword.PlayAni("stand", false).PlayAni("swing", false).SetVisible(false);
  // At half speed the 0.5 s clip takes 1 s, so 0.9 s is just too early.
  driver.Advance(0.9);
  EXPECT_THAT(completed, IsEmpty());
  driver.Advance(3);
  EXPECT_THAT(completed, ElementsAre("swing"));

  sword.PlayAni("stand", true);
  // Each round of stand takes 2 s at half speed, so 4.1 s holds two.
  driver.Advance(4.1);
  EXPECT_THAT(completed, ElementsAre("swing", "stand", "stand"));
}

TEST_F(SkeletonTest, AHandlerMayPlayOnReplaceItselfAndRemoveTheNode) {
  SkeletonUnit& sword = Show();
  // Both handlers go on using their captures and the clip name after replacing themselves or
  // removing the node, so these must stay alive until the handler returns.
  sword.PlayAni("swing", false).OnComplete([&](const std::string& first) {
    sword.PlayAni("stand", true).OnComplete([&](const std::string& second) {
      sword.RemoveFromParent();
      completed.push_back(second);
    });
    completed.push_back(first);
  });
  // Time enough for several rounds of stand, yet it is collected once, because the node is gone
  // after the first.
  driver.Advance(5);
  EXPECT_THAT(completed, ElementsAre("swing", "stand"));
}

TEST_F(SkeletonTest, WhatIsMissingOrBrokenIsNamedAndStillCompletes) {
  driver.GetProblems().Allow(ProblemKind::MissingAnimation);
  driver.GetProblems().Allow(ProblemKind::BrokenFile);
  Show().PlayAni("dance", false);
  Show("Spine/lost").PlayAni("lost", false);
  bake::WriteFile(shop.output() / "Spine/torn.skeleton", "TCS1 and no more");
  Show("Spine/torn").PlayAni("torn", false);
  driver.Advance(1);
  // Completion is reported even without anything to play, so whoever waits for a clip goes on.
  EXPECT_THAT(completed, ::testing::UnorderedElementsAre("dance", "lost", "torn"));
  EXPECT_THAT(driver.GetProblems().GetSeen(),
              ElementsAre(HasSubstr("dance of Spine/sword"), HasSubstr("Spine/lost"),
                          HasSubstr("Spine/torn.skeleton")));
}

TEST_F(SkeletonTest, NoDamageToAFileLeadsOutsideItsData) {
  const std::string sound = bake::ReadFile(shop.Baked() / "Spine/sword.skeleton");
  // The baked file must be longer than 600 bytes: a cut at or past its end would leave it whole,
  // and the damaged byte would lie outside it.
  for (std::size_t at = 0; at < 600; ++at) {
    EXPECT_FALSE(SkeletonData::Parse(sound.substr(0, at)));
    std::string damaged = sound;
    damaged[at] = '\xff';
    const auto data = SkeletonData::Parse(damaged);
    if (!data) continue;
    // A changed byte may still parse, but then no piece may name a picture beyond the count.
    for (const auto& piece : data->AllPieces(data->GetRestingClip())) {
      ASSERT_LT(piece.picture, data->GetPictureCount());
    }
  }
}

}  // namespace
}  // namespace engine
