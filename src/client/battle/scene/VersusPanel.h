// The loader's display of a match: a banner for each player, and between them the map.
#pragma once

#include <vector>

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"
#include "protocol/pb/BattleProto.pb.h"

namespace battle {
struct BattleInitParams;
}  // namespace battle

namespace client {

// Of the design size.
Owned<Node> MakeVersusPanel(const battle::BattleInitParams& room,
                            const std::vector<war::BattleArenaProto>& players);

}  // namespace client
