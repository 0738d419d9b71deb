// The server's part in a lock-step battle, inside the process: it collects the commands of its
// clients, pays the waves, and hands everything out as numbered turns.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "battle/BattleLink.h"
#include "protocol/pb/BattleProto.pb.h"

namespace battle {
class GameDataManager;
}

namespace sim {

class LocalRoom {
 public:
  // From now on the battle sends to this room, which must last for as long as it does so.
  void Seat(battle::GameDataManager& battle);
  // Takes a command as it is, from nobody in particular.
  void Add(const war::ActionProto& action) { *open_.add_actionproto() = action; }

  // The next turn, with all that was sent since the last. The caller delivers it.
  war::BattleResponse CloseTurn();
  const war::ReconnectedResponse& GetHistory() const { return history_; }

 private:
  class Link;

  void Receive(const battle::GameDataManager& sender, const war::ActionProto& action);

  std::vector<std::unique_ptr<battle::BattleLink>> links_;
  war::BattleResponse open_;
  war::ReconnectedResponse history_;
  std::set<std::pair<int, int>>
      reports_;  // by player and report id: one that is resent counts once
};

}  // namespace sim
