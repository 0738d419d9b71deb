// The page of rewards for time spent online. They fall due in turn, each that many seconds after
// the one before was claimed.
#pragma once

#include <optional>

#include "client/screens/activity/timed/CommonActivity.h"

namespace client {

class OnlineActivity final : public CommonActivity {
 public:
  explicit OnlineActivity(ActivityRecord record) : CommonActivity(std::move(record)) {}

 private:
  void InitUI() override;
  void onEnter() override;
  void OnTimer() override;
  Owned<StepRow> CreateItem(const ActivityItem& step) override;

  // Finds the first step that is unclaimed, and draws attention to it.
  void CheckTime();
  qz::TimeStamp GetWait() const;
  void ShowWait();

  std::optional<int> current_;  // its index
};

}  // namespace client
