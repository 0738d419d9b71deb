// One battle: its seats, its turn clock and its verdict. The clients simulate, and a room orders
// their commands; when a game reports the end, or the players have gone, a referee plays the
// room's turns to rule on who won and who broke a rule, and the verdict is the referee's.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/judge/Referee.h"
#include "protocol/pb/BattleProto.pb.h"
#include "rules/enums/BattleEnums.h"
#include "server/Clock.h"
#include "server/Scheduler.h"
#include "server/battle/Ledger.h"
#include "server/battle/Settlement.h"
#include "server/battle/TurnLog.h"

namespace server {

class Game;

class Room : public std::enable_shared_from_this<Room> {
 public:
  Room(Game& game, war::MatchSuccessResponse match);

  // Tells the players and starts the wait for them.
  void Open();

  // What a seated player may ask or tell.
  void Enter(int player);
  void Ready(int player, int roomId);
  void Reconnect(int player);
  void Submit(int player, const war::BattleRequest& request);
  void Report(int player, const war::BattleResultRequest& report);
  const std::vector<int>& Offer(int player, bool refresh);

  // A frame has come from the player's game.
  void OnHeard(int player);
  void OnLeft(int player);
  void OnRejoined(int player);
  // The player's game has logged in afresh or gone into an offline battle.
  void OnMovedOn(int player);
  // The player's game has shown that it knows the verdict.
  void OnVerdictSeen(int player);

  bool IsOver() const { return phase_ == Phase::Over; }
  qz::BattleState State() const;

  // For settling. Ledgers are in seat order.
  const war::MatchSuccessResponse& Match() const { return match_; }
  qz::RoomType Type() const { return static_cast<qz::RoomType>(match_.type()); }
  const Ledger& LedgerOf(int stand) const { return ledgers_.at(stand - 1); }
  const TurnLog& Turns() const { return turns_; }
  std::int64_t OpenedAt() const { return openedAt_; }
  // The turn on which the battle ended, as the game that told the verdict counted it.
  int EndTurn() const { return endTurn_; }
  // The seat's wood as the referee's play of the battle counts it; none when it was not ruled on.
  int WoodEarned(int stand) const { return ruled_.WoodEarned(stand); }

 private:
  // While Judging, no turn is played: the referee has the log as it stands.
  enum class Phase { Loading, Running, Judging, Over };

  // What the referee is asked to bear out.
  struct Claim {
    qz::WorldType winner;
    std::optional<int> reporter;  // the seat whose game reported it; none when all have gone
    int lastTurn = 0;
  };

  // A game drops turns that arrive before its battle is set up, so only a Playing seat is sent any.
  enum class Link {
    Entering,  // was told of the room; GameReady follows
    Playing,
    Away,
    Rejoined,  // back after a lost link; GameReconnect follows if it is in the battle scene
    Done,      // is sent nothing more, unless it enters again
  };

  struct Seat {
    int player = 0;
    int stand = 0;
    Link link = Link::Entering;
    Millis since{};     // of the last change of link
    int entryTurn = 0;  // the last turn that the game had when it began to load
    int sentTurn = 0;
    Millis heardAt{};   // of the last frame from its game, or of the last time it was sent turns
    int heardTurn = 0;  // the last turn played by then
    bool toldVerdict = false;
    std::vector<int> offer;
    int refreshes = 0;
  };

  Seat& SeatOf(int player);
  void SetLink(Seat& seat, Link link);
  void Play(Seat& seat, int fromTurn);
  void Stream(Seat& seat);
  void Tell(Seat& seat);
  bool MayActFor(const Seat& seat, int stand) const;

  void Start();
  void AwaitTurn();
  void PlayTurn();
  // Ends the battle if it is deserted or has lasted too long.
  void EndIfDone();
  bool IsDeserted() const;
  void Judge(const Claim& claim);
  void OnRuling(const Claim& claim, const battle::Ruling& ruling);
  void End(std::optional<BattleEnd> end);

  // Runs a step later, unless the room is gone by then.
  template <typename Step>
  void At(Millis time, Step step, Scheduler::Kind kind = Scheduler::Kind::Work);

  Game& game_;
  const war::MatchSuccessResponse match_;
  const std::int64_t openedAt_;
  Phase phase_ = Phase::Loading;
  std::vector<Seat> seats_;      // of people only
  std::vector<Ledger> ledgers_;  // of computer opponents too
  Millis startedAt_{};
  war::BattleResponse nextTurn_;
  TurnLog turns_;
  int endTurn_ = 0;
  battle::Ruling ruled_;  // its figures alone; the fouls have been told
  war::BattleResultResponse verdict_;
};

}  // namespace server
