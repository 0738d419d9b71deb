// A condition as the trigger table and the guide table state it. Its type says which fields count.
#pragma once

#include <optional>
#include <vector>

#include "client/guide/GuideGroupId.h"
#include "rules/enums/BattleEnums.h"
#include "rules/enums/InterfaceEnums.h"
#include "rules/enums/TriggerEnums.h"

namespace client {

struct ConditionRow {
  // For the conditions on a wave's spawning, but not on its end.
  static constexpr int kAnyWave = -1;

  qz::ConditionType type;
  std::optional<int> wave;
  std::optional<qz::WorldType> world;
  std::optional<qz::GroupType> group;
  std::vector<GuideGroupId> guideGroup;  // any of these
  std::optional<int> guideIdx;
  std::optional<int> triggerId;
  std::optional<qz::UIModule> uiId;
  int achieveId = 0;
  bool bAchieve = true;  // whether the achievement is to be reached
  bool over = true;      // whether the forced tutorial is to be over
  int num = 0;           // ranked battles played
};

}  // namespace client
