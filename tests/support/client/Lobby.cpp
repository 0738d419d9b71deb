/*
 * Drives a client through the screens around a battle by waiting for what they show. The waits
 * rest on Eventually, which makes the client current and runs its frames until a condition holds
 * or the patience runs out. Clients of one world move together, so time spent waiting on one
 * passes for the others too.
 */
#include "support/client/Lobby.h"

#include <gtest/gtest.h>

#include "battle/GameDataManager.h"
#include "client/screens/menu/MainMenuScene.h"
#include "client/ui/Toolkit.h"
#include "rules/Players.h"
#include "support/client/Battles.h"

namespace test {
namespace {

constexpr double kPatience = 30;
constexpr double kSettleSeconds = 1;

}  // namespace

bool Eventually(Game& game, const std::function<bool()>& condition) {
  game.GetApp();
  return game.AdvanceUntil(condition, kPatience);
}

bool ComesToShow(Game& game, std::string_view text) {
  return Eventually(game, [&] { return game.Shows(text); });
}

bool ComesToShow(Game& game, qz::ErrorCode error) {
  // The error text is looked up before Eventually runs, so the client has to be made current here
  // first.
  game.GetApp();
  return ComesToShow(game, qz::w("error" + std::to_string(qz::ToInt(error))));
}

bool Opens(Game& game, qz::UIModule screen) {
  return Eventually(game, [screen] { return client::g_MC->IsModuleShowing(screen); });
}

bool Closes(Game& game, qz::UIModule screen) {
  const bool closed = Eventually(game, [screen] { return !client::g_MC->IsModuleShowing(screen); });
  game.Advance(0.2);
  return closed;
}

bool EntersBattle(Game& game) {
  return Eventually(game, [] { return client::BattleSceneBase::GetRunning() != nullptr; });
}

void TapAndSettle(Game& game, std::string_view path) {
  game.Tap(path);
  game.Advance(kSettleSeconds);
}

void Confirm(Game& game) { TapAndSettle(game, "Button_first"); }

// With a single player, front and back are the same client, which then concedes its own battle.
// The list must not be empty.
void DecideBattle(const std::vector<OnlineGame*>& winnerFirst) {
  for (OnlineGame* game : winnerFirst) ASSERT_TRUE(EntersBattle(*game));
  OnlineGame& winner = *winnerFirst.front();
  winner.Advance(2);
  Concede(*winnerFirst.back());
  for (OnlineGame* game : winnerFirst) {
    ASSERT_TRUE(Eventually(*game, [game] { return game->IsShown("Button_next"); }));
  }
  winner.Advance(2);
}

void ReturnToMenu(Game& game) {
  game.Tap("Button_next");
  ASSERT_TRUE(Eventually(game, [&game] {
    // This runs at each check of the condition, so the prompt is tapped again for as long as it
    // shows.
    if (game.IsShown("Text_continue")) game.TapAt({40, 300});
    return dynamic_cast<client::MainMenuScene*>(&game.GetScene()) != nullptr;
  }));
  game.Advance(3);
}

}  // namespace test
