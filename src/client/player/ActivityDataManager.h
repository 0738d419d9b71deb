// What the activity centre lists, which steps the player has claimed, and which can be claimed.
#pragma once

#include <optional>
#include <set>

#include "client/player/ActivityRecord.h"
#include "client/player/Subscriptions.h"

namespace client {

enum class ActivityTab { Events = 1, SignIn = 2 };

class ActivityDataManager final : public GameControl {
 public:
  // The growth fund as a commodity, and among the claim records once it is bought.
  static constexpr int kFundId = 9001;

  ActivityDataManager();
  static ActivityDataManager& GetInstance();

  // Asks for the activities and the claims, until they have arrived once.
  void GetActivityListRequest();
  // The rows of the tab that are running now.
  std::vector<ActivityRecord> GetActivityData(ActivityTab tab) const;
  // The positions, from 1, of the rows that have something to claim: of one tab, or of both.
  std::vector<int> CheckRP(std::optional<ActivityTab> tab = std::nullopt) const;

  bool IsRewardReceived(int activityId, int stepId) const;
  static bool CheckCondition(const ActivityCondition& condition, const ActivityPeriod& period);
  // A successful reply records the claim and shows the reward.
  void GetActivityAwardRequest(int activityId, int stepId);

  bool HasFund() const { return IsRewardReceived(kFundId, 0); }
  void MarkFundBought() { claimed_.emplace(kFundId, 0); }

  // The first running gift pack that is still unclaimed; null when there is none.
  const ActivityRecord* GetOpenSoldierBag() const;
  void MarkSoldierBagClaimed();
  // The diamonds spent in each period. Announces ACTIVITY_INITED.
  static std::vector<int> FetchSpendingLogs(const std::vector<ActivityPeriod>& periods);

  // The daily video adverts among the claim records.
  int GetAdvertsWatchedToday() const { return static_cast<int>(advertTimes_.size()); }
  std::optional<qz::TimeStamp> GetLastAdvertTime() const;

  void ClearValue(qz::GameControlType level) override;

 private:
  bool HasRedPoint(const ActivityRecord& row) const;
  void Claim(const ActivityRecord& row, int stepId);
  void RecordAdvert(qz::TimeStamp time);
  void OnActivityList(const war::GetActivityResponse& reply);
  void OnOverList(const war::ActivityOverListResponse& reply);
  void OnAward(const war::GetActivityAwardResponse& reply,
               const war::GetActivityAwardRequest* sent);

  std::vector<ActivityRecord> events_;
  bool hasServerList_ = false;
  std::set<std::pair<int, int>> claimed_;  // activity and step
  std::set<qz::TimeStamp> advertTimes_;
  Subscriptions handlers_;
};

}  // namespace client
