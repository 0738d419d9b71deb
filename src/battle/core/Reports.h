// Coins for kills and waves reach the players as commands, which each client reports for its own
// player, and against a computer or a mirror for the opponent too. A report that the server does
// not echo is sent again. None of this is shared state.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "rules/BattleCommand.h"

namespace battle {

class GameDataManager;

// Nothing for a command that is no report.
std::optional<int> ReportIdOf(const qz::BattleCommand& command);
// The server's turn when the report was made; nothing for a command that is no report.
std::optional<int> ReportTurnOf(const qz::BattleCommand& command);

class Reports {
 public:
  explicit Reports(GameDataManager& battle) : battle_(battle) {}

  // A monster worth `gold` has died in the world, by the hand of that player or of nobody's unit.
  void AddKill(qz::WorldType world, double gold, std::optional<int> killerId);
  void ReportWaveEnd(int nextWave);
  // Once a game second: the kills since the last time, then what is overdue.
  void Update(double dt);
  // For a command of the turns played before this client entered: its own reports up to there are
  // not made again.
  void NoteDone(const qz::BattleCommand& command);
  // For every command that the server hands out: the echo of a pending report settles it.
  void HandleResp(const qz::BattleCommand& command);

  std::size_t GetPendingCount() const;

 private:
  struct Kills {
    double gold = 0;
    int num = 0;
  };
  struct Report {
    qz::BattleCommand command;
    int resends = 0;
  };

  // The own player first.
  std::vector<int> GetReportedPlayers() const;
  void ReportKills();
  void Submit(const qz::BattleCommand& report, bool sendNow);
  void Resend();
  void DropPending(const std::function<bool(const Report&)>& test);

  GameDataManager& battle_;
  std::map<int, Kills> vKillMon_;  // by player id: not reported yet
  double iSendMsgTimeInterval_ = 0;
  int iLogicDataUniqId_ = 0;      // the last report id given
  int iDoneLogicDataUniqId_ = 0;  // the greatest of the own player's when this client entered
  std::map<int, std::vector<Report>> logicSendData_;  // not echoed yet, by the server's turn then
};

}  // namespace battle
