// The page that gives a reward for each sign-in of the month, and lets missed days be made up.
#pragma once

#include <vector>

#include "client/screens/activity/ActivityPage.h"
#include "rules/Items.h"

namespace client {

class MonthSignInActivity final : public ActivityPage {
 public:
  MonthSignInActivity();

 private:
  void onEnter() override;
  void OnSignedIn();
  void Refresh();
  void ShowButtons();
  void ShowGrid();

  std::vector<qz::ItemAmount> rewards_;  // of the month's first sign-in, its second and so on
};

}  // namespace client
