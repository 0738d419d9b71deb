// The banner that slides in at the top left and states the goal of a mission or a lesson. It stays
// a few seconds and slides out, as it stands over the field.
#pragma once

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

 private:
  void onEnter() override;

  Node& row_;
};

}  // namespace client
