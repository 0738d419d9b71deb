// The day's tasks, and above them the two chests that are earned by winning battles.
#pragma once

#include <set>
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
  // False when the task has no reward waiting.
  bool Claim(int taskId, int index);
  void OnClaimed(int taskId, std::vector<qz::ItemAmount> items);

  std::vector<int> normalTask_;  // the listed tasks, in order
  std::set<int> claiming_;       // the tasks whose claims await their answers
  ClaimedRows* claimed_ = nullptr;
};

}  // namespace client
