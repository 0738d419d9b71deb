// Twenty battles in a row in one client, each left through the clear scene back to the main menu:
// the client's memory does not grow from one to the next, and stays under its ceiling.
// TC_MEMORY_BATTLES plays another number; scripts/long-runs memory plays many more.

#include <cstdlib>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "battle/GameDataManager.h"
#include "client/app/ModuleControl.h"
#include "client/screens/menu/MainMenuScene.h"
#include "rules/Text.h"
#include "support/Megabytes.h"
#include "support/client/Battles.h"
#include "support/client/ResultCatcher.h"

namespace client {
namespace {

constexpr double kCeilingMegabytes = 350;
// What the allocator may keep on hand between two battles that leave nothing behind.
constexpr double kMarginMegabytes = 8;
constexpr double kLongestBattle = 1800;
constexpr double kSpeed = 8;

int BattleCount() {
  const char* setting = std::getenv("TC_MEMORY_BATTLES");
  return qz::ToInteger(setting ? setting : "").value_or(20);
}

TEST(Memory, BattleAfterBattleLeavesNothingBehind) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer's own memory would say nothing of the game's";
#endif
  // The software rasteriser's worker threads keep or give back some 30 MB between two battles as
  // the machine's load has it, which would hide a leak or make one up; drawing on this thread
  // leaves the figures to the game. The program's own test weighs a battle with the threads.
  setenv("LP_NUM_THREADS", "0", 0);
  test::World world;
  test::OnlineGame game(world, "Ann");
  game.EnterMainMenu();
  const battle::LoadingParams replay = test::ReplayParams();

  // The first battles of each kind fill the caches of pictures, glyphs and sounds that the rest
  // reuse, so there must be a few of each before the second half.
  const int battles = std::max(BattleCount(), 8);

  std::vector<double> after;
  for (int number = 1; number <= battles; ++number) {
    SCOPED_TRACE(fmt::format("battle {}", number));
    const test::ResultCatcher catcher(game);
    // A mission that nobody defends, and the replay of a whole battle, by turns.
    if (number % 2 == 1) {
      test::StartMission(game, 101);
    } else {
      test::StartBattle(game, replay);
    }
    // Drawn with a real device, so that the battle's pictures load as they would on a screen.
    game.Advance(10);
    game.Screenshot("memory-battle");
    game.GetDirector().SetTimeScale(kSpeed);
    ASSERT_TRUE(game.AdvanceUntil([&] { return catcher.count > 0; }, kLongestBattle));
    g_MC->RunScene(screen::Clear{});
    ASSERT_TRUE(game.AdvanceUntil(
        [&] { return dynamic_cast<MainMenuScene*>(&game.GetScene()) != nullptr; }));
    game.Advance(2);
    EXPECT_FALSE(qz::gdMng);
    after.push_back(test::StatusMegabytes("VmRSS"));
  }

  fmt::print("resident after each battle, in MB: {:.1f}; at the peak {:.1f}\n",
             fmt::join(after, " "), test::StatusMegabytes("VmHWM"));
  // A leak makes each battle end higher than the last of its kind. Over the second half, when the
  // caches have long been filled, neither kind may rise by more than the margin. A cache that grows
  // once, or a passing peak, leaves the later battles of a kind level.
  const std::size_t half = after.size() / 2;
  for (const std::size_t kind : {half, half + 1}) {
    const std::size_t last = after.size() - 1 - (after.size() - 1 - kind) % 2;
    EXPECT_LT(after[last], after[kind] + kMarginMegabytes)
        << "battles " << kind + 1 << " to " << last + 1;
  }
  EXPECT_LT(test::StatusMegabytes("VmHWM"), kCeilingMegabytes);
}

}  // namespace
}  // namespace client
