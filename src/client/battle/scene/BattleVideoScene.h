// A replay, which shows both worlds alike. Its interface sets the director's time scale.
#pragma once

#include "client/battle/scene/BattleSceneBase.h"

namespace client {

class BattleVideoScene final : public BattleSceneBase {
 private:
  void onEnter() override;
  void onExit() override;

  qz::Point GetStartingView() const override;
  void AddFirstFarmers() override;
  Owned<Node> MakeHud() const override;
  bool ShowsWorld(qz::WorldType /*world*/) const override { return true; }
  bool ObeysPause() const override { return false; }
};

}  // namespace client
