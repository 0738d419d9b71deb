// The interface of a replay: every player's figures, a pause and a speed, and nothing that
// commands.
#pragma once

#include "client/battle/hud/BaseUILayer.h"

namespace client {

class BattleVideoUILayer final : public BaseUILayer {
 public:
  BattleVideoUILayer() : BaseUILayer("BattleVideoUILayer") {}

  void ShowWavePrepare(bool showReward) override;

 private:
  void InitUI() override;
  void AddBtnEvent() override;
  std::string GetFightingText() const override { return {}; }

  void InitPlayer(int playerId);
  void TogglePause();
  void StepSpeed();

  int speed_ = 1;
};

}  // namespace client
