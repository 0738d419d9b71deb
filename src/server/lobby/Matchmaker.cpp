/*
 * Keeps one list of tickets for all room types and looks for a battle each time a party joins.
 * Tickets are known by serial number rather than by position, because timers and undo steps run
 * later, when the list may have changed. Serials only grow, so the order of the list is also the
 * order of age.
 */
#include "server/lobby/Matchmaker.h"

#include <algorithm>

#include "server/Game.h"
#include "server/Lists.h"

namespace server {
namespace {

using qz::RoomType;

constexpr int kMirrorPercent = 25;

}  // namespace

void Matchmaker::Enqueue(RoomType type, const Party& party) {
  tickets_.push_back({++lastSerial_, type, party});
  game_.undo.OnUndo([this, serial = lastSerial_] {
    std::erase_if(tickets_, [serial](const Ticket& ticket) { return ticket.serial == serial; });
  });
  for (const int player : party) game_.presence.Begin(player, Pursuit::Queue);
  if (type == RoomType::Single && game_.settings.loneOpponent != LoneOpponent::None) {
    // The timer remembers the serial, not the player: someone who leaves and queues again has a
    // new ticket, which the old timer does not touch.
    game_.scheduler.After(game_.settings.loneWait,
                          [this, serial = lastSerial_] { MatchWithComputer(serial); });
  }
  MatchWaiting(type);
}

Matchmaker::Party Matchmaker::Dequeue(int player) {
  const auto ticket = TicketOf(player);
  return ticket == tickets_.end() ? Party() : Remove(ticket);
}

bool Matchmaker::IsQueued(int player) const { return TicketOf(player) != tickets_.end(); }

Matchmaker::Tickets::const_iterator Matchmaker::TicketOf(int player) const {
  return std::ranges::find_if(
      tickets_, [player](const Ticket& ticket) { return Contains(ticket.party, player); });
}

Matchmaker::Party Matchmaker::Remove(Tickets::const_iterator ticket) {
  // The party and the ticket are copied before the erase, which ends the life of what `ticket`
  // points to.
  Party party = ticket->party;
  game_.undo.OnUndo([this, removed = *ticket] { Restore(removed); });
  tickets_.erase(ticket);
  for (const int player : party) game_.presence.End(player, Pursuit::Queue);
  return party;
}

void Matchmaker::Restore(Ticket ticket) {
  // The ticket goes before the first one with a higher serial: 3 returns between 2 and 5, or to
  // the end if none is higher.
  const auto younger = std::ranges::find_if(
      tickets_, [&](const Ticket& other) { return other.serial > ticket.serial; });
  tickets_.insert(younger, std::move(ticket));
}

// Fills the two sides in turn, teams first: lone 2v2 players then pair up with each other.
void Matchmaker::MatchWaiting(RoomType type) {
  const std::size_t sideSize = type == RoomType::Double ? 2 : 1;
  Party waiting;
  // Full teams come first and fill whole pairs, so no team is split between the sides.
  for (std::size_t partySize = sideSize; partySize > 0; --partySize) {
    for (const Ticket& ticket : tickets_) {
      if (ticket.type != type || ticket.party.size() != partySize) continue;
      waiting.insert(waiting.end(), ticket.party.begin(), ticket.party.end());
    }
  }
  if (waiting.size() < 2 * sideSize) return;

  std::vector<int> seats;
  // Seats alternate between the sides. For 2v2, a waiting list of A, B, C, D gives the seats A, C,
  // B, D, which sets A and B against C and D.
  for (std::size_t place = 0; place < sideSize; ++place) {
    seats.push_back(waiting[place]);
    seats.push_back(waiting[sideSize + place]);
  }
  game_.rooms.Open(type, seats);
}

void Matchmaker::MatchWithComputer(std::uint64_t serial) {
  const auto ticket = std::ranges::find(tickets_, serial, &Ticket::serial);
  // The ticket is gone if its player was matched or left during the wait.
  if (ticket == tickets_.end()) return;
  const LoneOpponent opponent = game_.settings.loneOpponent;
  const bool mirror = opponent == LoneOpponent::Either ? game_.dice.Chance(kMirrorPercent)
                                                       : opponent == LoneOpponent::Mirror;
  game_.rooms.Open(mirror ? RoomType::Mirror : RoomType::AI, Remove(ticket));
}

}  // namespace server
