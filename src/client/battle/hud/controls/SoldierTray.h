// Runs the unit offer of the bottom panel: six slots, and the button that buys a new offer. They
// start out of sight, and slide to their places or out of sight whatever they did before.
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
};

}  // namespace client
