// The turns in which a person's game was away from its battle: its link had closed, or had fallen
// silent before it was seen to close, and the game was not yet sent turns again. The server keeps
// them with a battle's turns for its referee.
#pragma once

#include <span>

namespace battle {

struct AwaySpan {
  int seat = 0;
  int from = 0;  // the last turn played before the link closed, or before it fell silent
  int to = 0;    // the last turn played before the game was sent turns again
  // The last turn played when the link was seen to close, where that is later than `from`: what the
  // game sent on a link that had died by then went astray.
  int seenClosed = 0;

  bool operator==(const AwaySpan&) const = default;
};

using AwaySpans = std::span<const AwaySpan>;

}  // namespace battle
