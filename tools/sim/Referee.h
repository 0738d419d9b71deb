// Runs a battle to its verdict as fast as it goes, calls the fouls, and writes the report.
#pragma once

#include <functional>

#include "battle/judge/Referee.h"
#include "sim/BattleReport.h"

namespace sim {

class Referee final : private battle::Referee {
 public:
  // Takes a battle that has been loaded but not built.
  explicit Referee(battle::GameDataManager& battle);

  // `beforeTurn` may deliver the turn that is about to start.
  BattleReport Run(const std::function<void()>& beforeTurn = {});

 private:
  void OnGameFrame() override;
  void OnTrigger(const battle::TriggerEvent& event) override;

  void TakeFigures();

  BattleReport report_;
};

}  // namespace sim
