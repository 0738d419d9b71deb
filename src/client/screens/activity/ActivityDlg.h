// The activity centre: two tabs of rows on the left, and the selected row's page on the right.
#pragma once

#include <map>

#include "client/app/Screens.h"
#include "client/player/ActivityDataManager.h"
#include "client/ui/BaseDlg.h"
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"

namespace client {

class ActivityDlg final : public BaseDlg {
 public:
  explicit ActivityDlg(const screen::Activity& request) : BaseDlg(request.kId), start_(request) {}

 private:
  void onCreate() override;
  void onEnter() override;

  Button& GetTabButton(ActivityTab tab) const;
  // Rows count from 1.
  void ShowTab(ActivityTab tab, int row);
  void FillList();
  void SelectRow(int row);
  void MarkRow(int row, bool selected);
  void ShowPage(int row);

  screen::Activity start_;
  std::map<ActivityTab, std::vector<ActivityRecord>> rows_;  // as they were on opening
  ActivityTab tab_ = ActivityTab::Events;
  int selected_ = 0;  // 0 for none
  std::map<std::pair<ActivityTab, int>, Node*> pages_;
  ListView* list_ = nullptr;
};

}  // namespace client
