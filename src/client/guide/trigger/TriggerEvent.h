// What the triggers are told: a kind of condition, and the fields that this kind compares.
#pragma once

#include <optional>

#include "battle/TriggerEvent.h"
#include "client/guide/GuideGroupId.h"
#include "rules/enums/InterfaceEnums.h"

namespace client {

struct TriggerEvent {
  static TriggerEvent From(const battle::TriggerEvent& event) {
    return {.eType = event.eType, .wave = event.wave, .world = event.world, .group = event.group};
  }

  qz::ConditionType eType;
  std::optional<int> wave;
  std::optional<qz::WorldType> world;
  std::optional<qz::GroupType> group;
  std::optional<GuideGroupId> guideGroup;
  std::optional<int> guideIdx;
  std::optional<int> triggerId;  // of the camera trigger whose move has ended
  std::optional<qz::UIModule> uiId;
};

}  // namespace client
