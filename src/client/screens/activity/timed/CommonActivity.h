// The base of the pages for the server's activities: a period with its countdown, and a list of
// steps, each a reward with a condition.
#pragma once

#include "client/player/ActivityRecord.h"
#include "client/screens/activity/ActivityPage.h"

namespace client {

class StepRow;

class CommonActivity : public ActivityPage {
 protected:
  explicit CommonActivity(ActivityRecord activity, std::string_view layout = "CommonActivity");

  void onCreate() override { InitUI(); }
  void onEnter() override;

  virtual void InitUI() = 0;
  // Once a second, also while the page is hidden.
  virtual void OnTimer();
  virtual Owned<StepRow> CreateItem(const ActivityItem& step);
  virtual bool CheckCondition(const ActivityItem& step) const;

  // The name, the period, the description and the countdown.
  void ShowHeading();
  void ShowSteps();
  bool IsReceived(const ActivityItem& step) const;
  // A row of that layout whose button claims the step.
  Owned<StepRow> MakeRow(std::string_view layout, const ActivityItem& step) const;
  // The index is that of the step in the record.
  StepRow& GetRow(int index) const;

  const ActivityRecord activity;

 private:
  void ShowCountdown();
  void AddProgressBar(Node& row, const ActivityItem& step) const;
  void Reopen(int stepId);
};

}  // namespace client
