// Runs the unit offer of the bottom panel: six slots, and the button that buys a new offer. They
// start out of sight. Hides and shows add up: the slots come up at the show that answers the last
// hide, and never rise past their place at the bottom edge, which follows the window.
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
  int hides_ = 1;  // not yet answered by a show; the slots start out of sight
};

}  // namespace client
