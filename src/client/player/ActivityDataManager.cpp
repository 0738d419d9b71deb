/*
 * Holds the activity rows, the steps already claimed and the day's advert times. The rows start
 * with the built-in ones; GetActivityListRequest asks for the rest, OnActivityList appends the
 * server's rows, and OnOverList fills in the claims and advert times. Red points are worked out
 * anew on each CheckRP from these and from the player's data in g_User. A reward asked for with
 * GetActivityAwardRequest counts as claimed once OnAward sees it succeed. ClearValue returns to
 * the built-in rows, after which the list can be requested again.
 */
#include "client/player/ActivityDataManager.h"

#include <algorithm>

#include "client/app/App.h"
#include "client/app/Events.h"
#include "client/app/PlatformUtils.h"
#include "client/player/Replies.h"
#include "client/player/UserDataManager.h"
#include "engine/core/Log.h"
#include "protocol/pb/ActivityProto.pb.h"
#include "rules/tables/ActivityInfoManager.h"

namespace client {
namespace {

// Claim records under these activity ids stand for something else.
constexpr int kDailyAdvertRecord = 50000;
// OnOverList skips records under this id, so they add nothing to claimed_.
constexpr int kRatedTheGameRecord = 50001;

constexpr int kGiftIcon = 1;
constexpr int kNewsIcon = 2;

// Gives three rows, or two on iOS, where the gift code row is left out. They set no period, so
// IsRunning judges them by the default one of ActivityRecord.
std::vector<ActivityRecord> BuiltInEvents() {
  std::vector<ActivityRecord> rows{
      {.name = "公告", .icon = kNewsIcon, .type = qz::ActType::Notice}};
  if (pu->GetDevicePlatform() != DevicePlatform::IOS) {
    rows.push_back({.name = "礼包兑换", .icon = kGiftIcon, .type = qz::ActType::Redeem});
  }
  rows.push_back({.name = "邀请好友", .icon = kGiftIcon, .type = qz::ActType::Invite});
  return rows;
}

bool IsRunning(const ActivityRecord& row) { return row.period.Contains(g_User->GetServerTime()); }

int GetDiamondsSpent(const ActivityPeriod& period) {
  return g_User->GetUserLog(qz::ItemID::Diamond, period.from, period.to);
}

// The test for empty items must come before front(), which needs at least one. Only the first item
// decides whether the bag is still open.
bool IsOpenSoldierBag(const ActivityRecord& row) {
  return row.type == qz::ActType::SoldierBag && IsRunning(row) && !row.items.empty() &&
         row.items.front().result != ActivityItem::kClaimed;
}

}  // namespace

ActivityDataManager::ActivityDataManager()
    : GameControl(qz::GameControlType::Login), events_(BuiltInEvents()) {
  handlers_.Add<qz::RequestID::GetActivityList>(this, &ActivityDataManager::OnActivityList);
  handlers_.Add<qz::RequestID::GetActivityOverList>(this, &ActivityDataManager::OnOverList);
  handlers_.Add<qz::RequestID::GetActivityAward>(this, &ActivityDataManager::OnAward);
}

ActivityDataManager& ActivityDataManager::GetInstance() { return *App::Get().activities; }

void ActivityDataManager::GetActivityListRequest() {
  // The flag is set by the reply, not here, so a second call before the reply sends both requests
  // again; OnActivityList then ignores the extra list.
  if (hasServerList_) return;
  g_Net->Send<qz::RequestID::GetActivityList>();
  g_Net->Send<qz::RequestID::GetActivityOverList>();
}

std::vector<ActivityRecord> ActivityDataManager::GetActivityData(ActivityTab tab) const {
  // The sign-in tab has this one fixed row, which is not filtered by a period.
  if (tab == ActivityTab::SignIn) return {{.name = "月签到", .type = qz::ActType::MonthSignIn}};
  std::vector<ActivityRecord> running;
  std::ranges::copy_if(events_, std::back_inserter(running), IsRunning);
  return running;
}

// Positions count from 1 among the running rows of their own tab. Without a tab the two tabs are
// joined, events first: points on event rows 1 and 3 and on the sign-in row give 1, 3, 1.
std::vector<int> ActivityDataManager::CheckRP(std::optional<ActivityTab> tab) const {
  std::vector<int> positions;
  for (const ActivityTab walked : {ActivityTab::Events, ActivityTab::SignIn}) {
    if (tab && tab != walked) continue;
    int position = 0;
    for (const ActivityRecord& row : GetActivityData(walked)) {
      ++position;
      if (HasRedPoint(row)) positions.push_back(position);
    }
  }
  return positions;
}

bool ActivityDataManager::IsRewardReceived(int activityId, int stepId) const {
  return claimed_.contains({activityId, stepId});
}

bool ActivityDataManager::CheckCondition(const ActivityCondition& condition,
                                         const ActivityPeriod& period) {
  switch (condition.id) {
    case qz::ActConditionType::Rank:
      // The better of the two modes counts: 12 stars in single and 15 in double meet a value of
      // 14.
      return std::max(g_User->GetBattleData(qz::BattleKind::Single).max_star,
                      g_User->GetBattleData(qz::BattleKind::Double).max_star) >= condition.value;
    case qz::ActConditionType::Arena:
      return g_User->GetArenaData().max_win >= condition.value;
    case qz::ActConditionType::Consume:
      // The only condition that looks at the period: it counts diamonds spent between its two
      // ends.
      return GetDiamondsSpent(period) >= condition.value;
  }
  return false;
}

// The type field carries the activity's id and the id field the step's. OnAward reads both back
// from the sent request to know what was claimed.
void ActivityDataManager::GetActivityAwardRequest(int activityId, int stepId) {
  war::GetActivityAwardRequest request;
  request.set_type(activityId);
  request.set_id(stepId);
  g_Net->Send<qz::RequestID::GetActivityAward>(request);
}

// The pointer leads into events_, so it must not be kept across OnActivityList or ClearValue,
// which can move or destroy the rows.
const ActivityRecord* ActivityDataManager::GetOpenSoldierBag() const {
  const auto found = std::ranges::find_if(events_, IsOpenSoldierBag);
  return found == events_.end() ? nullptr : &*found;
}

void ActivityDataManager::MarkSoldierBagClaimed() {
  const auto bag = std::ranges::find_if(events_, IsOpenSoldierBag);
  if (bag == events_.end()) return;
  // The result closes the bag for IsOpenSoldierBag, while Claim enters the step in claimed_, which
  // HasRedPoint reads. Both are needed to keep the two in agreement.
  bag->items.front().result = ActivityItem::kClaimed;
  Claim(*bag, bag->items.front().id);
}

// Gives one total per period, in the order of the periods. ACTIVITY_INITED is dispatched before
// the caller has the totals.
std::vector<int> ActivityDataManager::FetchSpendingLogs(
    const std::vector<ActivityPeriod>& periods) {
  std::vector<int> spent;
  std::ranges::transform(periods, std::back_inserter(spent), GetDiamondsSpent);
  qz::dispatchEvent(qz::ACTIVITY_INITED{});
  return spent;
}

std::optional<qz::TimeStamp> ActivityDataManager::GetLastAdvertTime() const {
  if (advertTimes_.empty()) return std::nullopt;
  return *advertTimes_.rbegin();
}

void ActivityDataManager::ClearValue(qz::GameControlType /*level*/) {
  events_ = BuiltInEvents();
  // Lets GetActivityListRequest send again and OnActivityList accept the next list.
  hasServerList_ = false;
  claimed_.clear();
  advertTimes_.clear();
}

bool ActivityDataManager::HasRedPoint(const ActivityRecord& row) const {
  if (row.type == qz::ActType::NewSignIn) return g_User->CanSignIn(SignIn::SevenDay);
  if (row.type == qz::ActType::MonthSignIn) return g_User->CanSignIn(SignIn::Month);
  // Without the fund its steps cannot show a point, even where their conditions are met.
  if (row.type == qz::ActType::Fund && !HasFund()) return false;
  // One step that is unclaimed and has its condition met is enough; a row without items shows no
  // point.
  return std::ranges::any_of(row.items, [&](const ActivityItem& step) {
    return !IsRewardReceived(row.id, step.id) && CheckCondition(step.condition, row.period);
  });
}

// A step id that the row does not have changes nothing. The award is shown here except for a
// soldier bag.
void ActivityDataManager::Claim(const ActivityRecord& row, int stepId) {
  for (const ActivityItem& step : row.items) {
    if (step.id != stepId) continue;
    claimed_.emplace(row.id, step.id);
    if (row.type != qz::ActType::SoldierBag) Prompts::GetInstance().ShowItems(step.award);
    if (row.type == qz::ActType::OnlineTime) qz::dispatchEvent(qz::GET_ACTIVITY_AWARD{});
  }
}

void ActivityDataManager::RecordAdvert(qz::TimeStamp time) {
  // Times from an earlier day are dropped, so after a reply with only old records
  // GetLastAdvertTime still finds none.
  if (g_User->IsNewDaySince(time)) return;
  advertTimes_.insert(time);
  qz::dispatchEvent(qz::CLOSE_GIFT_PACK{});
}

void ActivityDataManager::OnActivityList(const war::GetActivityResponse& reply) {
  // Marks the list as received and tells whether one had come before. Appending a second list
  // would show each of the server's rows twice.
  if (std::exchange(hasServerList_, true)) {
    LogDebug("Ignored a second list of activities");
    return;
  }
  // Decided once, when the list arrives: the row stays in events_ until ClearValue, even if the
  // last day is signed meanwhile.
  if (g_User->GetSignInDay(SignIn::SevenDay) < qz::kSignInDays) {
    events_.push_back({.name = "七天签到", .icon = kNewsIcon, .type = qz::ActType::NewSignIn});
  }
  for (const war::ActivityProto& activity : reply.activityproto()) {
    events_.push_back(ActivityRecord::From(activity));
  }
}

void ActivityDataManager::OnOverList(const war::ActivityOverListResponse& reply) {
  // An empty reply sends no ACTIVITY_INITED, so listeners cannot count on that event after every
  // request.
  if (reply.over().empty()) return;
  for (const war::ActivityOverProto& record : reply.over()) {
    if (record.type() == kDailyAdvertRecord) {
      RecordAdvert(record.ctime());
    } else if (record.type() != kRatedTheGameRecord) {
      claimed_.emplace(record.type(), record.id());
    }
  }
  qz::dispatchEvent(qz::ACTIVITY_INITED{});
}

void ActivityDataManager::OnAward(const war::GetActivityAwardResponse& reply,
                                  const war::GetActivityAwardRequest* sent) {
  if (!CheckSuccess(reply.state())) return;
  // The reply itself is not asked which step it is for, so without the sent request there is
  // nothing to claim.
  if (!sent) {
    LogWarning("Ignored an activity reward that was not claimed");
    return;
  }
  for (const ActivityRecord& row : events_) {
    // A request with type 7 and id 2 claims step 2 of the row whose id is 7.
    if (row.id == sent->type()) Claim(row, sent->id());
  }
}

}  // namespace client
