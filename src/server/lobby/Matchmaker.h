// The queues for 1v1, arena and 2v2 battles. Whoever has waited longest meets the next to come.
// A queue that work has changed is put back as it was when the work is undone.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "rules/enums/BattleEnums.h"

namespace server {

class Game;

class Matchmaker {
 public:
  // Players who queue together: one, or a team with its leader first.
  using Party = std::vector<int>;

  explicit Matchmaker(Game& game) : game_(game) {}

  // Nobody of the party is in a queue or a battle.
  void Enqueue(qz::RoomType type, const Party& party);
  // Takes the player's whole party out, and returns it; empty when the player was not queued.
  Party Dequeue(int player);
  bool IsQueued(int player) const;

 private:
  struct Ticket {
    std::uint64_t serial;
    qz::RoomType type;
    Party party;
  };
  using Tickets = std::list<Ticket>;

  Tickets::const_iterator TicketOf(int player) const;
  Party Remove(Tickets::const_iterator ticket);
  // Back in its place by age, for when its removal is undone.
  void Restore(Ticket ticket);
  void MatchWaiting(qz::RoomType type);
  void MatchWithComputer(std::uint64_t serial);

  Game& game_;
  Tickets tickets_;  // oldest first
  std::uint64_t lastSerial_ = 0;
};

}  // namespace server
