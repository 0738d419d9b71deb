// All rooms, by the players seated in them.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "rules/enums/BattleEnums.h"

namespace server {

class Game;
class Room;

class Rooms {
 public:
  explicit Rooms(Game& game) : game_(game) {}

  // `players` are in seat order; AI and mirror rooms add their second seat themselves.
  void Open(qz::RoomType type, const std::vector<int>& players);

  // A room outlasts its battle for a while, for those who have yet to hear the verdict.
  Room* Find(int player) const;
  bool IsPlaying(int player) const { return StateOf(player) != qz::BattleState::Idle; }
  qz::BattleState StateOf(int player) const;

  // A frame has come from the player's game.
  void OnHeard(int player);
  void OnLeft(int player);
  void OnRejoined(int player);
  void OnMovedOn(int player);
  void OnVerdictSeen(int player);
  void OnBattleOver(int player);

 private:
  Game& game_;
  std::map<int, std::shared_ptr<Room>> roomOf_;
};

}  // namespace server
