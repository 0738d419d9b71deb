// Battles without a window: between two action files, and from a recording. Each runs on the
// calling thread and shares nothing but the content, so many can run at once.
#pragma once

#include "battle/ai/AIFile.h"
#include "battle/setup/LoadBattle.h"
#include "sim/BattleReport.h"

namespace sim {

// The two messages of a replay file.
struct Recording {
  war::MatchSuccessResponse match;
  war::ReconnectedResponse turns;
};

// With the rule constants of the content's own tables.
battle::LoadedBattle Load(const battle::Content& content, const battle::LoadingParams& params,
                          const std::optional<war::BattleArenaProto>& user);
// For a viewer who is none of its players.
battle::LoadedBattle LoadReplay(const battle::Content& content, const Recording& recording);

// An empty AIFileData is a player who does nothing. Fills the recording if there is one.
BattleReport PlayDuel(const battle::Content& content, const battle::AIFileData& left,
                      const battle::AIFileData& right, int roomId = 1,
                      Recording* recording = nullptr);

BattleReport PlayReplay(const battle::Content& content, const Recording& recording);

}  // namespace sim
