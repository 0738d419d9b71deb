// Chooses the class and the data of a new actor.
#pragma once

#include <memory>

#include "battle/actor/ActorBase.h"

namespace qz {
struct ActorInfo;
}

namespace battle {

// Heroes, soldiers and summons are made from `info` when there is one, and all else from the row
// of `id`. Null without a row, and for a type that is not built by name.
std::unique_ptr<ActorBase> MakeActor(ActorIdentity identity, int id, const qz::ActorInfo* info);

}  // namespace battle
