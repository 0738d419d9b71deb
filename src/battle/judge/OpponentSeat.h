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
// A command that is missing, altered or extra is the person's foul, with one allowance for a link
// that fell (AwaySpan): a game plays no turn while it is away, and makes the opponent's commands of
// those turns as it catches up once it is back, so a command due within the usual reach before the
// link closed, or while the game was away, may run late by up to the span's length, and in any case
// until the usual reach after the game was back. One made before the link closed may have been on
// its way then, and is never sent again, so it may be missing too; but the link delivers in order,
// so not once a command made after it has arrived before the link closed.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "battle/ai/AIAction.h"
#include "battle/ai/AIManager.h"
#include "battle/judge/AwaySpan.h"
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
  // without it the computer is held to an empty file. `away` may name any seat; only the person's
  // count.
  static std::optional<OpponentSeat> For(GameDataManager& battle, qz::RoomType playedAs,
                                         const AIScript* script, AwaySpans away = {});

  // At the start of every turn, before its commands run: what should have run by now and has not.
  std::vector<Missing> BeginTurn();
  // Before a command runs: why no fair game would have sent it, or nothing.
  std::optional<std::string> Judge(const qz::BattleCommand& command);

 private:
  struct Expected {
    qz::BattleCommand command;
    int from = 0;      // the turn in which the game made it
    int deadline = 0;  // the last turn in which it may run
    bool mayBeMissing = false;
    int closedAt = 0;  // while it may be missing: the first span's close at or after `from`
  };

  OpponentSeat(GameDataManager& battle, qz::RoomType playedAs, const AIScript* script,
               AwaySpans away);

  int Turn() const;
  // Due from `from`, to run within `reach` turns, or later for a game that was away meanwhile.
  void Expect(qz::BattleCommand command, int from, int reach);

  GameDataManager& battle_;
  const qz::RoomType playedAs_;
  std::optional<AIManager> computer_;  // the referee's own play of the action file
  std::deque<Expected> expected_;      // oldest first
  std::vector<AwaySpan> away_;         // the person's, in order
};

}  // namespace battle
