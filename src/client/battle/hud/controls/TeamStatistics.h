// The look at the teammate's figures.
#pragma once

#include "client/app/Prelude.h"
#include "engine/widget/Widget.h"

namespace client {

// Turns the statistics panel over to show the teammate's row under the own one, and back a while
// later. The button that asked is disabled meanwhile.
void ShowTeamStatistics(Node& display, Widget& button);

}  // namespace client
