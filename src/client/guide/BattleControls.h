// The tutorial's hold on the running battle. Outside a battle it has no effect.
#pragma once

#include "client/battle/view/MapView.h"

namespace client::guide {

// Counted, with all others who pause the battle.
void PauseBattle(bool pause);

// Null outside a battle.
MapView* GetBattleMap();

}  // namespace client::guide
