// A network battle between random players, with a client for every seat, each on an uneven link and
// a display of its own. The seed decides everything, down to the kind of room.
#pragma once

#include "sim/Matches.h"

namespace sim {

// The report has an error when two seats or the replay differ in any turn, when a client stops, and
// when a wave does not end. Fills the recording, if there is one, in those cases too.
BattleReport PlayRandomBattle(const battle::Content& content, int seed,
                              Recording* recording = nullptr);

}  // namespace sim
