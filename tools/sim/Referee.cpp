#include "sim/Referee.h"

#include <fmt/format.h>

#include "battle/GameDataManager.h"
#include "battle/TriggerEvent.h"
#include "battle/actor/ActorManager.h"
#include "battle/actor/King.h"
#include "rules/Players.h"

namespace sim {

// The players of a duel are both action files, which are to play fair.
Referee::Referee(battle::GameDataManager& battle)
    : battle::Referee(battle, battle.room.roomType, battle::FairPlay::Seats::All) {}

BattleReport Referee::Run(const std::function<void()>& beforeTurn) {
  const double start = CpuSeconds();
  battle::Ruling ruling = battle::Referee::Run(std::nullopt, beforeTurn);
  report_.cpuSeconds = CpuSeconds() - start;

  if (ruling.loser) {
    report_.winner = qz::GetOtherWorld(*ruling.loser);
  } else {
    report_.error = fmt::format("no King has fallen after {} minutes", kMaxMinutes);
  }
  if (!battle_.IsPreparing()) TakeFigures();
  report_.turns = ruling.turns;
  report_.lastWave = battle_.waves.GetCurWave();
  report_.gameSeconds = battle_.GetFrameCount() * qz::FrameLength;
  report_.fouls = std::move(ruling.fouls);
  return std::move(report_);
}

// At the same point of the frame as a client takes it.
void Referee::OnGameFrame() {
  battle::Referee::OnGameFrame();
  if (battle_.outcome.GetLoser()) report_.hash = battle_.GetStateHash();
}

// In the game, a trigger declares a mission won when its last wave is cleared.
void Referee::OnTrigger(const battle::TriggerEvent& event) {
  if (event.eType == qz::ConditionType::WaveEnd) TakeFigures();
  if (event.eType == qz::ConditionType::AllWaveEnd &&
      battle_.room.roomType == qz::RoomType::Mission) {
    battle_.SetLoser(qz::GetOtherWorld(*battle_.room.selfWorld));
  }
}

void Referee::TakeFigures() {
  WaveFigures figures{battle_.waves.GetCurWave(), battle_.GetFrameCount() * qz::FrameLength};
  for (int playerId = 1; playerId <= battle_.players.size(); ++playerId) {
    const battle::King* king = battle_.ActorMng(qz::GetWorldByPlayerId(playerId)).FindKing();
    if (king) figures.players.push_back({battle_.economy[playerId], king->GetHpPercentage()});
  }
  report_.waves.push_back(std::move(figures));
}

}  // namespace sim
