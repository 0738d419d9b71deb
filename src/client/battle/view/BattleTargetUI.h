// The banner that slides in at the top left and states the goal of a mission or a lesson. It stays
// until the battle is left.
#pragma once

#include <optional>

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace client {

class BattleTargetUI final : public Node {
 public:
  enum class Goal { ProtectKing = 1, SurviveWaves = 2 };

  explicit BattleTargetUI(Goal goal);

  // Puts one on the interface of the running battle; null when there is none.
  static BattleTargetUI* Show(Goal goal);
  // Slides out, and is removed.
  void Hide();
  // On the screen; its height holds throughout the slide.
  Rect GetRowsBox() const;
  // On the screen, where the row stands once it has slid in.
  Rect GetRestingBox() const;

 private:
  void onEnter() override;

  Node& row_;
};

// How high on the screen the running battle's field stands free: below the interface's top strip
// and the goal banners that hang from it, which count across the whole width, as they slide in
// along it. Nothing outside a battle.
std::optional<double> FreeFieldTop();
// The same over the columns of a box on the screen, where only the banners that stand, or come to
// rest, over those columns count, and the status panel under the strip where it shows over them.
std::optional<double> FreeFieldTop(const Rect& under);

}  // namespace client
