// The table of scripted rules: those of the main menu, of missions and of the tutorial's battles.
#pragma once

#include <vector>

#include "client/guide/trigger/ConditionRow.h"
#include "client/guide/trigger/TriggerKinds.h"

namespace client {

struct TriggerRow {
  int id = 0;  // need not be unique
  TriggerKind action;
  bool loop = false;  // fires anew whenever its conditions hold again
  qz::ConditionLogicType conditionType = qz::ConditionLogicType::type_and;
  std::vector<ConditionRow> conditions;

  qz::TriggerType triggerType = qz::TriggerType::MapId;
  int key = 0;  // MapId: the tutorial battle. MapType: the room type.
};

const std::vector<TriggerRow>& TriggerConfig();

}  // namespace client
