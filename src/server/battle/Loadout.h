// What the players bring into a room.
#pragma once

#include <vector>

#include "protocol/pb/BattleProto.pb.h"
#include "rules/enums/BattleEnums.h"
#include "rules/enums/SocialEnums.h"

namespace server {

struct Content;
class Dice;
class Game;

// Whose record and skin a room shows.
constexpr qz::BattleKind KindOf(qz::RoomType type) {
  return type == qz::RoomType::Double ? qz::BattleKind::Double : qz::BattleKind::Single;
}

// Whether stars, chests and experience are at stake.
constexpr bool IsRanked(qz::RoomType type) {
  return type != qz::RoomType::Arena && type != qz::RoomType::Friend;
}

// Numbers a new room and seats the players in their order, then any computer opponent.
war::MatchSuccessResponse MakeMatch(Game& game, qz::RoomType type, const std::vector<int>& players);

// One of the player's units for each slot.
std::vector<int> DrawOffer(const war::BattleArenaProto& player, const Content& content, Dice& dice);

}  // namespace server
