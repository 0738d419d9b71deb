/*
 * Tracks achievements and tasks by id and cleared missions as a set, fed by server messages and by
 * direct calls. Messages insert or overwrite entries, and only Reset removes them. One flag tells
 * the first achievement list from later news; the other says whether today's tasks have come, and
 * NeedUpdate lowers it.
 */
#include "client/player/Milestones.h"

#include "client/app/Events.h"
#include "client/app/Prompts.h"
#include "protocol/pb/AchievementProto.pb.h"
#include "protocol/pb/TaskProto.pb.h"

namespace client {

Milestones::Milestones() {
  handlers_.Add<qz::RequestID::GetAchievements>(this, &Milestones::OnGetAchievements);
  handlers_.Add<qz::RequestID::GetTaskList>(this, &Milestones::OnGetTaskList);
  handlers_.Add<qz::RequestID::GetMission>(this, &Milestones::OnGetMission);
  handlers_.Add<qz::RequestID::GameMissionResult>(this, &Milestones::OnMissionResult);
  handlers_.Add<qz::RequestID::NeedUpdate>(this, &Milestones::NeedUpdateResponse);
}

void Milestones::UpdateAchievement(const AchievementData& achievement) {
  const AchievementData* stored = GetAchievements(achievement.aid);
  // A known achievement is news when its state differs from the stored one, an unknown one only
  // after the first list. This has to be settled before the store below overwrites the old state.
  const bool isNews = stored ? stored->receive != achievement.receive : hasFirstAchievements_;
  if (isNews && achievement.receive == qz::AchieveState::Completed) {
    Prompts::GetInstance().ShowAchievement(achievement.aid);
  }
  achievements_[achievement.aid] = achievement;
}

void Milestones::MarkAchievementReceived(int aid) {
  // An unknown id is ignored and creates no entry.
  if (AchievementData* achievement = qz::FindIn(achievements_, aid)) {
    achievement->receive = qz::AchieveState::Received;
  }
}

void Milestones::MarkTaskReceived(int taskId) {
  if (TaskData* task = qz::FindIn(tasks_, taskId)) task->receive = qz::TaskState::Received;
}

void Milestones::Reset() {
  achievements_.clear();
  hasFirstAchievements_ = false;
  tasks_.clear();
  hasTodaysTasks_ = false;
  clearedMissions_.clear();
}

void Milestones::OnGetAchievements(const war::GetAchievementsResponse& push) {
  for (const war::AchievementProto& entry : push.achievementproto()) {
    UpdateAchievement({entry.aid(), static_cast<qz::AchieveState>(entry.receive()), entry.num()});
  }
  // Raised only after the loop, so achievements already completed at login show no banner. An
  // empty first list raises it too.
  hasFirstAchievements_ = true;
  qz::dispatchEvent(qz::ACHIEVE_UPDATE{});
}

void Milestones::OnGetTaskList(const war::GetTasksResponse& reply, const TaskListCall* call) {
  // Only the answer to a call with init raises the flag; other answers just merge their tasks. It
  // is set before TASK_UPDATE, so that listeners see it.
  if (call && call->init) hasTodaysTasks_ = true;
  for (const war::TaskProto& task : reply.taskproto()) {
    tasks_[task.task_id()] = {task.task_id(), static_cast<qz::TaskState>(task.receive()),
                              task.num()};
  }
  qz::dispatchEvent(qz::TASK_UPDATE{});
}

void Milestones::OnGetMission(const war::SelMissionsResponse& reply) {
  for (const int missionId : reply.mission_id()) UpdateMission(missionId);
  qz::dispatchEvent(qz::MISSION_UPDATE{});
}

// Any answer counts: one to a report sent twice says that the clear is known already.
void Milestones::OnMissionResult(const war::GameOverResponse& /*reply*/,
                                 const war::GameOverRequest* sent) {
  // The mission's id is taken from the request that was sent, so without one nothing is recorded.
  if (sent) UpdateMission(sent->mission_id());
}

}  // namespace client
