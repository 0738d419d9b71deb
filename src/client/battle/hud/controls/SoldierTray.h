// Runs the unit offer of the bottom panel: six slots, and the button that buys a new offer. They
// start out of sight. Hides and shows add up, each a step down or up: the slots are in sight while
// the shows have caught up with the hides, and a show beyond them is answered by the next hide.
// In sight they stand at their place at the bottom edge, which follows the window, never above.
// A slot armed as a wave comes is taken back, and the tray holds the focus in its place until the
// tap that was meant to place it: that placement is refused with its reason, as any in a wave.
#pragma once

#include <vector>

#include "battle/core/Focus.h"
#include "client/app/EventDispatcher.h"
#include "engine/action/Easing.h"
#include "engine/widget/Button.h"

namespace client {

class SoldierButton;

class SoldierTray final : public Listening<Node>, public battle::FocusNode {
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
  void onExit() override;

  // Holding a slot's focus through a wave.
  void ActiveFocus() override {}
  void InactiveFocus() override {}
  void DoFocus(qz::Point screenPoint) override;

  void Slide(Vec2 place, const Easing& easing);
  void ShowRefreshCost();
  void RefreshUnit();

  Node& controls_;  // hidden while they are out of sight
  std::vector<SoldierButton*> soldierBtns_;
  Button& refreshBtn_;
  int balance_ = -1;  // shows less hides; the slots start out of sight
};

}  // namespace client
