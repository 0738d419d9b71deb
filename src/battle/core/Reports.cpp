/*
 * Gathers the coins for kills per player, turns them into numbered commands about once a second,
 * and keeps each online report in logicSendData_ until its echo comes or its resends run out.
 * AddKill fills vKillMon_, Update empties it through ReportKills, Submit files and sends, and
 * HandleResp removes what is echoed. Submit compares ids with the one kept by NoteDone, so a
 * battle played again must number its reports alike.
 */
#include "battle/core/Reports.h"

#include <algorithm>
#include <utility>

#include "battle/GameDataManager.h"

namespace battle {
namespace {

constexpr double kSecondsBetweenReports = 1;
constexpr int kTurnsUntilOverdue = 8;
constexpr int kMaxResends = 3;
constexpr std::size_t kMaxResendsPerMessage = 20;

}  // namespace

std::optional<int> ReportIdOf(const qz::BattleCommand& command) {
  if (const auto* kills = std::get_if<qz::command::KillMonster>(&command.data)) return kills->uniq;
  if (const auto* wave = std::get_if<qz::command::WaveEnd>(&command.data)) return wave->uniq;
  return std::nullopt;
}

std::optional<int> ReportTurnOf(const qz::BattleCommand& command) {
  if (const auto* kills = std::get_if<qz::command::KillMonster>(&command.data)) {
    return kills->sentAtTurn;
  }
  if (const auto* wave = std::get_if<qz::command::WaveEnd>(&command.data)) return wave->sentAtTurn;
  return std::nullopt;
}

std::vector<int> Reports::GetReportedPlayers() const {
  const BattleInitParams& room = battle_.room;
  if (!room.playerId || room.gameType == qz::GameType::Video) return {};
  if (room.gameEnemyType == qz::GameEnemyType::Normal) return {*room.playerId};
  return {*room.playerId, qz::RIGHT_SIDE_PLAYER_ID};
}

// A kill by a partner, by the King or by nobody pays half and does not count.
void Reports::AddKill(qz::WorldType world, double gold, std::optional<int> killerId) {
  const std::vector<int> reported = GetReportedPlayers();
  const bool isOwnWorld = battle_.room.selfWorld == world;
  // Against a normal opponent the list holds the own player alone, and back() would be that player
  // too; without this test they would be paid for kills in the other world.
  if (reported.empty() || (!isOwnWorld && reported.size() == 1)) return;

  const int playerId = isOwnWorld ? reported.front() : reported.back();
  const bool counts = isOwnWorld ? killerId == playerId : killerId.has_value();
  Kills& kills = vKillMon_[playerId];
  // Gold 10 adds 10 and one kill when it counts, otherwise 5 and no kill. In the opponent's world
  // a kill by any player's unit counts.
  kills.gold += counts ? gold : gold / 2;
  if (counts) ++kills.num;
}

void Reports::ReportWaveEnd(int nextWave) {
  const qz::command::WaveEnd report{.wave = nextWave,
                                    .sentAtTurn = battle_.turns.GetServerLockStepTurnID(),
                                    .uniq = ++iLogicDataUniqId_};
  // One id serves all the reports of a wave end, whereas ReportKills takes a new one for each
  // player.
  for (const int playerId : GetReportedPlayers()) Submit({playerId, report}, true);
}

void Reports::Update(double dt) {
  iSendMsgTimeInterval_ += dt;
  if (iSendMsgTimeInterval_ < kSecondsBetweenReports) return;
  iSendMsgTimeInterval_ = 0;
  ReportKills();
  if (!battle_.seat.bIsChasingFrame) Resend();
}

void Reports::ReportKills() {
  // Emptied in the same step, so no kill is reported twice; the map's order by player id keeps the
  // numbering alike in every run.
  for (const auto& [playerId, kills] : std::exchange(vKillMon_, {})) {
    const qz::command::KillMonster report{.coin = kills.gold,
                                          .num = kills.num,
                                          .sentAtTurn = battle_.turns.GetServerLockStepTurnID(),
                                          .uniq = ++iLogicDataUniqId_};
    Submit({playerId, report}, !battle_.seat.bIsChasingFrame);
  }
}

// A client that enters a battle again makes all its reports again, with the same ids.
void Reports::Submit(const qz::BattleCommand& report, bool sendNow) {
  if (battle_.room.gameType == qz::GameType::NoNetwork) return battle_.AddCommand(report);
  // Compares the last id given, which is that of the report in hand: with 12 as the greatest id
  // done, reports up to 12 are dropped and 13 is filed.
  if (iLogicDataUniqId_ <= iDoneLogicDataUniqId_) return;
  logicSendData_[battle_.turns.GetServerLockStepTurnID()].push_back({report});
  // While catching up, kill reports are only filed; Resend sends them after that, once they are
  // overdue.
  if (sendNow) battle_.SendCommands(std::span(&report, 1));
}

void Reports::Resend() {
  // At server turn 100 the limit is 92, so reports of turn 91 and before are overdue. The map runs
  // in order of turns, so the loop can stop at the first recent one.
  const int firstRecentTurn = battle_.turns.GetServerLockStepTurnID() - kTurnsUntilOverdue;
  std::vector<qz::BattleCommand> overdue;
  for (auto& [turn, reports] : logicSendData_) {
    if (turn >= firstRecentTurn) break;
    for (auto report = reports.rbegin();
         report != reports.rend() && overdue.size() < kMaxResendsPerMessage; ++report) {
      overdue.push_back(report->command);
      ++report->resends;
    }
  }
  // Drops a report at its third resend; that one still goes out, since overdue holds copies.
  DropPending([](const Report& report) { return report.resends >= kMaxResends; });
  battle_.SendCommands(overdue);
}

void Reports::NoteDone(const qz::BattleCommand& command) {
  const std::optional<int> id = ReportIdOf(command);
  if (id && command.playerId == battle_.room.playerId) {
    iDoneLogicDataUniqId_ = std::max(iDoneLogicDataUniqId_, *id);
  }
}

// Against a computer or a mirror, the reports made for the opponent are settled too. The echo names
// the turn under which its report waits; the first there with its id goes, whoever it was made for.
void Reports::HandleResp(const qz::BattleCommand& command) {
  const BattleInitParams& room = battle_.room;
  if (command.playerId != room.playerId && room.gameEnemyType == qz::GameEnemyType::Normal) return;
  const std::optional<int> id = ReportIdOf(command);
  const auto pending = logicSendData_.find(ReportTurnOf(command).value_or(0));
  if (!id || pending == logicSendData_.end()) return;
  std::vector<Report>& reports = pending->second;
  const auto echoed = std::ranges::find_if(
      reports, [&](const Report& report) { return ReportIdOf(report.command) == id; });
  if (echoed != reports.end()) reports.erase(echoed);
  if (reports.empty()) logicSendData_.erase(pending);
}

void Reports::DropPending(const std::function<bool(const Report&)>& test) {
  for (auto& [turn, reports] : logicSendData_) std::erase_if(reports, test);
  std::erase_if(logicSendData_, [](const auto& entry) { return entry.second.empty(); });
}

std::size_t Reports::GetPendingCount() const {
  std::size_t count = 0;
  for (const auto& [turn, reports] : logicSendData_) count += reports.size();
  return count;
}

}  // namespace battle
