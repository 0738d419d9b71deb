// One daily task in the list: what it asks, how far the player is, and its reward.
#pragma once

#include <functional>

#include "client/app/Prelude.h"
#include "engine/widget/Widget.h"

namespace qz {
struct TaskInfo;
}  // namespace qz

namespace client {

struct TaskData;

class TaskRow final : public Widget {
 public:
  // Its tag is the task's id.
  TaskRow(const qz::TaskInfo& info, const TaskData& task, std::function<void()> onClaim);
};

}  // namespace client
