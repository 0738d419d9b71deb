// The leaderboards of both ranked modes, fetched once a day and shown page by page.
#pragma once

#include "client/ui/BaseDlg.h"
#include "engine/widget/ScrollView.h"
#include "rules/enums/SocialEnums.h"

namespace client {

class SideTabs;

class RankDlg final : public BaseDlg {
 public:
  RankDlg() : BaseDlg(qz::UIModule::Rank, Backdrop::Picture) {}

 private:
  void onCreate() override;
  void onEnter() override;

  qz::BattleKind GetMode() const;
  void OnTabSelected();
  void ClearList();
  void ShowList();
  void ShowOwnRank();
  void AppendPage();
  void OnScroll(ScrollEvent event);

  SideTabs* tabs_ = nullptr;
  int coveredRanks_ = 0;  // by the pages so far; 0 while no list is shown
  bool pagingHeld_ = false;
};

}  // namespace client
