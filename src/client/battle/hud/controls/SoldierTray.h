// Runs the unit offer of the bottom panel: six slots, and the button that buys a new offer. They
// start out of sight. Their slides are relative and add up, so two hides need two shows; the
// tutorial and a client that catches up rely on it.
#pragma once

#include <vector>

#include "client/app/EventDispatcher.h"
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

  void Slide(const Action& move);
  void ShowRefreshCost();
  void RefreshUnit();

  Node& controls_;  // hidden while they are out of sight
  std::vector<SoldierButton*> soldierBtns_;
  Button& refreshBtn_;
};

}  // namespace client
