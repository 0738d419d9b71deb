#include <gtest/gtest.h>

#include <set>

#include "battle/actor/ActorBase.h"
#include "battle/actor/ActorManager.h"
#include "client/battle/view/ActorView.h"
#include "client/battle/view/BloodBar.h"
#include "client/battle/view/MapView.h"
#include "client/battle/view/Stage.h"
#include "engine/render/Device.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "support/client/Battles.h"

namespace client {
namespace {

constexpr int kMostDrawCalls = 100;
constexpr std::int64_t kMostTextureBytes = std::int64_t{256} << 20;
// Bars less than a map pixel apart share a row, in any order.
constexpr double kSameRow = 1;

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

// The bars of a crowd overlap. Drawn from the top of the screen down, each lies over the one
// behind it as the fighters do, and a shield's bar over its own health bar.
TEST(CrowdedFight, BarsLayerFromTheTopOfTheScreenDown) {
  test::Game game;
  test::StartBattle(game, test::ReplayParams(4, "zuanshi3", "zuanshi5"));
  test::SkipToFight(game, 8);
  const Stage& stage = test::SceneOf(game).GetMap().GetStage();
  const Node* layer = nullptr;
  std::map<const Node*, const battle::ActorBase*> owners;
  for (const auto world : qz::kWorlds) {
    for (const battle::ActorBase* actor : qz::gdMng->ActorMng(world).GetAllActors()) {
      const ActorView* view = stage.FindActorView(world, actor->GetTag());
      if (!view) continue;
      for (const BloodBar* bar : {view->GetHpBar(), view->GetShieldBar()}) {
        if (!bar) continue;
        owners[bar] = actor;
        layer = bar->GetParent();
      }
    }
  }
  ASSERT_GT(owners.size(), 30u);
  ASSERT_NE(layer, nullptr);
  double above = std::numeric_limits<double>::infinity();
  std::set<const battle::ActorBase*> drawn;
  for (const Node* bar : layer->GetChildren()) {
    const battle::ActorBase* owner = owners.at(bar);
    const double y = bar->GetPosition().y;
    EXPECT_LE(y, above + kSameRow) << "a bar is drawn over one lower on the screen";
    if (static_cast<const BloodBar*>(bar)->GetType() == BloodBar::Type::Shield) {
      EXPECT_TRUE(drawn.contains(owner)) << "a shield's bar lies under its health bar";
    }
    above = std::min(above, y);
    drawn.insert(owner);
  }
}

}  // namespace
}  // namespace client
