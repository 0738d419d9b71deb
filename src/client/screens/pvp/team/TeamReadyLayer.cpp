/*
 * Runs the two-seat room of a team. onCreate draws the seats from room_: the leader sees himself
 * and the friends to invite, the member sees the leader and himself. From onEnter on, server
 * replies drive the changes: a join or a departure updates isFull_ and members_, then the seats
 * and the friend list. Status changes only set friendsChanged_, which a timer turns into a redraw.
 * While connected, leaving goes through the server, whose answer closes the room.
 */
#include "client/screens/pvp/team/TeamReadyLayer.h"

#include <algorithm>

#include "client/player/Replies.h"
#include "client/player/UserDataManager.h"
#include "client/screens/pvp/Modes.h"
#include "client/screens/pvp/match/QueueLayer.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/OwnedPopUps.h"
#include "client/ui/popups/RuleInfoDlg.h"
#include "protocol/pb/FriendProto.pb.h"

namespace client {
namespace {

using qz::RequestID;

constexpr int kLeaderSlot = 1;
// Also the number of seats: OnJoinTeam calls the room full at this many players and fills no slot
// beyond it.
constexpr int kMemberSlot = 2;
constexpr double kFriendRefreshSeconds = 5;
constexpr double kInviteGuardSeconds = 5;
constexpr double kStatusSize = 17;

constexpr const char* kRulesTitle = "2V2合作模式";
constexpr const char* kRules =
    "①：你和你的队友共同防守国王，但是你只能在自己的造兵区域造兵\n"
    "②：你和你的队友共享光环加成，但是同名英雄光环仅有最高等级的会生效\n"
    "③：你将获得你队友杀死的怪物50%的金钱\n"
    "④：我方国王杀死怪物所得的金钱将会平分给你和你的队友\n"
    "⑤：你和队友可共同升级国王，国王可升级的次数上限为单人模式的两倍\n"
    "⑥：怪物会变得比平时更加强大\n";

// Replies name players by number, while rows and invitations go by the string fid. Null means that
// the player is not among the user's friends.
const FriendData* FindFriendByNumber(int id) {
  const std::vector<FriendData>& friends = g_User->GetFriendData(qz::FriendType::Mine);
  const auto found = std::ranges::find(friends, id, &FriendData::id);
  return found == friends.end() ? nullptr : &*found;
}

}  // namespace

void TeamReadyLayer::onCreate() {
  LoadUI("TeamReadyLayer", qz::UIPosHorizontal::Center, qz::UIPosVertical::Center, TopBar::Yes);
  qz::BtnAddTouch(Find<Button>("Button_battle"),
                  [] { g_MC->OpenModule(screen::BattleTeamReady{.isMaster = true}); });
  qz::BtnAddTouch(Find<Button>("Button_Explain"), [this] {
    PopUpFor(*this, Make<RuleInfoDlg>(RuleInfoData{kRulesTitle, kRules}));
  });

  if (room_.isMaster) {
    ShowSelf(kLeaderSlot);
    ClearSlot(kMemberSlot);
    ShowFriendList();
    Find("Button_battle").SetVisible(true);
  } else {
    ShowFriend(kLeaderSlot, g_User->GetFriendForId(room_.friendId));
    ShowSelf(kMemberSlot);
    Find<Label>("Text_tip").SetText(qz::w("pvp_leader_starts"));
    if (room_.friendId.empty()) qz::alert("房间信息异常", true);
  }
}

void TeamReadyLayer::onEnter() {
  BaseDlg::onEnter();
  Hold(g_Net->Register<RequestID::JoinTeam>(std::bind_front(&TeamReadyLayer::OnJoinTeam, this)));
  Hold(g_Net->Register<RequestID::QuitTeam>(std::bind_front(&TeamReadyLayer::OnQuitTeam, this)));
  Hold(g_Net->Register<RequestID::StartMatch>(
      [this](const war::StartMatchResponse& reply) { OnStartMatch(reply.state()); }));
  AddCustomEvent<qz::LOST_CONNECT>([this] {
    qz::alert(qz::w("a00253"), true);
    close();
  });
  // Updates may come in bursts, so they only set a flag, and the timer below turns them into one
  // redraw every five seconds at most.
  AddCustomEvent<qz::UPDATE_FRIEND_STATUS>([this] { friendsChanged_ = true; });
  // The friends' statuses as the server has them now, not as last told.
  Hold(g_Net->Register<RequestID::GetFriends>([this] { friendsChanged_ = true; }));
  g_Net->Send<RequestID::GetFriends>();
  Every(kFriendRefreshSeconds, [this] {
    if (std::exchange(friendsChanged_, false) && room_.isMaster) ShowFriendList();
  });
}

void TeamReadyLayer::setCloseBtn(Widget& button) {
  qz::BtnAddTouch(button, [this] { OnReturnPressed(); });
}

// The room closes when the server answers; without a link, there is no team left to quit.
void TeamReadyLayer::OnReturnPressed() {
  if (!g_Net->IsConnected()) return close();
  if (room_.isMaster && room_.team_id == 0)
    return qz::alert("获取队伍信息失败，无法退出房间", true);
  g_Net->Send<RequestID::QuitTeam>();
}

Node& TeamReadyLayer::ClearSlot(int slot) {
  Node& place = Find(fmt::format("Node_{}", slot));
  place.Find("Image_empty").SetVisible(true);
  // Cleared first, since ShowPlayer adds a portrait and a rank icon each time and the old ones
  // would pile up.
  place.Find("Node_head").RemoveAllChildren();
  place.Find("Node_rank").RemoveAllChildren();
  place.Find<Label>("Text_name").SetText("邀请好友进行对战");
  return place;
}

void TeamReadyLayer::ShowSelf(int slot) {
  const BattleData record = g_User->GetBattleData(qz::BattleKind::Double);
  ShowPlayer(ClearSlot(slot),
             {g_User->GetNickname(), g_User->GetPortrait(), record.star, record.rank});
}

void TeamReadyLayer::ShowFriend(int slot, const FriendData* entry) {
  Node& place = ClearSlot(slot);
  // With no entry, the seat stays as ClearSlot left it, empty and with the invitation text.
  if (entry) ShowPlayer(place, {entry->uname, entry->image_id, entry->dstar, entry->drank});
}

// Each seat shows its player's standing in the team battles, whoever looks at the room.
void TeamReadyLayer::ShowPlayer(Node& place, const Seated& player) {
  place.Find("Image_empty").SetVisible(false);
  place.Find("Node_head").AddChild(qz::CreatePortrait(player.portrait, player.star));
  place.Find<Label>("Text_name").SetText(player.name);
  place.Find("Node_rank")
      .AddChild(CreateCentredRankIcon(player.star, player.rank, qz::BattleKind::Double));
}

// Each friend keeps his row where it was first drawn, and a friend who comes is added last, so that
// a list drawn again moves no row under the finger.
void TeamReadyLayer::ShowFriendList() {
  auto& list = Find<ListView>("List_friends");
  std::vector<const FriendData*> listed;
  for (const FriendData& entry : g_User->GetFriendData(qz::FriendType::Mine)) {
    if (entry.status != qz::FriendStatus::OffLine && !std::ranges::count(members_, entry.id)) {
      listed.push_back(&entry);
    }
  }
  // Counting down, because removing a row shifts those after it, which have been checked already.
  for (int index = list.GetItemCount() - 1; index >= 0; --index) {
    const std::string& name = list.GetItem(index)->GetName();
    if (std::ranges::none_of(listed, [&](const FriendData* entry) { return entry->fid == name; }))
      list.RemoveItem(index);
  }
  for (const FriendData* entry : listed) {
    Node* row = list.GetContent().GetChildByName(entry->fid);
    if (!row) {
      // The fid becomes the row's name, by which the next redraw and SetInvited find it. The touch
      // handler is added only on creation, or a kept row would get another with each redraw.
      row = &list.PushItem(CloneLayout(list.Find("Row"))).SetName(entry->fid);
      auto& invite = row->Find<Button>("Button_invite");
      qz::BtnAddTouch(invite, [this, fid = entry->fid] { Invite(fid); });
    }
    row->Find<Sprite>("Image_head").SetPicture(qz::GetPortrait(entry->image_id));
    row->Find<Label>("Text_name").SetText(entry->uname);
    Node& status = row->Find("Node_status");
    status.RemoveAllChildren();
    status.AddChild(qz::CreateStatusLabel(entry->status, kStatusSize)).SetAnchor(anchor::kLeft);
    // Set on each redraw, as a friend who left the list and came back gets a new row while his
    // guard may still run.
    row->Find<Button>("Button_invite").SetDimmed(justInvited_.contains(entry->fid));
  }
  Find<Label>("Text_empty").SetText(qz::w("pvp_nobody_online"));
  Find("Panel_empty").SetVisible(list.GetItemCount() == 0);
}

void TeamReadyLayer::Invite(const std::string& fid) {
  if (isFull_) return qz::alert("房间已满，无法继续邀请好友");
  if (justInvited_.contains(fid)) return qz::alert("邀请过于频繁，请稍后再试");
  war::InviteTeamRequest request;
  request.add_uid(fid);
  g_Net->Send<RequestID::InviteTeam>(request);
  qz::alert("已发送邀请");
  SetInvited(fid, true);
  After(kInviteGuardSeconds, [this, fid] { SetInvited(fid, false); });
}

void TeamReadyLayer::SetInvited(const std::string& fid, bool invited) {
  if (invited) {
    justInvited_.insert(fid);
  } else {
    justInvited_.erase(fid);
  }
  // The friend may have lost his row since the invitation; justInvited_ keeps the state for a
  // later one.
  if (const Node* row = Find<ListView>("List_friends").GetContent().GetChildByName(fid)) {
    row->Find<Button>("Button_invite").SetDimmed(invited);
  }
}

// Refused or not, the reply names the team as the server holds it.
void TeamReadyLayer::OnJoinTeam(const war::JoinTeamResponse& reply) {
  // isFull_ and members_ are set before the state is checked. Two numbers give 2 >= 2, a full
  // room, and Invite then refuses.
  isFull_ = reply.uid_size() >= kMemberSlot;
  members_.assign(reply.uid().begin(), reply.uid().end());
  if (room_.isMaster) ShowFriendList();
  if (!CheckSuccess(reply.state())) return;
  // The order of the numbers gives the seats: uid(0) goes to slot 1 and uid(1) to slot 2. The
  // user's own seat is skipped, as onCreate has drawn it.
  for (int slot = 1; slot <= std::min(reply.uid_size(), kMemberSlot); ++slot) {
    const int id = reply.uid(slot - 1);
    if (id != g_User->GetUserData().id) ShowFriend(slot, FindFriendByNumber(id));
  }
}

void TeamReadyLayer::OnQuitTeam(const war::ExitTeamResponse& reply) {
  if (!CheckSuccess(reply.state())) return;
  // Three cases: the user's own departure plays the exit, a leader who loses his partner can
  // invite again, and a member whose leader left has no room any more.
  if (reply.uid() == g_User->GetUserData().id) {
    PlayExitAni();
  } else if (room_.isMaster) {
    isFull_ = false;
    // Taken out before the redraw, or ShowFriendList would go on hiding the friend who left.
    std::erase(members_, reply.uid());
    ClearSlot(kMemberSlot);
    ShowFriendList();
  } else {
    qz::alert("队伍已解散");
    close();
  }
}

void TeamReadyLayer::OnStartMatch(int state) {
  // The member follows into the battle screen here, while the leader goes there by his own button;
  // MATCHED passes without a message.
  if (state == kLeaderStarted) {
    g_MC->OpenModule(screen::BattleTeamReady{.isMaster = false});
  } else if (!qz::Is(state, qz::ErrorCode::MATCHED)) {
    CheckSuccess(state);
  }
}

}  // namespace client
