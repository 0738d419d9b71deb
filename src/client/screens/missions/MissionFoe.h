// Gives a mission's picture a face of its own.
#pragma once

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace qz {
struct MissionInfo;
}  // namespace qz

namespace client {

// Stands the monster of the mission's last wave on the spot, in place of what stood there.
void ShowMissionFoe(Node& spot, const qz::MissionInfo& mission);

}  // namespace client
