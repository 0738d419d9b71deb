// The page of every kind of server activity that has none of its own.
#pragma once

#include "client/screens/activity/timed/CommonActivity.h"

namespace client {

class ListActivity final : public CommonActivity {
 public:
  explicit ListActivity(ActivityRecord record) : CommonActivity(std::move(record)) {}

 private:
  void InitUI() override {
    ShowHeading();
    ShowSteps();
  }
};

}  // namespace client
