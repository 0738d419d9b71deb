// One recorded action of a computer opponent. It holds no prices: they are looked up when it is
// due.
#pragma once

#include <vector>

#include "rules/enums/BattleEnums.h"

namespace battle {

struct AIAction {
  qz::CommandType type = qz::CommandType::Cure;
  int turnID = 0;  // turns since its wave's preparation began
  // Those that the type has.
  int id = 0;
  int pos = 0;
  int branch = 0;
  qz::Property property = qz::Property::HP;
};

// The actions of each wave, the first entry being wave 1.
using AIScript = std::vector<std::vector<AIAction>>;

}  // namespace battle
