/*
 * Maps each seated player to a shared room and passes the player's events on to it. Open frees the
 * players from other pursuits, seats them and then opens the room. OnBattleOver ends the pursuit
 * but keeps the entry for kVerdictKept, so that Find still reaches the finished room.
 */
#include "server/battle/Rooms.h"

#include "server/Game.h"
#include "server/battle/Loadout.h"
#include "server/battle/Room.h"

namespace server {
namespace {

constexpr std::chrono::minutes kVerdictKept{10};

}  // namespace

void Rooms::Open(qz::RoomType type, const std::vector<int>& players) {
  const auto room = std::make_shared<Room>(game_, MakeMatch(game_, type, players));
  for (const int player : players) game_.matchmaker.Dequeue(player);
  for (const int player : players) {
    game_.duels.CallOff(player);
    if (type == qz::RoomType::Double) game_.teams.Disband(player);
    game_.teams.Quit(player);
    game_.presence.Begin(player, Pursuit::Room);
    std::shared_ptr<Room>& seat = roomOf_[player];
    // A null `before` means that roomOf_[player] has just made the entry, so undoing erases it;
    // otherwise the earlier room, kept alive by this copy, is put back.
    game_.undo.OnUndo([this, player, before = seat] {
      if (before) {
        roomOf_[player] = before;
      } else {
        roomOf_.erase(player);
      }
    });
    seat = room;
  }
  room->Open();
}

Room* Rooms::Find(int player) const {
  const auto found = roomOf_.find(player);
  return found == roomOf_.end() ? nullptr : found->second.get();
}

qz::BattleState Rooms::StateOf(int player) const {
  const Room* room = Find(player);
  return room ? room->State() : qz::BattleState::Idle;
}

void Rooms::OnHeard(int player) {
  if (Room* room = Find(player)) room->OnHeard(player);
}

void Rooms::OnLeft(int player) {
  if (Room* room = Find(player)) room->OnLeft(player);
}

void Rooms::OnRejoined(int player) {
  if (Room* room = Find(player)) room->OnRejoined(player);
}

void Rooms::OnMovedOn(int player) {
  if (Room* room = Find(player)) room->OnMovedOn(player);
}

void Rooms::OnVerdictSeen(int player) {
  if (Room* room = Find(player)) room->OnVerdictSeen(player);
}

// The player is free again at once, and for certain when the room goes: the end of a battle is
// never undone, though the work in which it came may be.
void Rooms::OnBattleOver(int player) {
  game_.presence.End(player, Pursuit::Room);
  game_.scheduler.After(kVerdictKept, [this, player, room = roomOf_.at(player)] {
    // The player may have been seated in a newer room meanwhile, and that entry must stay. Holding
    // the old room in the capture keeps its address from being reused, so comparing pointers is
    // enough.
    if (Find(player) != room.get()) return;
    roomOf_.erase(player);
    game_.presence.End(player, Pursuit::Room);
  });
}

}  // namespace server
