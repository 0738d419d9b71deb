// Fills the unit screen's panel of stats and skills. Holding a skill shows what it does.
#pragma once

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"
#include "rules/tables/ActorInfo.h"

namespace client {

// `unit` has the stats of that level.
void ShowUnitDetails(Node& panel, const qz::ActorInfo& unit, int level);

// A stat of a unit as a whole number: its growth by level leaves fractions.
std::string DescribeStat(const qz::ActorInfo& unit, qz::Property property);

}  // namespace client
