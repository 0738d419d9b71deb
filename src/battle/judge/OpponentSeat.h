// What the person's game must send for its opponent's seat against a computer or a mirror, as a
// referee checks it beside the play of a battle's turns.
//
// Against a computer, the game plays the opponent's action file: in each turn that the file has an
// action for, it makes the command from the battle as it stands then, and sends it. The referee's
// own copy of the file makes the same command at the same turn, so each one must run for the
// computer's seat, with the same values, within the turns that a game's view may lag behind
// (FairPlay::kViewTurns), and no other army or economy command may. Kill and wave-end reports are
// FairPlay's to judge.
//
// Against a mirror, each unit placement, upgrade and sale of the person's (not the hero's or his
// altar's) is sent a second time for the mirror's seat, with the same values, right after. The copy
// must follow within `kCopyTurns`, and the mirror's seat sends no army or economy command besides
// the copies.
//
// A command that is missing, altered or extra is the person's foul.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "battle/ai/AIAction.h"
#include "battle/ai/AIManager.h"
#include "rules/BattleCommand.h"
#include "rules/enums/BattleEnums.h"

namespace battle {

class GameDataManager;

// Whether a person's command is sent a second time for the mirror's seat: a unit's placement,
// upgrade or sale, as the battle stands when it runs, or when the game sends it.
bool IsMirrored(const GameDataManager& battle, const qz::BattleCommand& command);

class OpponentSeat {
 public:
  // The two commands go out one after the other; a turn may close between them.
  static constexpr int kCopyTurns = 4;

  struct Missing {
    qz::BattleCommand command;
    std::string what;
  };

  // Nothing for a room without such a seat. `script` is the computer's, for a room against one;
  // without it the computer is held to an empty file.
  static std::optional<OpponentSeat> For(GameDataManager& battle, qz::RoomType playedAs,
                                         const AIScript* script);

  // At the start of every turn, before its commands run: what should have run by now and has not.
  std::vector<Missing> BeginTurn();
  // Before a command runs: why no fair game would have sent it, or nothing.
  std::optional<std::string> Judge(const qz::BattleCommand& command);

 private:
  struct Expected {
    qz::BattleCommand command;
    int from = 0;      // the turn in which the game made it
    int deadline = 0;  // the last turn in which it may run
  };

  OpponentSeat(GameDataManager& battle, qz::RoomType playedAs, const AIScript* script);

  int Turn() const;

  GameDataManager& battle_;
  const qz::RoomType playedAs_;
  std::optional<AIManager> computer_;  // the referee's own play of the action file
  std::deque<Expected> expected_;      // oldest first
};

}  // namespace battle
