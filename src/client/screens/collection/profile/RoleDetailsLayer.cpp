/*
 * Runs the profile screen in one of two modes that the constructor fixes through other_. onCreate
 * prepares the shared list and then the tabs, whose selection makes UpdataSV empty the list and
 * refill it for the chosen tab. onEnter registers the network handlers and asks for the data:
 * battle logs for the own player, or the whole profile of somebody else, which arrives as an event
 * and fills the list directly.
 */
#include "client/screens/collection/profile/RoleDetailsLayer.h"

#include "client/app/PlatformUtils.h"
#include "client/net/NetManager.h"
#include "client/player/CheckUtils.h"
#include "client/player/UserDataManager.h"
#include "client/screens/collection/profile/AchievementRows.h"
#include "client/screens/collection/profile/HistoryRow.h"
#include "client/screens/collection/profile/ProfilePage.h"
#include "client/ui/Toolkit.h"
#include "client/ui/toolkit/Share.h"
#include "client/ui/widgets/ClaimedRows.h"
#include "client/ui/widgets/SideTabs.h"
#include "protocol/pb/AchievementProto.pb.h"
#include "protocol/pb/RankProto.pb.h"
#include "rules/GameTables.h"

namespace client {
namespace {

using qz::RequestID;

constexpr Vec2 kTabRedPoint{0.77, 0.82};
constexpr SideTabs::TitlePlaces kTabTitles{.resting = 85, .selected = 105};
constexpr int kOwnLogs = 1;
constexpr double kStampSeconds = 0.5;
// The panel stays hidden and the UI disabled for this long after a share has started.
constexpr double kShareSeconds = 3;
constexpr double kWholeList = 100;

}  // namespace

RoleDetailsLayer::RoleDetailsLayer(const screen::RoleDetails& request)
    : BaseDlg(request.kId, Backdrop::Picture) {
  // A request without a player, or with the player's own id, leaves other_ empty and so opens the
  // own profile.
  if (request.player && request.player->id != g_User->GetUserData().id) other_ = request.player;
}

void RoleDetailsLayer::onCreate() {
  LoadUI("RoleDetailsLayer", qz::UIPosHorizontal::Center, qz::UIPosVertical::Center, TopBar::Yes);
  list_ = &Find<ListView>("List_page");
  list_->OnItemTap([this](int index) {
    // OnRecordListClicked casts each item to HistoryRow, which holds only while the history tab
    // fills the list.
    if (GetTab() == Tab::History) OnRecordListClicked(index);
  });
  claimed_ = &Add<ClaimedRows>(kStampSeconds, [this] {
    // The player may have changed tabs in the meantime, and another tab's list must not be rebuilt
    // for this.
    if (GetTab() == Tab::Achievements) UpdataSV();
  });
  CreateTabs();
  CreateMapSkinTab();
  InitShareUI();
}

void RoleDetailsLayer::onEnter() {
  BaseDlg::onEnter();
  if (other_) return RequestOtherProfile();
  RequestHistory();
  Hold(g_Net->Register<RequestID::RewardAchievement>(
      [this](const war::GetAchievementAwardResponse& reply, const RewardCall* call) {
        // The achievement is found through the call that the reply answers, as the reply is read
        // for its state only. Without a call, a table row or a success state nothing is marked as
        // claimed.
        const auto* claimed = call ? qz::Tables().achievements.GetInfo(call->taskId) : nullptr;
        if (claimed && qz::IsSuccess(reply.state())) OnAchievementClaimed(*claimed);
      }));
}

void RoleDetailsLayer::close() {
  BaseDlg::close();
  claimed_->ShowRewardsNow();
}

// The UI is disabled in g_MC, not in this layer, so leaving in the middle of a share has to enable
// it again here.
void RoleDetailsLayer::onExit() {
  EndSharing();
  BaseDlg::onExit();
}

void RoleDetailsLayer::CreateTabs() {
  std::vector titles{qz::w("a00155")};
  // The titles follow the order of the Tab values. Another player's screen has just the first, so
  // its history and achievements cannot be selected.
  if (!other_) titles.insert(titles.end(), {qz::w("a00156"), qz::w("a00157")});
  const auto onSelect = [this](int tab) {
    qz::ShowRP(tabs_->GetTab(tab), false);  // seen
    UpdataSV();
  };
  tabs_ = &Find("Node_tabs").Add<SideTabs>(titles, onSelect, kTabTitles);
  if (!other_) {
    qz::ShowRP(tabs_->GetTab(qz::ToInt(Tab::Achievements)), qz::CheckUpAchieveHighlight(),
               kTabRedPoint);
  }
  // onSelect reads tabs_, so the first selection has to wait until the assignment above is done.
  tabs_->Select(qz::ToInt(Tab::Profile));
}

// It looks like a tab, but opens a screen of its own.
void RoleDetailsLayer::CreateMapSkinTab() {
  auto& entry = Find<Widget>("Button_skins");
  qz::AddRelaPos(entry, Make<SkeletonUnit>(qz::UIEffect("UI_tujiananniu_01")), -1)
      .PlayAni("animation_04", false);
  entry.Find<Label>("Text_title").SetText(qz::w("a00230"));
  qz::BtnAddTouch(entry, [] { g_MC->OpenModule(screen::MapSkinLayer{}); });
}

void RoleDetailsLayer::InitShareUI() {
  Find("Panel_share").SetVisible(!other_);
  qz::BtnAddTouch(Find<Button>("Button_share1"), [this] { OnShareBtnClicked(qz::ShareType::FB); });
  qz::BtnAddTouch(Find<Button>("Button_share2"),
                  [this] { OnShareBtnClicked(qz::ShareType::Wechat); });
}

// One generic handler serves both reply types and merges them into history_. The handlers are
// registered before the requests go out, so that no reply can come in unheard.
void RoleDetailsLayer::RequestHistory() {
  const auto take = [this](const auto& reply) { history_.Take(reply, g_User->GetUserData().id); };
  Hold(g_Net->Register<RequestID::SelLogs>(take));
  Hold(g_Net->Register<RequestID::SelDoubleLogs>(take));
  g_Net->Send<RequestID::SelLogs>();
  war::SelDoubleLogsRequest request;
  request.set_type(kOwnLogs);
  g_Net->Send<RequestID::SelDoubleLogs>(request);
}

void RoleDetailsLayer::RequestOtherProfile() {
  AddCustomEvent<qz::OTHER_BATTLE_UPDATE>([this](const qz::OTHER_BATTLE_UPDATE& event) {
    // The event may carry the answer to a request for some other player.
    if (event.playerId != other_->id) return;
    list_->RemoveAllItems();
    list_->PushItem(CreatePersonageDetails(*other_, Career::From(event.reply)));
  });
  g_User->RequestBattleData(other_->id);
}

RoleDetailsLayer::Tab RoleDetailsLayer::GetTab() const { return Tab{tabs_->GetSelected()}; }

void RoleDetailsLayer::UpdataSV() {
  const bool isHistory = GetTab() == Tab::History;
  Node& header = Find("Image_header").SetVisible(isHistory);
  const Size room = list_->GetParent()->GetSize();
  list_->RemoveAllItems();
  // The header takes its height from the list: in a parent 600 high with a header of 80, the
  // history gets 520 and the other tabs the full 600.
  list_->SetSize({room.width, room.height - (isHistory ? header.GetHeight() : 0)});
  list_->ScrollToStart();
  if (isHistory) {
    CreateHistoricalRecord();
  } else if (GetTab() == Tab::Achievements) {
    CreateAchievementList();
  } else if (!other_) {
    list_->PushItem(CreateOwnPersonageDetails());
  }
  Find("Panel_empty").SetVisible(isHistory && list_->GetItemCount() == 0);
}

void RoleDetailsLayer::CreateHistoricalRecord() {
  for (PastBattle& battle : history_.GetNewest()) list_->AddItem<HistoryRow>(std::move(battle));
}

void RoleDetailsLayer::OnRecordListClicked(int index) {
  // Opens the tapped row and closes the others; a tap on the open row closes it too. place++
  // stands left of the && so that it counts on for every row.
  for (int place = 0; Node * item : list_->GetItems()) {
    auto& row = static_cast<HistoryRow&>(*item);
    row.SetOpen(place++ == index && !row.IsOpen());
  }
  // The index becomes a share of the list: row 3 of 12 scrolls to 100 * 3 / 12 = 25 percent. The
  // tap proves there is at least one item, so the count is not zero.
  list_->ScrollToPercent(kWholeList * index / list_->GetItemCount());
  list_->Reveal(*list_->GetItem(index));
}

void RoleDetailsLayer::CreateAchievementList() {
  for (const qz::AchievementInfo* achievement : ListAchievements()) {
    list_->PushItem(CreateAchievementListItem(*achievement, list_->GetItemCount()));
  }
}

void RoleDetailsLayer::OnAchievementClaimed(const qz::AchievementInfo& achievement) {
  g_User->MarkAchievementReceived(achievement.id);
  claimed_->SeeOff(list_->GetContent().GetChildByTag(achievement.id), achievement.award);
}

void RoleDetailsLayer::OnShareBtnClicked(qz::ShareType type) {
  // Hidden before the screenshot, so that the share buttons do not appear in the picture.
  Node& panel = Find("Panel_share").SetVisible(false);
  const auto picture = qz::ScreenShoot(qz::RoomType::Single);
  if (!picture) return;
  sharing_ = true;
  g_MC->SetEnableUI(false);
  pu->Share(type, picture->string());
  After(kShareSeconds, [this, &panel] {
    EndSharing();
    panel.SetVisible(true);
  });
}

void RoleDetailsLayer::EndSharing() {
  // Both the timer and onExit come here. Clearing the flag while reading it lets only the first
  // call after a share enable the UI.
  if (std::exchange(sharing_, false)) g_MC->SetEnableUI(true);
}

}  // namespace client
