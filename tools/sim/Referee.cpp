#include "sim/Referee.h"

#include <fmt/format.h>

#include "battle/GameDataManager.h"
#include "battle/TriggerEvent.h"
#include "battle/actor/ActorManager.h"
#include "battle/actor/King.h"
#include "battle/driver/ReplayDriver.h"
#include "battle/setup/LoadBattle.h"
#include "rules/Players.h"

namespace sim {
namespace {

using enum qz::CommandType;

constexpr int kMaxMinutes = 120;
constexpr int kMaxFrames = kMaxMinutes * 60 * qz::GameFramesPerSecond;

bool ChangesArmy(qz::CommandType type) {
  return type == AddUnit || type == UpUnit || type == SellUnit || type == HeroBuild ||
         type == AddHero || type == UpHero;
}

bool CostsCoins(const qz::BattleCommand& command) {
  return command.Power() > 0 || command.Type() == BuyFarmer || command.Type() == UpTech;
}

bool CostsWood(qz::CommandType type) {
  return type == BuyMonster || type == UpKing || type == UpTech || type == RefreshUnit;
}

}  // namespace

Referee::Referee(battle::GameDataManager& battle) : battle_(battle) { battle_.SetObserver(this); }

Referee::~Referee() { battle_.SetObserver(nullptr); }

BattleReport Referee::Run(const std::function<void()>& beforeTurn) {
  const double start = CpuSeconds();
  battle::BuildBattle(battle_);
  battle::ReplayDriver driver(battle_);  // whose turns never wait
  while (!battle_.outcome.GetLoser() && battle_.GetFrameCount() < kMaxFrames) {
    if (beforeTurn && battle_.GetFrameCount() % qz::GameFramesPerLocksetpTurn == 0) beforeTurn();
    driver.GameFrameTurn();
  }
  report_.cpuSeconds = CpuSeconds() - start;

  if (const auto loser = battle_.outcome.GetLoser()) {
    report_.winner = qz::GetOtherWorld(*loser);
  } else {
    report_.error = fmt::format("no King has fallen after {} minutes", kMaxMinutes);
  }
  if (!battle_.IsPreparing()) TakeFigures();
  report_.turns = battle_.turns.GetLockStepTurnID();
  report_.lastWave = battle_.waves.GetCurWave();
  report_.gameSeconds = battle_.GetFrameCount() * qz::FrameLength;
  return std::move(report_);
}

// At the same point of the frame as a client takes it.
void Referee::OnGameFrame() {
  if (battle_.outcome.GetLoser()) report_.hash = battle_.GetStateHash();
}

void Referee::OnCommand(const qz::BattleCommand& command) {
  const battle::PlayerBattleData& purse = battle_.economy[command.playerId];
  if (CostsCoins(command) && purse.coinNum < 0) {
    CallFoul(command.playerId, fmt::format("overspends by {:.0f} coins", -purse.coinNum));
  }
  if (CostsWood(command.Type()) && purse.woodNum < 0) {
    CallFoul(command.playerId, fmt::format("overspends by {:.0f} wood", std::ceil(-purse.woodNum)));
  }
  if (ChangesArmy(command.Type()) && !battle_.IsPreparing()) {
    CallFoul(command.playerId, "builds after the preparation");
  }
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

void Referee::CallFoul(int playerId, std::string what) {
  report_.fouls.push_back({playerId, battle_.waves.GetUpcomingWave(), std::move(what)});
}

}  // namespace sim
