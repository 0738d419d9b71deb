// From an entry record to a battle that is ready to run, for every kind of room.
#pragma once

#include <memory>
#include <string>

#include "battle/ai/AIAction.h"
#include "battle/setup/LoadingParams.h"

namespace qz {
struct Constants;
}

namespace battle {

class Content;
class FrameDriver;
class GameDataManager;

struct LoadedBattle {
  // Null when it cannot start; `error` then says why, in words fit for a toast.
  std::unique_ptr<GameDataManager> battle;
  std::string error;
  // As the battle has them: a computer opponent with the army of its file.
  std::vector<war::BattleArenaProto> players;
};

// Derives the room's settings, reads its map and takes in its players and the turns played. The
// battle can file the server's turns from now on. `user` is whoever is logged in: the uid finds
// the own seat, and missions and tutorial battles take name, portrait, heroes, skills and units.
LoadedBattle LoadBattle(const Content& content, const qz::Constants& constants,
                        const LoadingParams& params,
                        const std::optional<war::BattleArenaProto>& user);

// Puts the Kings and all else that the room starts with on the map, prepares the first wave and
// seeds the generator. An observer that is set by now sees the actors enter.
void BuildBattle(GameDataManager& battle);

// The driver for the battle's game type.
std::unique_ptr<FrameDriver> MakeDriver(GameDataManager& battle);

// The entry record of a replay file's two messages. In a computer opponent's room, player 2 gets
// the army of its action file, and `script` what the file has it do; nothing if that cannot be
// read.
std::optional<LoadingParams> MakeReplayParams(const Content& content,
                                              const war::MatchSuccessResponse& match,
                                              war::ReconnectedResponse turns,
                                              AIScript* script = nullptr);

}  // namespace battle
