/*
 * Orders the achievements for display and builds a row widget for one, from the rule table and the
 * player's records. Records are read through RecordOf, so an achievement without one still gets a
 * usable value. A row's bar and its text both come from ProgressOf, so they agree. A row keeps the
 * state it was built with and has to be built again to show a later one.
 */
#include "client/screens/collection/profile/AchievementRows.h"

#include <algorithm>

#include "client/net/NetManager.h"
#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "client/ui/widgets/ClaimedRows.h"
#include "protocol/pb/AchievementProto.pb.h"
#include "rules/GameTables.h"

namespace client {
namespace {

using qz::AchieveState;

// The progress of this kind of goal is the id of the last training battle won.
constexpr int kTrainingKind = 11;
// The one training achievement that counts several battles: those after this one.
constexpr int kTrainingSeries = 145;
// Taken off both the battle's id and the target, so battle 104 counts as the first of the series.
constexpr int kBattleBeforeSeries = 103;
constexpr double kFullBar = 100;

struct Progress {
  int reached = 0;
  int needed = 1;
};

AchievementData RecordOf(int id) {
  const AchievementData* record = g_User->GetAchievements(id);
  return record ? *record : AchievementData{id};
}

// Turns the stored number into what the player sees. Other kinds pass num and target through,
// while a single training battle becomes a yes or no out of 1.
Progress ProgressOf(const qz::AchievementInfo& achievement, int num) {
  const auto [kind, target] = achievement.get_type;
  if (kind != kTrainingKind) return {num, target};
  if (achievement.id != kTrainingSeries) return {num == target ? 1 : 0, 1};
  // With num 105 and a target of 113 this gives 2 of 10. Before the series, say at num 50, the
  // maximum keeps it at 0 instead of -53.
  return {std::max(0, num - kBattleBeforeSeries), target - kBattleBeforeSeries};
}

void ShowRewards(ListView& list, const std::vector<qz::ItemAmount>& award) {
  for (const qz::ItemAmount& item : award) {
    auto& reward = list.PushItem(LoadLayout("AchievementReward"));
    reward.Find<Sprite>("Image_item").SetPicture(qz::GetItemIcon(item.itemId));
    reward.Find<Label>("Text_count").SetNumber(item.num);
  }
}

void SendAchievementAwardRequest(int id, int index) {
  war::GetAchievementAwardRequest request;
  request.set_aid(id);
  g_Net->Send<qz::RequestID::RewardAchievement>(request, {.taskId = id, .index = index});
}

}  // namespace

std::vector<const qz::AchievementInfo*> ListAchievements() {
  std::vector<const qz::AchievementInfo*> listed;
  // One pass over the table for each state puts the groups in this order; within a group the rows
  // keep the order of the table.
  for (const auto group :
       {AchieveState::Completed, AchieveState::Incomplete, AchieveState::Received}) {
    for (const auto& [id, row] : qz::Tables().achievements.GetInfos()) {
      const bool isDue =
          row.prepose == 0 || RecordOf(row.prepose).receive == AchieveState::Received;
      if (RecordOf(id).receive == group && (isDue || group == AchieveState::Received)) {
        // This is the address of the table's own row, which is why the loop must bind by
        // reference.
        listed.push_back(&row);
      }
    }
  }
  return listed;
}

std::string DescribeProgress(const qz::AchievementInfo& achievement, int num) {
  const auto [reached, needed] = ProgressOf(achievement, num);
  return fmt::format("{}/{}", reached, needed);
}

Owned<Widget> CreateAchievementListItem(const qz::AchievementInfo& achievement, int index) {
  const AchievementData record = RecordOf(achievement.id);
  const auto [reached, needed] = ProgressOf(achievement, record.num);
  auto row = LoadLayout("RoleDetailsDlg_2");
  row->SetTag(achievement.id).SetName(fmt::format("Achievement_{}", achievement.id));
  row->Find<Sprite>("Image_icon").SetPicture(qz::Png(achievement.image));
  row->Find<Label>("Text_name").SetText(achievement.name);
  row->Find<Label>("Text_details").SetText(achievement.descrip);
  row->Find<Label>("Text_num").SetText(DescribeProgress(achievement, record.num));
  // 12 of 50 fills 24 percent. kFullBar is a double, so fractions survive, and the maximum
  // prevents a division by a needed of 0.
  row->Find<ProgressBar>("LoadingBar").SetPercent(kFullBar * reached / std::max(1, needed));
  ShowRewards(row->Find<ListView>("List_rewards"), achievement.award);

  const bool taken = record.receive == AchieveState::Received;
  const bool ready = record.receive == AchieveState::Completed;
  auto& button = row->Find<Button>("Button");
  button.SetDimmed(!ready).SetVisible(!taken);
  row->Find("Image_taken").SetVisible(taken);
  // Only a ready row gets a touch handler; an unfinished one keeps a dimmed button that sends
  // nothing.
  if (ready) {
    LightUpRow(row->Find("Image_bg"));
    qz::BtnAddTouch(
        button, [id = achievement.id, index] { SendAchievementAwardRequest(id, index); },
        qz::ButtonEffectType::Short);
  }
  return row;
}

}  // namespace client
