// The page of the growth fund, which is bought once and then opens its steps for claiming.
#pragma once

#include "client/screens/activity/timed/CommonActivity.h"

namespace client {

class GrouthFundActivity final : public CommonActivity {
 public:
  explicit GrouthFundActivity(ActivityRecord record)
      : CommonActivity(std::move(record), "GrowthFund") {}

 private:
  void InitUI() override;
  void onEnter() override;
  // The fund shows no period.
  void OnTimer() override {}
  bool CheckCondition(const ActivityItem& step) const override;

  void Refresh();
  void Buy();
};

}  // namespace client
