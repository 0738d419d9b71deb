// Tutorial battles, missions, daily tasks and achievements.
#include <algorithm>

#include "server/handlers/Handlers.h"
#include "server/player/Views.h"

namespace server {
namespace {

using qz::ErrorCode;
using qz::RequestID;

// No separate list of tutorial battles exists: an id counts as one if some achievement has winning
// it as its goal. Taking that achievement out of the tables makes GuideUpdate refuse the battle.
bool IsTutorial(const qz::GameTables& tables, int battleId) {
  const qz::Goal goal{qz::ToInt(Deed::TutorialWon), battleId};
  return std::ranges::any_of(tables.achievements.GetInfos(),
                             [&](const auto& entry) { return entry.second.get_type == goal; });
}

// The tutorial reads its stage from the achievements as soon as it is answered, so they go first.
void GuideUpdate(const Call& call, const war::GuideRequest& request) {
  // The request's type holds the battle id. An unknown one changes nothing in the record and sends
  // no achievements, only the FAIL below.
  const bool known = IsTutorial(call.Tables(), request.type());
  if (known) {
    call.Edit().WinTutorial(request.type());
    war::GetAchievementsResponse achievements;
    *achievements.mutable_achievementproto() = ViewAchievements(call.Record(), call.Tables());
    call.game.sessions.Send<RequestID::GetAchievements>(call.player, achievements);
  }
  // Sent by hand rather than returned, which keeps it behind the achievements sent above.
  war::GuideResponse response;
  response.set_state(qz::ToInt(known ? ErrorCode::SUCCESS : ErrorCode::FAIL));
  call.game.sessions.Send<RequestID::GuideUpdate>(call.player, response);
}

war::SelMissionsResponse GetMission(const Call& call, const war::NoBody&) {
  war::SelMissionsResponse response;
  *response.mutable_mission_id() = call.Record().missions_cleared();
  return response;
}

// All checks run before the record is opened for editing, so a refused result leaves it as it was.
// The mission must exist, be uncleared and be unlocked for this player.
ErrorCode GameMissionResult(const Call& call, const war::GameOverRequest& request) {
  const int id = request.mission_id();
  // The signature covers the player's uid and the mission id, so one made for another mission does
  // not fit.
  const std::string text = protocol::GameMissionResultText(call.Record().user().uid(), id);
  if (!call.game.signer.Verify(text, request.sign())) return ErrorCode::VERIFY_ABNORMAL;
  const qz::MissionInfo* mission = call.Tables().missions.GetMissionInfo(id);
  if (!mission) return ErrorCode::FAIL;
  const RecordProgress progress(call.Record(), call.Tables());
  // Each mission pays once; a result reported again, as after a lost answer, stops here.
  if (progress.IsMissionCleared(id)) return ErrorCode::RECEIVED_ALREADY;
  const qz::UnlockResult unlock = call.Tables().missions.IsMissionUnlock(progress, id);
  // Passes on the reason the rules give, so the game can tell why the mission is locked.
  if (!unlock.IsUnlocked()) return unlock.code;

  Player player = call.Edit();
  player.record.add_missions_cleared(id);
  player.Count(Deed::MissionCleared);
  player.Grant(mission->award);
  // The experience is not shared out: with three units and 50 points, each of the three is trained
  // by 50.
  for (const int unit : mission->units) player.TrainUnit(unit, mission->exp);
  return ErrorCode::SUCCESS;
}

war::GetTasksResponse GetTaskList(const Call& call, const war::NoBody&) {
  war::GetTasksResponse response;
  *response.mutable_taskproto() = ViewTasks(call.Record(), call.Tables());
  return response;
}

ErrorCode TaskReward(const Call& call, const war::GetTaskAwardRequest& request,
                     war::GetTaskAwardResponse& response) {
  const qz::TaskInfo* task = call.Tables().tasks.GetTaskInfo(request.task_id());
  if (!task) return ErrorCode::FAIL;
  Player player = call.Edit();
  // The state is worked out from the record and the task table at the time of the claim, through
  // the same view code that serves the player's task list, not taken from the request.
  const int state = ViewTask(player.record, *task).receive();
  if (qz::Is(state, qz::TaskState::Received)) return ErrorCode::RECEIVED_ALREADY;
  // Receiveing is the one state that pays; a task still in progress gets FAIL.
  if (!qz::Is(state, qz::TaskState::Receiveing)) return ErrorCode::FAIL;

  // The claim is noted under `today`, with the day's other progress, whereas RewardAchievement
  // notes its claims in the record itself.
  player.record.mutable_today()->add_claimed_tasks(task->id);
  *response.mutable_itemproto() = ViewItems(player.Grant(task->award));
  return ErrorCode::SUCCESS;
}

ErrorCode RewardAchievement(const Call& call, const war::GetAchievementAwardRequest& request) {
  const qz::AchievementInfo* achievement = call.Tables().achievements.GetInfo(request.aid());
  if (!achievement) return ErrorCode::FAIL;
  // Judged on the record as it stands, which is opened for editing only once the claim is known to
  // be due.
  const int state = ViewAchievement(call.Record(), *achievement).receive();
  if (qz::Is(state, qz::AchieveState::Received)) return ErrorCode::RECEIVED_ALREADY;
  if (!qz::Is(state, qz::AchieveState::Completed)) return ErrorCode::FAIL;

  Player player = call.Edit();
  // Keeps the id of the paid achievement, so that a later claim can be told from a first one.
  player.record.add_claimed_achievements(achievement->id);
  player.Grant(achievement->award);
  return ErrorCode::SUCCESS;
}

}  // namespace

void AddProgressRoutes(Router& router) {
  router.Add<RequestID::GuideUpdate>(GuideUpdate);
  router.Add<RequestID::GetMission>(GetMission);
  router.Add<RequestID::GameMissionResult>(GameMissionResult);
  router.Add<RequestID::GetTaskList>(GetTaskList);
  router.Add<RequestID::TaskReward>(TaskReward);
  router.Add<RequestID::RewardAchievement>(RewardAchievement);
}

}  // namespace server
