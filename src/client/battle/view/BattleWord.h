// The words that pop up over the fight for less than half a second, and remove themselves.
#pragma once

#include <string_view>

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace client::BattleWord {

// "miss", "crit", "block", "ref", or the name of a picture without its extension.
Owned<Node> Create(std::string_view word);
// "+12"
Owned<Node> Create(int number);

}  // namespace client::BattleWord
