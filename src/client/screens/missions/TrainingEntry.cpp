/*
 * Works out where an entry stands from the player's guide progress and achievement record, and
 * answers a tap with an alert, a claim, a battle or the mirror trials. The state is computed
 * afresh on each call, so the entry itself holds nothing that can go stale. A claim becomes
 * visible once OnAchievementClaimed has marked the record as received.
 */
#include "client/screens/missions/TrainingEntry.h"

#include "client/net/NetManager.h"
#include "client/player/UserDataManager.h"
#include "client/screens/missions/OfflineBattle.h"
#include "client/ui/Toolkit.h"
#include "client/ui/widgets/AwardRow.h"
#include "protocol/pb/AchievementProto.pb.h"
#include "rules/GameTables.h"

namespace client {
namespace {

qz::AchieveState StateOf(int achievementId) {
  const AchievementData* record = g_User->GetAchievements(achievementId);
  // An achievement without a record counts as incomplete.
  return record ? record->receive : qz::AchieveState::Incomplete;
}

void Claim(int achievementId) {
  war::GetAchievementAwardRequest request;
  request.set_aid(achievementId);
  // The id goes along as a RewardCall because the reply handler takes it from there.
  g_Net->Send<qz::RequestID::RewardAchievement>(request, RewardCall{.taskId = achievementId});
}

void AddStamp(Node& holder, double delay) {
  Node& stamp = qz::AddRelaPos(holder, Make<Sprite>(qz::WordPicture("yiwancheng.png")));
  stamp.SetName("Image_stamp").SetOpacity(0).SetScale(2);
  stamp.Run(Sequence(Delay(delay), FadeIn(0.3), ScaleTo(0.3, 1.5)));
}

}  // namespace

TrainingEntry::State TrainingEntry::GetState() const {
  const int progress = qz::AchievementInfoManager::GetGuideStatus(UserDataManager::GetInstance());
  // Missing progress outranks the achievement: with 3 needed and 2 reached, even a completed one
  // is Forbidden.
  if (progress < progressNeeded) return State::Forbidden;
  const qz::AchieveState state = StateOf(achievementId);
  if (state == qz::AchieveState::Received) return State::Received;
  return state == qz::AchieveState::Completed ? State::Complete : State::Incomplete;
}

void TrainingEntry::OnTapped() const {
  const State state = GetState();
  if (state == State::Forbidden) {
    qz::alert(qz::w("a00120"));
  } else if (state == State::Complete) {
    Claim(achievementId);
  } else if (battleId) {
    // Incomplete and Received both come here, so an entry can be played again after its reward is
    // taken.
    StartOfflineBattle({.roomType = qz::RoomType::Guide, .missionId = *battleId});
  } else {
    g_MC->OpenModule(screen::MirrorDlg{});
  }
}

void TrainingEntry::ShowAward(Node& holder, double stampDelay) const {
  // The holder may be filled repeatedly; without this, stamps would pile up.
  if (Node* stamp = holder.GetChildByName("Image_stamp")) stamp->RemoveFromParent();
  const bool received = StateOf(achievementId) == qz::AchieveState::Received;
  const qz::AchievementInfo* info = qz::Tables().achievements.GetInfo(achievementId);
  ShowAwards(holder, info && !received ? info->award : std::vector<qz::ItemAmount>{});
  if (received) AddStamp(holder, stampDelay);
}

Token OnAchievementClaimed(std::function<void(int)> handler) {
  return g_Net->Register<qz::RequestID::RewardAchievement>(
      [handler = std::move(handler)](const war::GetAchievementAwardResponse& reply,
                                     const RewardCall* call) {
        if (!call || !qz::IsSuccess(reply.state())) return;
        // Marked before the handler runs, so a handler that calls GetState or ShowAward already
        // sees Received.
        g_User->MarkAchievementReceived(call->taskId);
        handler(call->taskId);
      });
}

}  // namespace client
