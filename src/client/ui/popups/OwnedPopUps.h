// Pop-ups that leave with the screen which opened them, so that they may safely call into it.
#pragma once

#include <functional>
#include <string>

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace client {

void PopUpFor(Node& owner, Owned<Node> view);
// A message box with the buttons to confirm and to cancel.
void AskToConfirm(Node& owner, std::string question, std::function<void()> onConfirm);

}  // namespace client
