// The main menu's three ways into an online battle: 1v1, the arena and 2v2.
#pragma once

#include "client/app/DelayedSpinner.h"
#include "engine/scene/Node.h"

namespace client {

class BattleButtons final : public Node {
 public:
  explicit BattleButtons(Node& layout);

  // Gives the buttons their actions.
  void Activate();

 private:
  void EnterArena();
  void EnterCoop();
  void CreateTeam();
  void StopWaiting();
  // The looks follow the open hours only when the menu is built, and on a tap.
  void ShowOpen(std::string_view button, bool open);

  Node& layout_;
  DelayedSpinner spinner_;
};

}  // namespace client
