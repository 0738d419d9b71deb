// A lesson of the tutorial or a training battle, as its setup arranges it.
#pragma once

#include "client/battle/scene/OfflineBattleScene.h"

namespace battle {
struct GuideBattleSetup;
}  // namespace battle

namespace client {

class BattleGuideScene final : public OfflineBattleScene {
 private:
  qz::Point GetStartingView() const override;
  void AddFirstFarmers() override;
  Owned<Node> MakeHud() const override;
  void InitUI() override;
  void didEnter() override;

  const battle::GuideBattleSetup& GetSetup() const;
};

}  // namespace client
