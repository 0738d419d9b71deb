// The tutorial's script: every guide group with its steps.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "client/guide/GuideStep.h"
#include "client/guide/trigger/ConditionRow.h"

namespace client {

struct GuideGroup {
  std::vector<ConditionRow> conditions;  // it counts as done when any holds
  std::vector<GuideStep> steps;
};

// Nothing for an unknown id.
std::optional<GuideGroup> guide_config(GuideGroupId id);

// The 1-based index of the step of that name in the group, or nothing.
std::optional<int> guide_step_index(GuideGroupId id, std::string_view name);

}  // namespace client
