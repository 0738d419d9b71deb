// The board of a map skin that shows who defends a world: their portraits and names.
#pragma once

#include "client/app/Prelude.h"
#include "engine/widget/Sprite.h"
#include "rules/enums/BattleEnums.h"

namespace battle {
class Players;
struct MapSkin;
}  // namespace battle

namespace client {

// It stands on the middle of its lower edge.
Owned<Sprite> MakeBillboard(const battle::MapSkin& skin, const battle::Players& players,
                            qz::WorldType world);

}  // namespace client
