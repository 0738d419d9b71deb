// The rules that a fair game keeps when it sends a command, as a referee applies them to a battle's
// turns: the price is the tables' own, the player can pay it, the unit or hero is the player's and
// so is the tile, the army changes only in a preparation, and a report of kills or of a wave's end
// claims no more than the battle itself has paid the player by then.
//
// A game judges a command by what it shows, which may be some turns behind the server, and does
// not count its own commands on their way (so that two of one turn may together overspend). A
// command therefore passes when its game could have sent it from the battle as it stood at the end
// of any turn of the last `kViewTurns` before the command runs.
//
// Against a computer or a mirror, the person's game also sends the commands of the opponent's
// seat, as its action file or the person's own commands dictate, without asking the battle: of
// those only the reports of kills and of a wave's end are judged here (OpponentSeat checks the
// rest against the file or the person's commands), unless every seat is to be, as in a duel of
// action files. Neither ever sends a surrender, a surrender request or a chat item for that seat,
// so one is the person's foul.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/Economy.h"
#include "rules/BattleCommand.h"
#include "rules/enums/BattleEnums.h"

namespace battle {

class GameDataManager;

class FairPlay {
 public:
  // Fifteen seconds: longer than any game that still takes taps lags behind its server, catching
  // up after a stall at the slowest display included.
  static constexpr int kViewTurns = 60;

  enum class Seats { OfPeople, All };

  // `playedAs` is the kind of room the battle was played in, which a replay does not keep.
  FairPlay(const GameDataManager& battle, qz::RoomType playedAs, Seats judged = Seats::OfPeople);

  // Before the command is carried out: why no fair game would have sent it, or nothing.
  std::optional<std::string> Judge(const qz::BattleCommand& command) const;
  // The seat whose game sent a command for this one, and whose foul it is.
  int SenderOf(int playerId) const;
  // After a command has been carried out.
  void Note(const qz::BattleCommand& command);
  void NoteKill(qz::WorldType world, double gold, std::optional<int> killerId);
  // At the end of every game frame.
  void NoteFrame();

 private:
  // A player's purse and the battle's phase at the end of a turn, as that player's game showed it.
  struct View {
    int turn = 0;
    PlayerBattleData purse;
    bool preparing = false;  // at any frame of the turn
    int wave = 0;
    std::map<qz::Property, int> kingLevels;  // of the player's world, once he stands
  };
  // Who stood on a build tile, or in a player's hero or altar slot, from one turn to another.
  struct Occupant {
    int id = 0;  // the unit's form, the hero, or 1 for an altar
    int level = 0;
    int from = 0;   // the turn whose command put it there
    int until = 0;  // the turn whose command took it away; kStill while it stands
  };
  struct Earned {
    double gold = 0;
    int kills = 0;
  };
  using Slot = std::pair<int, int>;  // player and tile, or one of the slots below
  static constexpr int kHeroSlot = -1;
  static constexpr int kAltarSlot = -2;
  static constexpr int kStill = 1 << 30;

  using Test = std::function<bool(const View&)>;

  int Turn() const;
  View Now(int playerId) const;
  // Whether the game could have seen the battle pass the test, at the end of a recent turn.
  bool AnyView(int playerId, const Test& test) const;
  bool IsJudged(int playerId) const;
  // Those who stood in the slot at the end of a recent turn.
  std::vector<Occupant> Seen(const Slot& slot) const;
  // Whether all of the slots stood empty at the end of one recent turn, from `since` on.
  bool WasFree(std::initializer_list<Slot> slots, int since = 0) const;
  void Refresh(const Slot& slot, std::optional<Occupant> now);
  void RefreshArmy(int playerId, std::optional<int> tile);
  double ShareOf(int playerId, std::optional<int> killerId) const;

  // One for each kind of command; nothing when it passes.
  std::optional<std::string> JudgeArmy(const qz::BattleCommand& command) const;
  std::optional<std::string> JudgeInvestment(const qz::BattleCommand& command) const;
  std::optional<std::string> JudgeReport(const qz::BattleCommand& command) const;
  std::optional<std::string> JudgeBuild(int playerId, const std::optional<int>& coin,
                                        const std::optional<int>& power = std::nullopt) const;
  std::optional<std::string> JudgeTile(int playerId, int tile) const;

  const GameDataManager& battle_;
  const qz::RoomType playedAs_;
  const Seats judged_;
  std::map<int, std::deque<View>> views_;  // by player, oldest first
  bool preparingThisTurn_ = true;
  std::map<Slot, std::vector<Occupant>> occupants_;
  std::map<int, int> altarTurns_;   // by player: the turn of the last altar built
  std::map<int, Earned> earned_;    // by player: what the battle has paid for kills
  std::map<int, Earned> reported_;  // by player: what the reports have claimed
};

}  // namespace battle
