// The turns in which a person's game was away from its battle: its link had closed, and the game
// was not yet sent turns again. The server keeps them with a battle's turns for its referee.
#pragma once

#include <span>

namespace battle {

struct AwaySpan {
  int seat = 0;
  int from = 0;  // the last turn played before the link closed
  int to = 0;    // the last turn played before the game was sent turns again

  bool operator==(const AwaySpan&) const = default;
};

using AwaySpans = std::span<const AwaySpan>;

}  // namespace battle
