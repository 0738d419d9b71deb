// The table of daily tasks.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rules/Items.h"
#include "rules/Lookup.h"
#include "rules/tables/Goal.h"

namespace qz {

class LanguageManager;
class TableSource;

// The screen on which a task can be done.
struct TaskGuide {
  int moduleId = 0;
  std::optional<int> data;
  std::vector<int> subData;
};

struct TaskInfo {
  int id = 0;
  std::string target_text;
  std::vector<ItemAmount> award;
  Goal target;
  std::string image;  // without ".png"
  std::optional<TaskGuide> guide;
};

class TaskInfoManager {
 public:
  TaskInfoManager(TableSource& source, const LanguageManager& texts);

  // Null for an unknown id.
  const TaskInfo* GetTaskInfo(int id) const { return FindIn(tasks_, id); }
  const std::map<int, TaskInfo>& GetTaskInfos() const { return tasks_; }

 private:
  std::map<int, TaskInfo> tasks_;
};

}  // namespace qz
