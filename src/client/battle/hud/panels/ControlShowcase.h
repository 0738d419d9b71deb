// The tutorial's way to introduce a part of the interface.
#pragma once

#include <functional>
#include <string>

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace client {

// Dims the screen, shows the control in the middle of `stage` beside the text, and flies it to its
// place. `onDone` runs as the screen clears.
void ShowcaseControl(Node& stage, Node& control, std::string text, std::function<void()> onDone);

}  // namespace client
