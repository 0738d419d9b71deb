/*
 * Runs a chain of timed rewards in which only the first unreceived step counts down. CheckTime
 * picks that step into current_, and OnTimer rewrites its wait each second and opens its button
 * when the wait is over. A GET_ACTIVITY_AWARD event restarts the clock and picks again; current_
 * is empty when no step is left.
 */
#include "client/screens/activity/timed/OnlineActivity.h"

#include <algorithm>

#include "client/player/UserDataManager.h"
#include "client/screens/activity/timed/StepRow.h"
#include "client/ui/Toolkit.h"
#include "client/ui/widgets/TapIcons.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr int kRowsInView = 3;

std::string DescribeWait(qz::TimeStamp seconds) {
  return qz::GetStrForTime(static_cast<double>(seconds)) + "后可领取";
}

}  // namespace

void OnlineActivity::InitUI() {
  ShowHeading();
  ShowSteps();
  CheckTime();
}

void OnlineActivity::onEnter() {
  CommonActivity::onEnter();
  AddCustomEvent<qz::GET_ACTIVITY_AWARD>([this] {
    // GetWait measures from this time, so it must be updated before CheckTime.
    g_User->UpdateOnlineAwardTime();
    CheckTime();
  });
}

void OnlineActivity::OnTimer() {
  CommonActivity::OnTimer();
  if (current_) ShowWait();
}

Owned<StepRow> OnlineActivity::CreateItem(const ActivityItem& step) {
  Owned<StepRow> row = MakeRow("OnlineActivityStep", step);
  // No row is claimable when built; ShowWait opens the current one.
  row->SetClaimable(false);
  if (!IsReceived(step)) row->Find<Label>("Text_wait").SetText(DescribeWait(step.condition.value));
  if (step.award.empty()) return row;

  const qz::ItemAmount& award = step.award.front();
  if (const qz::ItemInfo* item = qz::Tables().items.GetItemInfo(award.itemId)) {
    qz::AddRelaPos(row->Find("Panel_icon"), Make<TouchIcon>(item->id, true));
    row->Find<Label>("Text_award").SetText(fmt::format("{}x{}", item->name, award.num));
  }
  return row;
}

void OnlineActivity::CheckTime() {
  const auto open = std::ranges::find_if_not(
      activity.items, [this](const ActivityItem& step) { return IsReceived(step); });
  // Cleared first, so that when nothing is left OnTimer has no row to update.
  current_.reset();
  if (open == activity.items.end()) return;

  current_ = static_cast<int>(open - activity.items.begin());
  if (*current_ >= kRowsInView) Find<ListView>("List_steps").ScrollToItem(*current_);
  if (GetWait() > 0) qz::CreateUIEffect(GetRow(*current_), qz::UIEffect("EFT_haoyouzhiyuan_01"));
  ShowWait();
}

// Needs current_ to be set. With the last claim at 1,000, a condition of 300 and the server at
// 1,240 it gives 60; zero or less means the step is due.
qz::TimeStamp OnlineActivity::GetWait() const {
  return g_User->GetOnlineAwardTime() + activity.items[*current_].condition.value -
         g_User->GetServerTime();
}

void OnlineActivity::ShowWait() {
  const qz::TimeStamp wait = GetWait();
  StepRow& row = GetRow(*current_);
  row.Find<Label>("Text_wait").SetText(wait > 0 ? DescribeWait(wait) : "");
  row.SetClaimable(wait <= 0);
}

}  // namespace client
