// The day's tasks, and above them the two chests that are earned by winning battles.
#pragma once

#include <vector>

#include "client/ui/BaseDlg.h"
#include "rules/Items.h"

namespace client {

class ClaimedRows;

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

  std::vector<int> normalTask_;  // the listed tasks, in order
  ClaimedRows* claimed_ = nullptr;
};

}  // namespace client
