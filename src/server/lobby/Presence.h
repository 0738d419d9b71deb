// Whether a player is offline, free or busy, and telling friends when that changes.
#pragma once

#include <map>
#include <set>

#include "rules/enums/SocialEnums.h"

namespace server {

class PlayerStore;
class Sessions;
class UndoLog;

// Anything that makes a player busy. Several may hold at once.
enum class Pursuit { OfflineBattle, Team, Queue, Duel, Room };

class Presence {
 public:
  Presence(PlayerStore& players, Sessions& sessions, UndoLog& undo)
      : players_(players), sessions_(sessions), undo_(undo) {}

  void OnJoined(int player);
  void OnLeft(int player);
  void Begin(int player, Pursuit pursuit);
  void End(int player, Pursuit pursuit);

  qz::FriendStatus StatusOf(int player) const;
  // Sends one listener the player's present status.
  void Tell(int listener, int player);

  // Once per piece of work, so that friends see no status that lasted only for a moment.
  void AnnounceChanges();

 private:
  void Announce(int player);
  bool IsIn(int player, Pursuit pursuit) const;
  void Add(int player, Pursuit pursuit);
  void Remove(int player, Pursuit pursuit);

  PlayerStore& players_;
  Sessions& sessions_;
  UndoLog& undo_;
  std::map<int, std::set<Pursuit>> pursuits_;  // of busy players only
  std::map<int, qz::FriendStatus> announced_;  // of online players only
  std::set<int> touched_;
};

}  // namespace server
