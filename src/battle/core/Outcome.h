// How a battle ends: who has lost, and the way from there to the result screen.
#pragma once

#include <optional>

#include "battle/FightOverData.h"

namespace war {
class BattleResultResponse;
}

namespace battle {

class GameDataManager;

class Outcome {
 public:
  explicit Outcome(GameDataManager& battle) : battle_(battle) {}

  // The first King to fall is the loser, unless the battle is ended otherwise before his fall has
  // been shown. False for a later one.
  bool FixLoser(qz::WorldType world);
  // The verdict: known from the frame in which a King falls, the same on every client.
  std::optional<qz::WorldType> GetLoser() const { return loser_; }

  // Ends the battle, once: announces the result or, in a network room, asks the server for it.
  // The first call decides, also when it comes from a trigger while a fallen King is being shown.
  void SetLoser(qz::WorldType world);
  bool IsGameOver() const { return isOver_; }
  // The server's verdict, which holds over this client's.
  void OnGameResult(const war::BattleResultResponse& reply);

 private:
  FightOverData MakeResult() const;
  SideStatistics MakeSideStatistics() const;
  void SendResult() const;

  GameDataManager& battle_;
  std::optional<qz::WorldType> loser_;
  bool isOver_ = false;
  bool hasServerVerdict_ = false;
};

}  // namespace battle
