/*
 * Supplies the ranked modes' titles, the check of the arena's hours, and the rank badges in their
 * two layouts. Both badge makers go through CreateRankIcon and differ in layout and in how they
 * take the place.
 */
#include "client/screens/pvp/Modes.h"

#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "client/ui/toolkit/Icons.h"
#include "rules/Players.h"

namespace client {

std::string GetModeTitle(qz::BattleKind kind) {
  // Any kind other than Double gets the title of the single mode.
  const bool isTeam = kind == qz::BattleKind::Double;
  return std::string(qz::GetRoomTypeStr(isTeam ? qz::RoomType::Double : qz::RoomType::Single));
}

std::vector<std::string> GetModeTitles() {
  std::vector<std::string> titles;
  titles.reserve(kRankedModes.size());
  // Titles keep the order of kRankedModes, so an index into one fits the other.
  for (const qz::BattleKind kind : kRankedModes) titles.push_back(GetModeTitle(kind));
  return titles;
}

bool CheckArenaOpen() {
  if (g_User->IsArenaOpen()) return true;
  qz::alert(qz::w("a00218", qz::Rules().ARENA_OPEN_TIME, qz::Rules().ARENA_CLOSE_TIME),
            /*isError=*/true);
  return false;
}

Owned<Sprite> CreateCentredRankIcon(int stars, std::optional<int> place, qz::BattleKind kind) {
  // The row of stars stands clear of the ribbon at the badge's foot.
  constexpr Vec2 kBelow{0, -0.75};
  return qz::CreateRankIcon(stars, {.power = place,
                                    .pos = kBelow,
                                    .layout = qz::RankIconOptions::Layout::Centred,
                                    .mode = kind});
}

std::optional<int> ListedPlace(int place) {
  // A player off the leaderboard has place 0.
  return place > 0 ? std::optional(place) : std::nullopt;
}

Owned<Sprite> CreateRowRankIcon(int stars, int place, qz::BattleKind kind) {
  // Takes the raw place and turns 0 into none itself, whereas CreateCentredRankIcon expects the
  // caller to have done so.
  return qz::CreateRankIcon(stars, {.power = ListedPlace(place), .mode = kind});
}

}  // namespace client
