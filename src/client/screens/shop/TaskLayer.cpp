/*
 * Shows the tasks held by g_User and claims their rewards. A task update rebuilds the sorted list
 * and the two win chests, which are tasks with fixed ids kept out of the list. Claim sends the
 * request and notes the task in claiming_; the reply clears that note and, on success, passes the
 * rewards to OnClaimed.
 */
#include "client/screens/shop/TaskLayer.h"

#include <algorithm>

#include "client/player/Replies.h"
#include "client/player/UserDataManager.h"
#include "client/screens/shop/TaskRow.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/InformationManager.h"
#include "client/ui/widgets/ClaimedRows.h"
#include "protocol/pb/TaskProto.pb.h"
#include "rules/GameTables.h"

namespace client {
namespace {

using qz::TaskState;

// Ties a task to its button's path in the layout, and to the index that its claim carries.
struct WinBox {
  int taskId;
  int index;
  const char* button;
};

constexpr WinBox kFiveWins{100, 1, "Image_Five/Button_box"};
constexpr WinBox kTenWins{101, 2, "Image_Ten/Button_box"};
constexpr int kStars = 10;
constexpr double kStampSeconds = 0.8;

bool IsWinBox(int taskId) { return taskId == kFiveWins.taskId || taskId == kTenWins.taskId; }

TaskState StateOf(int taskId) {
  // A task that the player's data lacks counts as unfinished, so it cannot be claimed.
  const TaskData* task = g_User->GetTaskData(taskId);
  return task ? task->receive : TaskState::UnReceive;
}

void RequestTasks() { g_Net->Send<qz::RequestID::GetTaskList>(TaskListCall{}); }

void SetUpWinBox(Button& button, const WinBox& box, std::function<bool(int, int)> claim) {
  const qz::TaskInfo* info = qz::Tables().tasks.GetTaskInfo(box.taskId);
  // A chest without an award has nothing to picture or preview; the first award is read below.
  if (!info || info->award.empty()) {
    button.SetVisible(false);
    return;
  }
  const int chest = info->award.front().itemId;
  button.SetPicture(qz::GetItemIcon(chest));
  const auto claimOrPreview = [box, chest, claim = std::move(claim)] {
    // Claim also returns true while an earlier claim awaits its answer, so a second tap does not
    // open the preview.
    if (!claim(box.taskId, box.index)) g_MC->OpenModule(screen::OpenBox{.item_id = chest});
  };
  qz::BtnAddTouch(button, claimOrPreview, qz::ButtonEffectType::Round);
}

void ShowWinBox(Button& button, TaskState state) {
  // This runs again at each rebuild, so the old swing and effect are cleared first, or they would
  // pile up. A swing stopped halfway would leave the chest tilted.
  button.StopAllActions();
  button.SetRotation(0);
  button.RemoveAllChildren();
  button.SetEnabled(state != TaskState::Received);
  if (state != TaskState::Receiveing) return;
  // The turns add up to nothing, 15 - 30 + 20 - 5 = 0, so the chest does not drift. One round
  // takes 3.7 seconds.
  button.Run(Forever(Sequence(Delay(3), RotateBy(0.1, 15), RotateBy(0.2, -30), RotateBy(0.2, 20),
                              RotateBy(0.2, -5))));
  qz::CreateUIEffect(button, qz::UIEffect("EFT_dedaojineng_02"), {.zorder = -1, .loop = true});
}

}  // namespace

void TaskLayer::onCreate() {
  LoadUI("TaskLayer", qz::UIPosHorizontal::Center, qz::UIPosVertical::Center, TopBar::Yes);
  for (const WinBox& box : {kFiveWins, kTenWins}) {
    SetUpWinBox(Find<Button>(box.button), box, std::bind_front(&TaskLayer::Claim, this));
  }
  claimed_ = &Add<ClaimedRows>(kStampSeconds, [this] { ShowList(); });
}

void TaskLayer::onEnter() {
  BaseDlg::onEnter();
  AddCustomEvent<qz::TASK_UPDATE>([this] { Rebuild(); });
  // A claim whose answer went down with the link may have been granted all the same.
  AddCustomEvent<qz::JOIN_GAME>([] { RequestTasks(); });
  // Their answers may never come, and a task left in the set could not be claimed again.
  AddCustomEvent<qz::LOST_CONNECT>([this] { claiming_.clear(); });
  Hold(g_Net->Register<qz::RequestID::TaskReward>(
      [this](const war::GetTaskAwardResponse& reply, const RewardCall* call) {
        if (!call) return;
        // Taken out before the state is checked, so that a refused claim can be tried again.
        claiming_.erase(call->taskId);
        if (CheckSuccess(reply.state())) OnClaimed(call->taskId, GrantedItems(reply));
      }));

  if (g_User->DidInitTask()) {
    Rebuild();
  } else {
    RequestTasks();
  }
}

bool TaskLayer::Claim(int taskId, int index) {
  if (StateOf(taskId) != TaskState::Receiveing) return false;
  // A second tap before the answer would only be refused.
  if (!claiming_.insert(taskId).second) return true;
  war::GetTaskAwardRequest request;
  request.set_task_id(taskId);
  // The call goes along with the request so that the reply's handler knows which task was claimed.
  g_Net->Send<qz::RequestID::TaskReward>(request, {.taskId = taskId, .index = index});
  if (IsWinBox(taskId)) {
    InformationManager::GetInstance().GetWallet().HoldUntilReply<qz::RequestID::TaskReward>();
  }
  return true;
}

void TaskLayer::close() {
  BaseDlg::close();
  claimed_->ShowRewardsNow();
}

void TaskLayer::Rebuild() {
  normalTask_.clear();
  for (const auto& [id, task] : g_User->GetTaskData()) {
    if (!IsWinBox(id)) normalTask_.push_back(id);
  }
  // Tasks in the same state keep the order of the player's data. ShowList does not sort, so a
  // redraw on its own leaves the rows in their places.
  std::ranges::stable_sort(normalTask_, {}, StateOf);
  ShowList();
  ShowWinBoxes();
}

void TaskLayer::ShowList() {
  auto& list = Find<ListView>("List_tasks");
  // Put back after the rows are rebuilt, so that the list does not jump under the player.
  const double offset = list.GetOffset();
  list.RemoveAllItems();
  for (const int id : normalTask_) {
    const qz::TaskInfo* info = qz::Tables().tasks.GetTaskInfo(id);
    const TaskData* task = g_User->GetTaskData(id);
    // A skipped task takes no index: if the second of three is skipped, the third gets 2.
    if (!info || !task) continue;
    list.AddItem<TaskRow>(*info, *task,
                          [this, id, index = list.GetItemCount() + 1] { Claim(id, index); });
  }
  list.ScrollTo(offset);
  Find("Panel_empty").SetVisible(list.GetItemCount() == 0);
}

void TaskLayer::ShowWinBoxes() {
  for (const WinBox& box : {kFiveWins, kTenWins}) {
    ShowWinBox(Find<Button>(box.button), StateOf(box.taskId));
  }
  // The stars count the wins of the ten-win task: 4 wins mark stars 1 to 4, and without the task
  // none is marked.
  const TaskData* wins = g_User->GetTaskData(kTenWins.taskId);
  for (int star = 1; star <= kStars; ++star) {
    Find<Sprite>(fmt::format("Image_star{}", star))
        .SetPicture(qz::StarPicture(wins && star <= wins->num));
  }
}

void TaskLayer::OnClaimed(int taskId, std::vector<qz::ItemAmount> items) {
  // Marked first, because ShowWinBoxes reads the state back from the player's data.
  g_User->MarkTaskReceived(taskId);
  if (IsWinBox(taskId)) {
    ShowWinBoxes();
    InformationManager::GetInstance().ShowOpenBox(std::move(items));
    return;
  }
  // The row is found by its tag, which TaskRow sets to the task's id.
  claimed_->SeeOff(Find<ListView>("List_tasks").GetContent().GetChildByTag(taskId),
                   std::move(items));
}

}  // namespace client
