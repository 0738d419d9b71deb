// The day's tasks, and above them the two chests that are earned by winning battles.
#pragma once

#include <deque>
#include <vector>

#include "client/ui/BaseDlg.h"
#include "rules/Items.h"

namespace client {

class TaskLayer final : public BaseDlg {
 public:
  TaskLayer() : BaseDlg(qz::UIModule::Task, Backdrop::Picture) {}

  void close() override;

 private:
  void onCreate() override;
  void onEnter() override;

  void Rebuild();
  void ShowList();
  void ShowWinBoxes();
  void OnClaimed(int taskId, std::vector<qz::ItemAmount> items);
  void ShowOldestReward();

  std::vector<int> normalTask_;                      // the listed tasks, in order
  std::deque<std::vector<qz::ItemAmount>> rewards_;  // claimed, and waiting for their rows to leave
};

}  // namespace client
