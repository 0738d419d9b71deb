// What missions and the tutorial's battles share: they start at once, and take part in the guide.
#pragma once

#include "client/battle/scene/BattleSceneBase.h"

namespace client {

class OfflineBattleScene : public BattleSceneBase {
 protected:
  void onEnter() override;

 private:
  void OnActorBuilt() override;
  // Offers the scene to the tutorial's current step.
  void CheckGuide();
};

}  // namespace client
