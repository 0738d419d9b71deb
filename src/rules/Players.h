// Seats, sides and rooms. Players 1 and 3 share the left world, 2 and 4 the right.
#pragma once

#include <optional>
#include <string_view>

#include "rules/Constants.h"
#include "rules/enums/BattleEnums.h"

namespace qz {

constexpr bool IsPlayerId(int playerId) { return playerId >= 1 && playerId <= kMaxPlayers; }

constexpr WorldType GetWorldByPlayerId(int playerId) {
  return playerId % 2 != 0 ? WorldType::Left : WorldType::Right;
}

constexpr WorldType GetOtherWorld(WorldType world) {
  return world == WorldType::Left ? WorldType::Right : WorldType::Left;
}

constexpr std::optional<int> GetTeamatePlayerId(int playerId) {
  if (!IsPlayerId(playerId)) return std::nullopt;
  return playerId <= 2 ? playerId + 2 : playerId - 2;
}

// Against a computer or a mirror, the person's game sends the opponent's commands as well.
constexpr bool IsComputerSeat(RoomType roomType, int playerId) {
  return (roomType == RoomType::AI || roomType == RoomType::Mirror) &&
         playerId == RIGHT_SIDE_PLAYER_ID;
}

// The seat whose game sends a seat's commands; the person sits in the first.
constexpr int GetSenderPlayerId(RoomType roomType, int playerId) {
  return IsComputerSeat(roomType, playerId) ? 1 : playerId;
}

// The caption of a room's mode.
constexpr std::string_view GetRoomTypeStr(RoomType roomType) {
  switch (roomType) {
    case RoomType::Double:
      return "2V2合作";
    case RoomType::Arena:
      return "1V1竞技";
    case RoomType::Friend:
      return "1V1切磋";
    case RoomType::Mission:
      return "挑战";
    case RoomType::Guide:
      return "训练";
    default:
      return "1V1排位";
  }
}

}  // namespace qz
