// The player's achievements, daily tasks and cleared missions.
#pragma once

#include <map>
#include <set>

#include "client/player/Subscriptions.h"
#include "rules/Lookup.h"
#include "rules/enums/ItemEnums.h"

namespace client {

struct AchievementData {
  int aid = 0;
  qz::AchieveState receive = qz::AchieveState::Incomplete;
  int num = 0;  // progress
};

struct TaskData {
  int task_id = 0;
  qz::TaskState receive = qz::TaskState::UnReceive;
  int num = 0;  // progress
};

class Milestones {
 public:
  Milestones();

  const AchievementData* GetAchievements(int aid) const { return qz::FindIn(achievements_, aid); }
  const std::map<int, AchievementData>& GetAchievements() const { return achievements_; }
  // Shows the banner of one that has just been completed.
  void UpdateAchievement(const AchievementData& achievement);
  void MarkAchievementReceived(int aid);

  const TaskData* GetTaskData(int taskId) const { return qz::FindIn(tasks_, taskId); }
  const std::map<int, TaskData>& GetTaskData() const { return tasks_; }
  // Whether the whole list of today's tasks has arrived.
  bool DidInitTask() const { return hasTodaysTasks_; }
  void MarkTaskReceived(int taskId);

  // Whether it has been cleared.
  bool GetMissionData(int missionId) const { return clearedMissions_.contains(missionId); }
  void UpdateMission(int missionId) { clearedMissions_.insert(missionId); }

 protected:
  void Reset();

 private:
  void OnGetAchievements(const war::GetAchievementsResponse& push);
  void OnGetTaskList(const war::GetTasksResponse& reply, const TaskListCall* call);
  void OnGetMission(const war::SelMissionsResponse& reply);
  void OnMissionResult(const war::GameOverResponse& reply, const war::GameOverRequest* sent);
  void NeedUpdateResponse() { hasTodaysTasks_ = false; }

  std::map<int, AchievementData> achievements_;
  bool hasFirstAchievements_ = false;
  std::map<int, TaskData> tasks_;
  bool hasTodaysTasks_ = false;
  std::set<int> clearedMissions_;
  Subscriptions handlers_;
};

}  // namespace client
