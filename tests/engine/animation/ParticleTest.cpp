/*
 * Shows particle systems made from a small baked picture and a JSON description, steps them by
 * hand, and checks the live count, the colour of a point on the screen or whether they have
 * finished. Show writes the files, opens the scene and places one system at (100, 100); the tests
 * pass it the keys that matter to them.
 */
#include "bake/BakedTest.h"
#include "engine/animation/ParticleManager.h"

namespace engine {
namespace {

class ParticleTest : public test::BakedTest {
 protected:
  ParticleSystem& Show(const std::string& keys) {
    shop.WriteSvg("art/a.svg", R"svg(
      <symbol id="dot" viewBox="0 0 8 8"><rect width="8" height="8" fill="#fff"/></symbol>)svg");
    shop.Write("particles/a.json",
               R"({"picture": "dot.png", "colors": ["#00ff00"], )" + keys + "}");
    Scene& scene = Open();
    auto& system = scene.AddChild(ParticleManager::CreateParticle("Effect/a.plist"));
    system.SetPosition(100, 100);
    return system;
  }
};

TEST_F(ParticleTest, EmitsAtItsRateAndLetsTheLiveOnesFinishWhenStopped) {
  ParticleSystem& system = Show(R"("rate": 100, "life": 0.5, "warmup": 1)");
  system.SetAutoRemoveOnFinish(true);
  // The warmup of 1 s is two lives long, so the system is already full: 100 a second for 0.5 s
  // makes 50.
  driver.Step();
  EXPECT_NEAR(system.GetParticleCount(), 50, 5);
  system.StopSystem();
  // Half a life after the stop, the older half is gone and about 25 remain.
  driver.Advance(0.25);
  EXPECT_NEAR(system.GetParticleCount(), 25, 5);
  // 0.25 + 0.3 = 0.55 s outlasts the youngest particle's 0.5 s, so the system finishes and leaves
  // the scene by itself.
  driver.Advance(0.3);
  EXPECT_TRUE(driver.GetScene().GetChildren().empty());
}

TEST_F(ParticleTest, RelativeParticlesStayBehindAndGroupedOnesComeAlong) {
  ParticleSystem& relative = Show(R"("burst": 1, "life": 9)");
  auto& grouped = driver.GetScene().AddChild(ParticleManager::CreateParticle("Effect/a.plist"));
  grouped.SetPositionType(ParticleSystem::PositionType::Grouped);
  grouped.SetPosition(100, 200);
  driver.Step();
  relative.SetX(300);
  grouped.SetX(300);
  // Both nodes moved 200 to the right after emitting. The rows at y 100 and 200 keep the two
  // particles apart.
  driver.Step();
  EXPECT_EQ(ColorAt({100, 100}), "#0f0");
  EXPECT_EQ(ColorAt({300, 100}), "#000");
  EXPECT_EQ(ColorAt({100, 200}), "#000");
  EXPECT_EQ(ColorAt({300, 200}), "#0f0");
}

TEST_F(ParticleTest, CanBeAimedAndCutShort) {
  ParticleSystem& system = Show(R"("burst": 1, "life": 9, "angle": 0, "speed": 100)");
  // Replaces the file's angle of 0. At 100 a second the particle gets from (100, 100) to (100,
  // 200) in 1 s, and the node's rotation of 45 must not bend that path.
  system.SetAngle(90);
  system.SetLife(1.5);
  system.SetRotateEnabled(false);
  system.SetRotation(45);
  driver.Advance(1);
  EXPECT_EQ(ColorAt({100, 200}), "#0f0");
  // 1 + 0.6 = 1.6 s is past the life of 1.5 set above, though the file says 9.
  driver.Advance(0.6);
  EXPECT_TRUE(system.IsFinished());
}

TEST_F(ParticleTest, ABrokenFileIsNamedAndEmitsNothing) {
  driver.GetProblems().Allow(ProblemKind::BrokenFile);
  EXPECT_TRUE(Show(R"("rate": 5, "growth": [])").IsFinished());
  EXPECT_THAT(driver.GetProblems().GetSeen(),
              ::testing::ElementsAre(::testing::HasSubstr("Effect/a.plist")));
}

}  // namespace
}  // namespace engine
