/*
 * Checks the director's scene changes, clocks, timers and window shape, and then the files and
 * profile folders beside it. Time passes only when a test steps or advances it, so the sums come
 * out the same on each run. Timers and listeners live as long as their tokens, which the tests
 * keep in variables or hand to the scene with Hold. Two tests build a second Director to show that
 * it shares nothing with the first or to give it another policy.
 */
#include <cstdlib>

#include "SampleTest.h"
#include "engine/files/Package.h"
#include "engine/files/UserFolders.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using DirectorTest = SampleTest;

TEST_F(DirectorTest, TheLastSceneGivenTakesOverAtTheEndOfTheFrame) {
  // The second call discards the waiting scene at once, which empties this reference; a plain
  // reference would dangle.
  const NodeRef<Scene> skipped = director.ReplaceScene(Make<Scene>());
  const Scene& next = director.ReplaceScene(Make<Scene>());
  EXPECT_EQ(director.GetRunningScene(), &scene);
  EXPECT_FALSE(skipped);

  // The change of scene must come through even while the game is paused.
  director.Pause();
  driver.Step();
  EXPECT_EQ(director.GetRunningScene(), &next);
  EXPECT_TRUE(next.IsRunning());
}

TEST_F(DirectorTest, PauseScaleAndBackgroundConcernGameTimeAlone) {
  double game = 0;
  double real = 0;
  scene.EveryFrame([&](double seconds) { game += seconds; });
  scene.Hold(director.GetRealTimers().EveryFrame([&](double seconds) { real += seconds; }));
  scene.Hold(director.OnBackground(Note("background")));
  scene.Hold(director.OnForeground(Note("foreground")));

  director.SetTimeScale(3);
  driver.Advance(1);
  director.Pause();
  driver.Advance(1);
  director.Resume();
  // Five seconds pass in all. Game time counts the first and the last of them, three times over,
  // which makes 6; real time counts all five. The second "true" changes nothing, so "background"
  // is logged once.
  for (const bool minimised : {true, true, false}) {
    director.SetInBackground(minimised);
    driver.Advance(1);
  }
  EXPECT_NEAR(game, 6, 1e-6);
  EXPECT_NEAR(real, 5, 1e-6);
  EXPECT_THAT(log, ElementsAre("background", "foreground"));
}

TEST_F(DirectorTest, ATimerEndsWithItsToken) {
  Token victim;
  Token successor;
  // The victim is due together with this timer but is cancelled by its callback, so it never logs.
  // The successor, though given no delay, has not run when the 0.2 s end and needs one more frame.
  // The dropped timer ends with its block, long before it is due.
  const Token first = director.After(0.2, [&] {
    victim.Cancel();
    successor = director.After(0, Note("successor"));
  });
  victim = director.After(0.2, Note("victim"));
  { const Token dropped = director.After(0.1, Note("dropped")); }

  driver.Advance(0.2);
  EXPECT_THAT(log, IsEmpty());
  driver.Step();
  EXPECT_THAT(log, ElementsAre("successor"));
}

TEST_F(DirectorTest, TwoDirectorsKeepApart) {
  Director other(GetConfig());
  test::Driver otherDriver(other);
  other.ReplaceScene(Make<Scene>()).After(0.1, Note("other"));
  test::Driver ownDriver(director);
  // Runs inside the callback: a node made while two directors exist must belong to the one that
  // runs its scene.
  scene.After(0.1, [&] { EXPECT_EQ(&scene.Add<Node>().GetDirector(), &director); });

  ownDriver.Advance(1);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_TRUE(director.CaptureScreen() && other.CaptureScreen());
  otherDriver.Advance(1);
  EXPECT_THAT(log, ElementsAre("other"));
}

TEST(ViewportTest, EachPolicyFitsTheDesignItsOwnWay) {
  constexpr Size kDesign{1136, 640};
  // The width stays 1136, so the height is 768 * 1136 / 1024 = 852. In the next case the height
  // stays 640 and the width is 2160 * 640 / 1080 = 1280.
  EXPECT_EQ(Viewport::Resolve({1024, 768}, kDesign, ResolutionPolicy::FixedWidth).sceneSize,
            Size(1136, 852));
  EXPECT_EQ(Viewport::Resolve({2160, 1080}, kDesign, ResolutionPolicy::FixedHeight).sceneSize,
            Size(1280, 640));
  // The larger scale wins, 1280 / 640 = 2. The window then shows 2200 / 2 = 1100 of 1136 units,
  // and 18 are cut off at either side.
  const Viewport cropped = Viewport::Resolve({2200, 1280}, kDesign, ResolutionPolicy::NoBorder);
  EXPECT_EQ(cropped.sceneSize, kDesign);
  EXPECT_THAT(cropped.GetVisibleRect().origin, IsAt(18, 0));
}

TEST_F(DirectorTest, AReshapedWindowReshapesTheRunningSceneAtOnce) {
  DirectorConfig config = GetConfig();
  config.choosePolicy = [](Size) { return ResolutionPolicy::FixedHeight; };
  Director wide(config);
  Scene& scene = wide.ReplaceScene(Make<Scene>());
  int told = 0;
  const Token listening = wide.OnSceneResize([&] { ++told; });
  // The height of 300 is kept, so the scale is 2 and the width 600. No frame is stepped in
  // between. The scene's origin is at the bottom left, while pixels count from the top, hence (0,
  // 600).
  wide.SetFrameSize({1200, 600});
  EXPECT_EQ(wide.GetSceneSize(), Size(600, 300));
  EXPECT_EQ(scene.GetSize(), Size(600, 300));
  EXPECT_THAT(wide.GetViewport().SceneToPixels().Apply({0, 0}), IsAt(0, 600));
  EXPECT_EQ(told, 1);
  wide.SetFrameSize({1200, 600});
  EXPECT_EQ(told, 1) << "the same shape again changes nothing";
}

TEST(FilesTest, OverlaysWinAndProfilesStayInTheirFolder) {
  const test::SampleContent packaged;
  const test::SampleContent patch;
  packaged.Write("a.txt", "old");
  packaged.Write("empty.txt", "");
  patch.Write("a.txt", "new");
  Package package(packaged.GetConfig().resourceFolder);
  package.AddOverlay(patch.GetConfig().resourceFolder);
  EXPECT_EQ(package.Read("a.txt"), "new");
  // An empty file is still a file: its text is "", which differs from the nullopt of a name that
  // cannot be read.
  EXPECT_EQ(package.Read("empty.txt"), "");
  EXPECT_EQ(package.Read("Fonts"), std::nullopt);

  const test::TempFolder home;
  // Points the profiles at a temporary folder. The variable belongs to the whole process, so it is
  // taken out again at the end.
  setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  EXPECT_EQ(MakeProfileFolder("game", "anna"), home.path() / "game" / "anna");
  // This name would lead out of the game's folder, so no path is given.
  EXPECT_EQ(MakeProfileFolder("game", "../anna"), std::nullopt);
  unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace engine
