// Every turn of a battle, kept as the frames that carried it: compact, and ready to send again;
// and the spans in which a seat's game was away from it, for the referee.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle/judge/AwaySpan.h"
#include "protocol/pb/BattleProto.pb.h"

namespace server {

class TurnLog {
 public:
  int LastTurn() const { return static_cast<int>(ends_.size()) - 1; }

  // Gives the turn the next number.
  void Append(war::BattleResponse turn);

  // The frames of all turns after `turn`.
  std::string FramesAfter(int turn) const { return frames_.substr(ends_.at(turn)); }

  // These leave out empty turns.
  war::ReconnectedResponse Everything() const;
  // As many as fit one frame, from the first turn on. Its `id` says how far it got.
  war::ReconnectedResponse EarliestTurns() const;
  // As many as fit one frame, up to the last turn.
  war::ReconnectedResponse LatestTurns() const;

  // The seat's link has closed: a span opens at `from` (the last turn played as it closed, or as
  // the game was last heard if it had fallen silent before), unless one is open already.
  void NoteAway(int seat, int from);
  // The seat's game is sent turns again.
  void NoteBack(int seat);
  // Those still open end at the last turn.
  std::vector<battle::AwaySpan> AwaySpans() const;

 private:
  war::ReconnectedResponse Collect(int first, int last) const;
  // The room that a turn takes in a history, at most.
  std::size_t Weight(int turn) const;
  war::BattleResponse Read(int turn) const;

  std::string frames_;
  std::vector<std::uint32_t> ends_{0};  // where each turn's frame ends; turn 0 has none
  std::vector<battle::AwaySpan> away_;
  std::map<int, std::size_t> open_;  // by seat, the span that has no end yet
};

}  // namespace server
