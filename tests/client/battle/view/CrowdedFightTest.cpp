#include <gtest/gtest.h>

#include "battle/actor/ActorBase.h"
#include "battle/actor/ActorManager.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "support/client/Battles.h"

namespace client {
namespace {

constexpr int kMostDrawCalls = 100;

TEST(CrowdedFight, IsDrawnInFewCalls) {
  test::Game game;
  MapView& map = test::StartBattle(game, test::ReplayParams(4, "zuanshi3", "zuanshi5")).GetMap();
  const battle::GameDataManager& battle = *qz::gdMng;
  for (const int wave : {1, 4, 8, 11}) {
    game.GetDirector().SetTimeScale(30);
    ASSERT_TRUE(game.AdvanceUntil([&] { return battle.waves.GetCurWave() == wave; }, 60));
    game.GetDirector().SetTimeScale(1);
    const auto fight = [&] {
      return battle.fighting[qz::WorldType::Left].GetFightPos(qz::GroupType::Self);
    };
    ASSERT_TRUE(game.AdvanceUntil([&] { return fight().has_value(); }, 60));
    map.LookAt(*fight());
    game.Advance(2);
    game.Screenshot(fmt::format("fight-2v2-wave-{}", wave));
    const RenderStats stats = game.GetDirector().GetRenderer().GetStats();
    RecordProperty(fmt::format("draw_calls_wave_{}", wave), stats.drawCalls);
    EXPECT_LT(stats.drawCalls, kMostDrawCalls) << "in wave " << wave;
  }
}

}  // namespace
}  // namespace client
