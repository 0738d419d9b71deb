// The loader reads every page that a battle can show before the fight starts, so that no frame of
// the fight waits for one: whatever the players' heroes and units summon or show, and whatever the
// battle's controls open.
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>

#include "battle/GameDataManager.h"
#include "client/app/ModuleControl.h"
#include "client/battle/BattleScreens.h"
#include "client/battle/scene/BattleSceneBase.h"
#include "engine/render/Device.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "support/client/Battles.h"

namespace client {
namespace {

using testing::IsEmpty;

// The pages load as on a screen, but a small one is quick to fill.
constexpr test::ScreenShape kSmallScreen{"small", {284, 160}};
// Quick enough to play waves through, slow enough that no effect passes between two drawn frames.
constexpr double kSpeed = 4;

class ReadAhead : public testing::Test {
 protected:
  ReadAhead() { game.GetDirector().GetRenderer().GetDevice().Open(); }

  engine::PictureCache& Pictures() { return game.GetDirector().GetPictures(); }

  void Enter(const battle::LoadingParams& params) {
    g_MC->RunScene(screen::Battle{params});
    ASSERT_TRUE(game.AdvanceUntil(
        [] {
          const BattleSceneBase* scene = BattleSceneBase::GetRunning();
          return scene && scene->IsStarted();
        },
        60));
    afterLoader_ = Pictures().GetLoadedPages();
    game.GetDirector().SetTimeScale(kSpeed);
  }

  // Each frame is drawn, as in a window.
  bool PlayUntil(const std::function<bool()>& condition, double seconds) {
    for (double played = 0; played < seconds; played += test::Driver::kFrameSeconds) {
      if (condition()) return true;
      game.Step();
      game.GetDirector().DrawFrame();
    }
    return condition();
  }

  std::vector<std::string> PagesLoadedSinceTheLoader() {
    const std::vector<std::string> now = Pictures().GetLoadedPages();
    std::vector<std::string> added;
    std::ranges::set_difference(now, afterLoader_, std::back_inserter(added));
    return added;
  }

  test::Game game{kSmallScreen};

 private:
  std::vector<std::string> afterLoader_;
};

TEST_F(ReadAhead, NoPageOfACrowdedFightLoadsAfterTheLoader) {
  Enter(test::ReplayParams(4, "zuanshi3", "zuanshi5"));
  const battle::GameDataManager& battle = test::BattleOf(game);
  EXPECT_TRUE(PlayUntil([&] { return battle.waves.GetCurWave() > 8; }, 400));
  EXPECT_THAT(PagesLoadedSinceTheLoader(), IsEmpty());
}

}  // namespace
}  // namespace client
