// Plays a battle without a window, as fast as it goes, to its verdict or to a given turn, and
// calls a foul on every command that no fair game would have sent (FairPlay). The server rules on
// the battles it relays with it; twincrowns-sim plays its duels and replays with it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleObserver.h"
#include "battle/judge/AwaySpan.h"
#include "battle/judge/FairPlay.h"
#include "battle/judge/OpponentSeat.h"

namespace war {
class MatchSuccessResponse;
class ReconnectedResponse;
}  // namespace war

namespace qz {
struct Constants;
}

namespace battle {

class Content;
class GameDataManager;

struct Foul {
  int playerId = 0;  // whose game sent the command
  int turn = 0;
  int wave = 0;         // the coming one during a preparation, as in a build order
  std::string command;  // as the wire has it: its type and values
  std::string what;
};

// What the battle itself says.
struct Ruling {
  std::string error;                   // why it could not be played; then nothing else counts
  std::optional<qz::WorldType> loser;  // nothing while no King has fallen
  int turns = 0;                       // started
  std::vector<Foul> fouls;             // in the order of the commands
  // Each player's wood, by player id from 1 at index 0: the start amount and every gain, in whole
  // pieces, as a replay's result table counts it.
  std::vector<int> woodEarned;

  bool HasFouled(int playerId) const;
  int WoodEarned(int playerId) const;
};

class Referee : protected BattleObserver {
 public:
  // Against a King that never falls.
  static constexpr int kMaxMinutes = 120;

  // Takes a battle that has been loaded but not built. `playedAs` is the kind of room the battle
  // was played in, which a replay does not keep; `opponent`, in a room against the computer, the
  // script of its action file; `away`, the spans in which a person's game was away from it.
  Referee(GameDataManager& battle, qz::RoomType playedAs,
          FairPlay::Seats judged = FairPlay::Seats::OfPeople, const AIScript* opponent = nullptr,
          AwaySpans away = {});
  ~Referee() override;

  // Builds the battle and plays it until a King falls, to the end of `lastTurn` if there is one, or
  // for kMaxMinutes. `beforeTurn` may deliver the turn that is about to start.
  Ruling Run(std::optional<int> lastTurn = std::nullopt,
             const std::function<void()>& beforeTurn = {});

 protected:
  void OnGameFrame() override;
  void OnCommandDue(const qz::BattleCommand& command) override;
  void OnCommand(const qz::BattleCommand& command) override;
  void OnMonsterKilled(qz::WorldType world, double gold, std::optional<int> killerId) override;

  GameDataManager& battle_;

 private:
  void Call(const qz::BattleCommand& command, std::string what);

  FairPlay rules_;
  // Of a seat whose commands the person's game sends, unless that seat is judged as any other.
  std::optional<OpponentSeat> opponent_;
  Ruling ruling_;
};

// Plays a battle from its room and its turns, as a viewer of its replay would, to the end of
// `lastTurn` at most, knowing when each person's game was away. The ruling has an error when the
// content lacks what the battle needs, or the turns end before `lastTurn`.
Ruling JudgeRecording(const Content& content, const qz::Constants& constants,
                      const war::MatchSuccessResponse& match, war::ReconnectedResponse turns,
                      int lastTurn, AwaySpans away = {});

}  // namespace battle
