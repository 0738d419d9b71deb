/*
 * Fills a row from the task's table entry and the player's progress.
 */
#include "client/screens/shop/TaskRow.h"

#include "client/player/Milestones.h"
#include "client/ui/Toolkit.h"
#include "client/ui/widgets/AwardRow.h"
#include "client/ui/widgets/ClaimedRows.h"
#include "rules/tables/TaskInfoManager.h"

namespace client {

TaskRow::TaskRow(const qz::TaskInfo& info, const TaskData& task, std::function<void()> onClaim) {
  SetSize(AddChild(LoadLayout("TaskItem")).GetSize());
  SetTag(info.id);
  Find<Sprite>("Image_task").SetPicture(qz::Png(info.image));
  Find<Label>("Text_desc").SetText(info.target_text);
  Find<Label>("Text_progress").SetText(fmt::format("{}/{}", task.num, info.target.count));
  ShowAwards(Find("Panel_awards"), info.award);

  const bool received = task.receive == qz::TaskState::Received;
  Find("Image_received").SetVisible(received);
  auto& button = Find<Button>("Button");
  // An unfinished task shows a disabled button, a finished one a live button, and a received one
  // the mark in its place.
  button.SetEnabled(task.receive != qz::TaskState::UnReceive).SetVisible(!received);
  // Only a reward that is waiting gets the tap handler and the light.
  if (task.receive != qz::TaskState::Receiveing) return;
  qz::BtnAddTouch(button, std::move(onClaim));
  LightUpRow(Find("Node_light"));
}

}  // namespace client
