// A player's profile. The own one also has the battle history, the achievements and sharing.
#pragma once

#include <optional>

#include "client/app/Screens.h"
#include "client/screens/collection/profile/BattleHistory.h"
#include "client/ui/BaseDlg.h"
#include "engine/widget/ListView.h"
#include "rules/tables/AchievementInfoManager.h"

namespace client {

// Declares the screen's state, which is kept across tab changes while the list items are rebuilt.
// The pointers to tabs, list and claimed rows are null until onCreate sets them, so methods that
// use them must not run earlier.
class ClaimedRows;
class SideTabs;

class RoleDetailsLayer final : public BaseDlg {
 public:
  explicit RoleDetailsLayer(const screen::RoleDetails& request);

  void close() override;

 private:
  // The values double as the tab numbers of SideTabs, which is why they start at 1 and must follow
  // the order of the titles.
  enum class Tab { Profile = 1, History, Achievements };

  void onCreate() override;
  void onEnter() override;
  void onExit() override;

  void CreateTabs();
  void CreateMapSkinTab();
  void InitShareUI();
  void RequestHistory();
  void RequestOtherProfile();

  Tab GetTab() const;
  void UpdataSV();
  void CreateHistoricalRecord();
  void OnRecordListClicked(int index);
  void CreateAchievementList();
  void OnAchievementClaimed(const qz::AchievementInfo& achievement);
  void OnShareBtnClicked(qz::ShareType type);
  void EndSharing();

  std::optional<screen::RoleDetails::Player> other_;  // nobody on the own profile
  BattleHistory history_;
  SideTabs* tabs_ = nullptr;
  ListView* list_ = nullptr;
  ClaimedRows* claimed_ = nullptr;
  // True while this layer has the UI disabled for a share.
  bool sharing_ = false;
};

}  // namespace client
