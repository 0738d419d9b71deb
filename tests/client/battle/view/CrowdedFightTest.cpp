#include <gtest/gtest.h>

#include "engine/render/Device.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "support/client/Battles.h"

namespace client {
namespace {

constexpr int kMostDrawCalls = 100;
constexpr std::int64_t kMostTextureBytes = std::int64_t{256} << 20;

// The screenshots draw with a real device, so every texture that the fight needs is loaded.
TEST(CrowdedFight, IsDrawnInFewCallsFromTexturesWithinBudget) {
  test::Game game;
  test::StartBattle(game, test::ReplayParams(4, "zuanshi3", "zuanshi5"));
  for (const int wave : {4, 6, 8}) {
    test::SkipToFight(game, wave);
    game.Screenshot(fmt::format("fight-2v2-wave-{}", wave));
    EXPECT_LT(game.GetDirector().GetRenderer().GetStats().drawCalls, kMostDrawCalls)
        << "in wave " << wave;
  }
  const std::int64_t textureBytes = game.GetDirector().GetRenderer().GetDevice().GetTextureBytes();
  EXPECT_GT(textureBytes, 0);
  EXPECT_LT(textureBytes, kMostTextureBytes);
  RecordProperty("texture_mib", static_cast<int>(textureBytes >> 20));
}

}  // namespace
}  // namespace client
