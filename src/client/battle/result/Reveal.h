// How figures come onto the result screens.
#pragma once

#include <string_view>

#include "client/ui/widgets/RollNumberLabel.h"
#include "engine/action/Actions.h"

namespace client {

// Puts a rolling number with the label's look and place where the label was.
RollNumberLabel& MakeRolling(Node& root, std::string_view label, int number = 0);

// Hides the node to the right of its place, and gives the action that brings it back.
Action SlideFromRight(Node& node, double delay, Easing easing);

}  // namespace client
