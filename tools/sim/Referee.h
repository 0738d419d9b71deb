// Runs a battle to its verdict as fast as it goes, and writes the report.
#pragma once

#include <functional>

#include "battle/BattleObserver.h"
#include "sim/BattleReport.h"

namespace sim {

class Referee final : private battle::BattleObserver {
 public:
  // Takes a battle that has been loaded but not built.
  explicit Referee(battle::GameDataManager& battle);
  ~Referee() override;

  // `beforeTurn` may deliver the turn that is about to start.
  BattleReport Run(const std::function<void()>& beforeTurn = {});

 private:
  void OnGameFrame() override;
  void OnCommand(const qz::BattleCommand& command) override;
  void OnTrigger(const battle::TriggerEvent& event) override;

  void TakeFigures();
  void CallFoul(int playerId, std::string what);

  battle::GameDataManager& battle_;
  BattleReport report_;
};

}  // namespace sim
