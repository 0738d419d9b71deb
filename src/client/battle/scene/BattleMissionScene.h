// A mission: one world against the waves of its plan, without farmers, tech or monsters to send.
#pragma once

#include "client/battle/scene/OfflineBattleScene.h"

namespace client {

class BattleMissionScene final : public OfflineBattleScene {
 private:
  qz::Point GetStartingView() const override;
  void AddFirstFarmers() override {}
  void InitUI() override;
  void didEnter() override;
};

}  // namespace client
