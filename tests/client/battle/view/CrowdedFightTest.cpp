#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "support/client/Battles.h"

namespace client {
namespace {

constexpr int kMostDrawCalls = 100;

TEST(CrowdedFight, IsDrawnInFewCalls) {
  test::Game game;
  test::StartBattle(game, test::ReplayParams(4, "zuanshi3", "zuanshi5"));
  for (const int wave : {4, 6, 8}) {
    test::SkipToFight(game, wave);
    game.Screenshot(fmt::format("fight-2v2-wave-{}", wave));
    EXPECT_LT(game.GetDirector().GetRenderer().GetStats().drawCalls, kMostDrawCalls)
        << "in wave " << wave;
  }
}

}  // namespace
}  // namespace client
