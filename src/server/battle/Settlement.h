// What the end of a battle brings: the verdict, the players' gains and losses, a log and a replay.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "protocol/pb/BattleProto.pb.h"
#include "rules/enums/BattleEnums.h"
#include "server/Clock.h"

namespace server {

class Game;
class Room;

// How a battle ended for each seat, as the server rules. A seat that broke a rule has lost and is
// paid nothing for it, and the others have won.
struct BattleEnd {
  static BattleEnd ByWorld(const war::MatchSuccessResponse& match, qz::WorldType winner);
  static BattleEnd AgainstCheats(const war::MatchSuccessResponse& match, std::set<int> cheats);

  bool Won(int stand) const { return winners.contains(stand); }
  bool Cheated(int stand) const { return cheats.contains(stand); }

  std::set<int> winners;  // by seat
  std::set<int> cheats;
};

// Without an end, everyone is shown a defeat.
war::BattleResultResponse MakeVerdict(const Room& room, const std::optional<BattleEnd>& end);

// The gains and losses of battles that have ended and are not saved yet. Each is saved in a
// transaction of its own, right after the work that ended its battle, so that the verdict goes
// out whatever becomes of it. One that cannot be saved, on a full disk, waits here and is tried
// again: before each request of its players, every few seconds, and when the server stops. It is
// forgotten only once it is saved, so nobody gets it twice.
class Settlements {
 public:
  explicit Settlements(Game& game) : game_(game) {}

  // The room's battle has ended with winners; the room stays as it is from now on.
  void Owe(std::shared_ptr<const Room> room, BattleEnd end);

  // Those never tried, after the work that ended their battles.
  void PayNew();
  // Before a request of the player.
  void PayFor(int player);
  // Everything owed, once the last failure is far enough back. True when it tried.
  bool PayWhenDue();
  // The last try, and the log of what is lost.
  void OnStop();

 private:
  struct Owed {
    std::shared_ptr<const Room> room;
    BattleEnd end;
    std::int64_t endedAt = 0;
    std::optional<std::string> replay;  // its path once written; empty when it could not be
    bool tried = false;
  };

  template <typename Which>
  void Pay(Which which);
  void Settle(Owed& owed);

  Game& game_;
  std::vector<Owed> owed_;
  bool paying_ = false;
  Millis nextTry_{};
};

}  // namespace server
