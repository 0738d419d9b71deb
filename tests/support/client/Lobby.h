// Steps that the tests of matches, teams and friends share. Each makes its client the current one.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/enums/ErrorCode.h"
#include "rules/enums/InterfaceEnums.h"
#include "support/client/OnlineGame.h"

namespace test {

// These let time pass until it is so; false when it never was.
[[nodiscard]] bool Eventually(Game& game, const std::function<bool()>& condition);
[[nodiscard]] bool ComesToShow(Game& game, std::string_view text);
[[nodiscard]] bool ComesToShow(Game& game, qz::ErrorCode error);
[[nodiscard]] bool Opens(Game& game, qz::UIModule screen);
[[nodiscard]] bool Closes(Game& game, qz::UIModule screen);
[[nodiscard]] bool EntersBattle(Game& game);

// Taps, and lets whatever that opens or closes come to rest.
void TapAndSettle(Game& game, std::string_view path);
// Answers a message box with its first button.
void Confirm(Game& game);

// The last of the players surrenders to the first, and all wait for their results. A computer
// opponent never surrenders, so a single player gives up to it.
void DecideBattle(const std::vector<OnlineGame*>& winnerFirst);
// From the result screen, through any rank animation, to a main menu that takes taps.
void ReturnToMenu(Game& game);

}  // namespace test
