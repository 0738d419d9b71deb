/*
 * Draws a server activity as a heading with a countdown and a list of step rows, and keeps the
 * rows in line with the claims made from them. Creation calls the subclass's InitUI, which picks
 * the parts to show; ShowSteps builds the rows through the virtual CreateItem. A tap sends the
 * claim through ActivityDataManager, and a refusal or a rejoin reopens the row. The rows stand in
 * the order of activity.items, and GetRow and Reopen find them by that index.
 */
#include "client/screens/activity/timed/CommonActivity.h"

#include <algorithm>

#include "client/player/ActivityDataManager.h"
#include "client/player/UserDataManager.h"
#include "client/screens/activity/Sentence.h"
#include "client/screens/activity/timed/StepRow.h"
#include "client/ui/Toolkit.h"
#include "client/ui/toolkit/Countdown.h"
#include "client/ui/widgets/AwardRow.h"
#include "protocol/pb/ActivityProto.pb.h"
#include "rules/GameTables.h"

namespace client {
namespace {

using qz::ActConditionType;

constexpr qz::TimeStamp kLongestCountdown = 99'999'999;
constexpr double kFullFill = 0.7;  // the fill's horizontal scale when the goal is reached

std::string DescribeTime(qz::TimeStamp time) {
  const qz::Date date = qz::TimeToServerDate(time);
  return fmt::format("{}/{:02}/{:02} {:02}:{:02}:{:02}", date.year, date.month, date.day, date.hour,
                     date.minute, date.second);
}

// 93,784 seconds, for instance, split into 1 day and a remainder of 7,384 seconds, which is worded
// as hours.
std::string GetTimeDownStr(qz::TimeStamp seconds) {
  return qz::w("a00198", seconds / qz::kSecondsPerDay) + " " +
         qz::GetStrForHours(seconds % qz::kSecondsPerDay);
}

// The value goes where it has a "#".
std::string GetConditionText(ActConditionType type) {
  switch (type) {
    case ActConditionType::Arena:
      return qz::w("a00151");
    case ActConditionType::Rank:
      return qz::w("a00152");
    case ActConditionType::Consume:
      return "活动期间累计消费#钻，可领取奖励";
  }
  return "";
}

// A rank is shown by name; when the table has no row for it, and for the other conditions, the
// plain number is shown.
std::string GetConditionValue(const ActivityCondition& condition) {
  if (condition.id == ActConditionType::Rank) {
    if (const auto* rank = qz::Tables().commanders.GetRankInfoByStar(condition.value).rank) {
      return rank->name;
    }
  }
  return std::to_string(condition.value);
}

}  // namespace

CommonActivity::CommonActivity(ActivityRecord record, std::string_view layout)
    : ActivityPage(layout), activity(std::move(record)) {}

void CommonActivity::onEnter() {
  Hold(qz::scheduleGlobal([this] { OnTimer(); }, 1));
  // The activities' data shows the reward, or the reason for a refusal.
  Hold(g_Net->Register<qz::RequestID::GetActivityAward>(
      [this](const war::GetActivityAwardResponse& reply, const war::GetActivityAwardRequest* sent) {
        // The request that was sent names the activity and the step, so a refusal reaches the
        // right row and claims for other activities are passed over.
        if (sent && sent->type() == activity.id && !qz::IsSuccess(reply.state()))
          Reopen(sent->id());
      }));
  // A claim may have gone down with the link.
  AddCustomEvent<qz::JOIN_GAME>([this] {
    for (const ActivityItem& step : activity.items) {
      if (!IsReceived(step)) Reopen(step.id);
    }
  });
}

void CommonActivity::OnTimer() { ShowCountdown(); }

void CommonActivity::ShowHeading() {
  Find<Label>("Text_name").SetText(activity.name);
  Find<Label>("Text_desc").SetText(activity.desc);
  const ActivityPeriod& period = activity.period;
  Find("Panel_period").SetVisible(period.IsLimited());
  if (period.IsLimited()) {
    Find<Label>("Text_time").SetText(DescribeTime(period.from) + " - " + DescribeTime(period.to));
  }
  ShowCountdown();
}

void CommonActivity::ShowCountdown() {
  if (!activity.period.IsLimited()) return;
  // Past the end the difference is negative and is held at 0, while a far end is capped at
  // 99,999,999 seconds, a little over 1,157 days.
  const qz::TimeStamp left = activity.period.to - g_User->GetServerTime();
  Find<Label>("Text_title")
      .SetText(GetTimeDownStr(std::clamp<qz::TimeStamp>(left, 0, kLongestCountdown)));
}

void CommonActivity::ShowSteps() {
  auto& list = Find<ListView>("List_steps");
  list.RemoveAllItems();
  for (const ActivityItem& step : activity.items) list.PushItem(CreateItem(step));
}

Owned<StepRow> CommonActivity::CreateItem(const ActivityItem& step) {
  Owned<StepRow> row = MakeRow("ActivityStep", step);
  row->SetClaimable(CheckCondition(step));
  ShowAwards(row->Find("Panel_awards"), step.award, AwardTap::OpensDetails);
  AddSentence(row->Find<RichText>("Text_condition"), GetConditionText(step.condition.id),
              GetConditionValue(step.condition), qz::GREEN, qz::WHITE);
  if (step.condition.id == ActConditionType::Consume) AddProgressBar(*row, step);
  return row;
}

void CommonActivity::AddProgressBar(Node& row, const ActivityItem& step) const {
  const int spent =
      g_User->GetUserLog(qz::ItemID::Diamond, activity.period.from, activity.period.to);
  const int goal = step.condition.value;
  row.Find("Image_progress").SetVisible(true);
  // Spending 150 of 600 gives 0.25 and a fill scale of 0.25 * 0.7 = 0.175. Overspending stops at
  // full while the label keeps the real sum, and a goal of 0 counts as reached, which also avoids
  // dividing by it.
  const double reached = goal > 0 ? std::clamp(static_cast<double>(spent) / goal, 0.0, 1.0) : 1;
  row.Find("Image_fill").SetScaleX(reached * kFullFill);
  row.Find<Label>("Text_progress").SetText(fmt::format("{}/{}", spent, goal));
}

bool CommonActivity::CheckCondition(const ActivityItem& step) const {
  return ActivityDataManager::CheckCondition(step.condition, activity.period);
}

bool CommonActivity::IsReceived(const ActivityItem& step) const {
  // The record is const from the page's construction, so a claim made since then is known only
  // through the manager.
  return step.result == ActivityItem::kClaimed ||
         ActivityDataManager::GetInstance().IsRewardReceived(activity.id, step.id);
}

Owned<StepRow> CommonActivity::MakeRow(std::string_view layout, const ActivityItem& step) const {
  // The ids are copied, so the callback doesn't depend on the step or the page.
  return Make<StepRow>(layout, IsReceived(step), [activityId = activity.id, stepId = step.id] {
    ActivityDataManager::GetInstance().GetActivityAwardRequest(activityId, stepId);
  });
}

// The index must be that of a row ShowSteps has built, and the list must hold nothing but StepRows
// for the cast to hold.
StepRow& CommonActivity::GetRow(int index) const {
  return static_cast<StepRow&>(*Find<ListView>("List_steps").GetItem(index));
}

void CommonActivity::Reopen(int stepId) {
  const auto step = std::ranges::find(activity.items, stepId, &ActivityItem::id);
  if (step != activity.items.end())
    GetRow(static_cast<int>(step - activity.items.begin())).Reopen();
}

}  // namespace client
