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

// It stands on the middle of its lower edge, its posts behind it.
Owned<Sprite> MakeBillboard(const battle::MapSkin& skin, const battle::Players& players,
                            qz::WorldType world);

// In the world: the board's face as it is drawn, frame and crown, with all that stands on it, such
// as a portrait's rank badge reaching over its edge; not its posts.
engine::Rect GetBoardFace(const Sprite& board);

}  // namespace client
