// What a battle tells the triggers: a kind of condition and the fields that it compares.
#pragma once

#include <optional>

#include "rules/enums/BattleEnums.h"
#include "rules/enums/TriggerEnums.h"

namespace battle {

struct TriggerEvent {
  qz::ConditionType eType;
  std::optional<int> wave;
  std::optional<qz::WorldType> world;
  std::optional<qz::GroupType> group;

  bool operator==(const TriggerEvent&) const = default;
};

}  // namespace battle
