// The two ranked modes as the screens present them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "client/app/Prelude.h"
#include "engine/widget/Sprite.h"
#include "rules/enums/SocialEnums.h"

namespace client {

// In the order of their tabs.
inline constexpr std::array kRankedModes{qz::BattleKind::Single, qz::BattleKind::Double};

std::string GetModeTitle(qz::BattleKind kind);
std::vector<std::string> GetModeTitles();

// Outside the arena's hours, tells the player what they are.
bool CheckArenaOpen();

// The place a record gives, none for a player off the leaderboard.
std::optional<int> ListedPlace(int place);
// A rank's badge with its stars, or at the top rank the place, centred below it.
Owned<Sprite> CreateCentredRankIcon(int stars, std::optional<int> place, qz::BattleKind kind);
// The same with them to its right, for the rows of lists.
Owned<Sprite> CreateRowRankIcon(int stars, int place, qz::BattleKind kind);

}  // namespace client
