// What a battle scene asks of its interface. The scene gets one from the table of screens, by the
// request screen::BattleUI, BattleGuideUI or BattleVideoUI, once the battle and its map are built.
#pragma once

#include <string>
#include <vector>

#include "client/app/EventDispatcher.h"
#include "engine/scene/Scene.h"

namespace client {

class BattleHud : public Listening<Layer> {
 public:
  // Once per game frame, with its length.
  virtual void Update(double dt) = 0;
  // Hides the controls of these names, where it has them.
  virtual void HideComponents(const std::vector<std::string>& names) = 0;
  virtual void OnUpdateWave(int wave) = 0;
  // Brings the soldier buttons up, under the banner of a new preparation.
  virtual void ShowWavePrepare(bool showReward) = 0;

  // As large as the screen and unscaled: the wave tips put their edge markers there.
  virtual Node& GetUIRoot() = 0;
  // "Panel_top", of the design height: the goal banner goes there.
  virtual Node& GetTopPanel() = 0;
};

}  // namespace client
