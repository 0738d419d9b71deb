// Sees the rows of claimed tasks and achievements off, and then shows their rewards. It keeps the
// time itself, as the list may be rebuilt meanwhile.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"
#include "rules/Items.h"

namespace client {

class ClaimedRows final : public Node {
 public:
  // A row shows its stamp for that long. `redraw` builds the list anew once the row has left.
  ClaimedRows(double stampSeconds, std::function<void()> redraw)
      : stampSeconds_(stampSeconds), redraw_(std::move(redraw)) {}

  // The row has a "Button" on an "Image_bg". Without a row the reward is shown all the same.
  void SeeOff(Node* row, std::vector<qz::ItemAmount> reward);
  // For a screen that closes before its rows have left.
  void ShowRewardsNow();

 private:
  void ShowOldestReward();

  double stampSeconds_;
  std::function<void()> redraw_;
  std::deque<std::vector<qz::ItemAmount>> rewards_;
};

// Frames a row whose reward is waiting with light, stretched over the place: its plate, or a node
// of its layout that gives the light's box.
void LightUpRow(Node& place);

}  // namespace client
