// Runs the unit offer of the bottom panel: six slots, and the button that buys a new offer. They
// start out of sight. Hides and shows add up, each a step down or up: the slots are in sight while
// the shows have caught up with the hides, and a show beyond them is answered by the next hide.
// In sight they stand at their place at the bottom edge, which follows the window, never above.
#pragma once

#include <vector>

#include "client/app/EventDispatcher.h"
#include "engine/action/Easing.h"
#include "engine/widget/Button.h"

namespace client {

class SoldierButton;

class SoldierTray final : public Listening<Node> {
 public:
  explicit SoldierTray(Node& controls);

  // Once per game frame.
  void Update();
  // The seat's offer has changed.
  void ShowOffer();
  // At a wave's start. A slot armed then is disarmed, with the refusal of a placement in a wave.
  void HideSoldierBtns();
  void ShowSoldierBtns();

 private:
  void onEnter() override;

  void Slide(Vec2 place, const Easing& easing);
  void ShowRefreshCost();
  void RefreshUnit();

  Node& controls_;  // hidden while they are out of sight
  std::vector<SoldierButton*> soldierBtns_;
  Button& refreshBtn_;
  int balance_ = -1;  // shows less hides; the slots start out of sight
};

}  // namespace client
