/*
 * Draws the friends, suggestions and applications from the lists that g_User holds, and sends the
 * player's choices to the server. onCreate builds the tabs and fixed texts; onEnter registers the
 * reply handlers, draws what is already held and then asks for fresh lists. Opening a tab goes
 * through ShowPanel to Rebuild, which makes each row with MakeRow and WireRow. Replies change
 * g_User's lists first and are drawn afterwards, so a row never holds the only copy of anything.
 */
#include "client/screens/social/FriendLayer.h"

#include "client/player/Replies.h"
#include "client/player/UserDataManager.h"
#include "client/screens/pvp/Modes.h"
#include "client/screens/social/FriendActions.h"
#include "client/screens/social/FriendSearchDlg.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/OwnedPopUps.h"
#include "client/ui/widgets/SideTabs.h"
#include "protocol/pb/FriendProto.pb.h"

namespace client {
namespace {

using qz::FriendType;
using qz::RequestID;

struct PanelTexts {
  FriendType type;
  const char* title;
  const char* empty;
};
// A row's place here becomes its tab's number, and onCreate casts that number back to FriendType,
// so the order must follow the enum's values.
constexpr PanelTexts kPanels[] = {{FriendType::Mine, "a00079", "pvp_no_friends"},
                                  {FriendType::Recommend, "a00080", "pvp_no_suggestions"},
                                  {FriendType::Apply, "a00081", "pvp_no_requests"}};

constexpr Vec2 kRedPointPlace{0.77, 0.82};
constexpr SideTabs::TitlePlaces kTabTitles{.resting = 85, .selected = 105};
constexpr double kDropSeconds = 0.3;
constexpr double kFadeSeconds = 0.2;
constexpr Vec2 kLightRest{440, 13};
constexpr Vec2 kRowDrop{0, 600};
constexpr Vec2 kRowExit{2000, 0};
constexpr double kRowExitSeconds = 0.5;

void RequestRecommended() {
  g_Net->Send<RequestID::GetRecommand>(war::getRecommandFriendsRequest{});
}

void Search(const qz::SEARCH_FRIEND& search) {
  war::searchFriendRequest request;
  request.set_fid(search.text);
  g_Net->Send<RequestID::SearchFriend>(request);
}

// Builds what the rows of all three lists share; WireRow adds the buttons. The row is named by its
// fid, by which SlideOut finds it again, while the number that the player sees is entry.id.
Owned<Widget> MakeRow(const FriendData& entry) {
  const std::string name = entry.uname.empty() ? qz::w("a00082") : entry.uname;
  Owned<Widget> row = LoadLayout("FriendItem");
  row->SetName(entry.fid);
  row->Find<Label>("Text_name").SetText(name);
  row->Find<Label>("Text_id").SetText(fmt::format("ID:{}", entry.id));
  row->Find("Node_rank")
      .AddChild(CreateRowRankIcon(entry.star, entry.rank, qz::BattleKind::Single));
  row->Find("Node_status").AddChild(qz::CreateStatusLabel(entry.status));
  const screen::RoleDetails::Player player{entry.id, name, entry.image_id};
  qz::BtnAddTouch(row->Find<Sprite>("Image_avatar").SetPicture(qz::GetPortrait(entry.image_id)),
                  [player] { g_MC->OpenModule(screen::RoleDetails{player}); });
  return row;
}

// Lifts the node by 600 and lets it fall by as much: one at y 0 starts at 600 and ends at 0, so it
// lands where the layout put it.
void DropIn(Node& node) {
  node.SetPosition(node.GetPosition() + kRowDrop);
  node.Run(Ease(MoveBy(kDropSeconds, kRowDrop * -1), ease::BackOut));
}

// A line of light sweeps down, and the list appears behind it.
void Unroll(Node& panel) {
  panel.Find("Image_btmLight").Run(Ease(MoveTo(kDropSeconds, kLightRest), ease::BackOut));
  panel.Find("bg").Run(Sequence(Delay(kDropSeconds), FadeIn(kFadeSeconds)));
}

}  // namespace

void FriendLayer::RequestFriends() { g_Net->Send<RequestID::GetFriends>(); }

void FriendLayer::onCreate() {
  LoadUI("FriendLayer", qz::UIPosHorizontal::Center, qz::UIPosVertical::Center, TopBar::Yes);
  std::vector<std::string> titles;
  for (const PanelTexts& panel : kPanels) {
    titles.push_back(qz::w(panel.title));
    GetPanel(panel.type).Find<Label>("Text_empty").SetText(qz::w(panel.empty));
  }
  const auto onSelect = [this](int tab) { ShowPanel(static_cast<FriendType>(tab)); };
  tabs_ = &Find("Node_tabs").Add<SideTabs>(titles, onSelect, kTabTitles);
  Find<Label>("Text_friend").SetText(qz::w("a00079") + ": ");
  qz::BtnAddTouch(Find<Button>("Button_refresh"), RequestRecommended, qz::ButtonEffectType::Long);
  qz::BtnAddTouch(
      Find<Button>("Button_search"), [this] { PopUpFor(*this, Make<FriendSearchDlg>()); },
      qz::ButtonEffectType::Long);
}

void FriendLayer::onEnter() {
  BaseDlg::onEnter();
  Hold(g_Net->Register<RequestID::AddFriend>(
      [this](const war::AddFriendResponse& reply, const FriendCall* call) {
        OnAddFriend(reply.state(), call);
      }));
  Hold(g_Net->Register<RequestID::GetRecommand>(
      std::bind_front(&FriendLayer::OnPlayersFound, this)));
  Hold(g_Net->Register<RequestID::SearchFriend>([this](const war::GetFriendsResponse& reply) {
    // Leaving here keeps the earlier suggestions, which OnPlayersFound would replace with the
    // empty result.
    if (reply.friendproto().empty()) return qz::alert(qz::w("a00087"));
    OnPlayersFound(reply);
  }));
  // The player's data has taken the new lists by the time that this handler runs.
  Hold(g_Net->Register<RequestID::GetFriends>([this] { OnListsChanged(); }));
  AddCustomEvent<qz::SEARCH_FRIEND>(Search);
  AddCustomEvent<qz::UPDATE_FRIEND_STATUS>([this] { Rebuild(FriendType::Mine); });
  AddCustomEvent<qz::UPDATE_FRIEND>([this](const qz::UPDATE_FRIEND& update) {
    if (update.show) OnListsChanged();
    ShowCount();
  });
  OnListsChanged();
  tabs_->Select(qz::ToInt(FriendType::Mine));
  // A status that changed while no word of it could come shows as the server has it now.
  RequestFriends();
}

// The main menu's mark was hidden while the screen showed; applications that were never looked at
// give it back.
void FriendLayer::onExit() {
  if (tabs_ && tabs_->GetTab(qz::ToInt(FriendType::Apply)).GetChildByName("RedPoint")) {
    g_User->SetFriendNews(true);
  }
  BaseDlg::onExit();
}

Node& FriendLayer::GetPanel(FriendType type) const {
  return Find(fmt::format("Panel_{}", qz::ToInt(type)));
}

void FriendLayer::ShowPanel(FriendType type) {
  if (type == FriendType::Apply) qz::ShowRP(tabs_->GetTab(qz::ToInt(type)), false);
  // Suggestions are fetched only when the tab opens with none held; the panel shows its empty text
  // until the reply arrives.
  if (type == FriendType::Recommend && g_User->GetFriendData(type).empty()) RequestRecommended();
  for (const PanelTexts& panel : kPanels) GetPanel(panel.type).SetVisible(panel.type == type);
  // Rebuild must run before the type enters shownBefore_, because it drops the rows in only while
  // the type is missing there. The insert succeeds once for a type, so Unroll runs once for it
  // too.
  Rebuild(type);
  if (shownBefore_.insert(type).second) Unroll(GetPanel(type));
}

// Replaces all rows with new ones, so a change to g_User's lists shows only after a call to this.
void FriendLayer::Rebuild(FriendType type) {
  if (type == FriendType::Mine) g_User->SortFriends();
  auto& list = GetPanel(type).Find<ListView>("List");
  // Kept across the refill, so that a redraw does not throw the player back to the top.
  const double offset = list.GetOffset();
  list.RemoveAllItems();
  for (const FriendData& entry : g_User->GetFriendData(type)) {
    auto& row = list.PushItem(MakeRow(entry));
    WireRow(row, type, entry);
    if (!shownBefore_.contains(type)) DropIn(row.Find("Panel_content"));
  }
  list.ScrollTo(offset);
  GetPanel(type).Find("Panel_empty").SetVisible(list.GetItemCount() == 0);
}

// Shows the buttons that suit the list. Their handlers take fid by value, because they run long
// after the entry reference has ended.
void FriendLayer::WireRow(Node& row, FriendType type, const FriendData& entry) {
  const auto offer = [&row](
                         const char* name, std::function<void()> action,
                         std::optional<qz::ButtonEffectType> effect = qz::ButtonEffectType::Round) {
    auto& button = row.Find<Button>(name);
    button.SetVisible(true);
    qz::BtnAddTouch(button, std::move(action), sound::kButton, effect);
  };
  const std::string fid = entry.fid;
  if (type == FriendType::Mine) {
    offer("Button_delete", [this, fid] {
      AskToConfirm(*this, qz::w("a00083"), [fid] { friends::Delete(FriendType::Mine, fid); });
    });
    offer("Button_duel",
          [this, fid] { AskToConfirm(*this, qz::w("a00084"), [fid] { friends::Duel(fid); }); });
    offer(
        "Button_talk", [fid] { g_MC->OpenModule(screen::ChatDlg{fid}); }, std::nullopt);
  } else if (type == FriendType::Recommend) {
    // A search may find a friend.
    if (!g_User->GetFriendForId(fid)) offer("Button_apply", [fid] { friends::Apply(fid); });
  } else {
    offer("Button_agree", [fid] { friends::Agree(fid); });
    // Refusing is a deletion from the applications and, unlike the deletion of a friend, asks for
    // no confirmation.
    offer("Button_refuse", [fid] { friends::Delete(FriendType::Apply, fid); });
  }
}

// Moves the row out of view and rebuilds the list once the 0.5 seconds of the move are over; an
// earlier rebuild would cut the move short. When no row has that name, only the rebuild takes
// place.
void FriendLayer::SlideOut(FriendType type, const std::string& fid) {
  Node& panel = GetPanel(type);
  if (const Node* row = panel.Find<ListView>("List").GetContent().GetChildByName(fid)) {
    row->Find("Panel_content").Run(Ease(MoveBy(kRowExitSeconds, kRowExit), ease::SineIn));
  }
  panel.After(kRowExitSeconds, [this, type] {
    Rebuild(type);
    // The last suggestion or the one found was asked: new ones take its place.
    if (type == FriendType::Recommend && g_User->GetFriendData(type).empty()) RequestRecommended();
  });
}

void FriendLayer::ShowCount() {
  Find<Label>("Text_frndNum")
      .SetText(fmt::format("{}/{}", g_User->GetFriendData(FriendType::Mine).size(),
                           qz::Rules().MAX_FRIEND_NUM));
}

void FriendLayer::OnListsChanged() {
  const int applyTab = qz::ToInt(FriendType::Apply);
  // No mark is set while the applications are open, since ShowPanel takes it away only when their
  // tab is chosen.
  if (!g_User->GetFriendData(FriendType::Apply).empty() && tabs_->GetSelected() != applyTab) {
    qz::ShowRP(tabs_->GetTab(applyTab), true, kRedPointPlace);
  }
  Rebuild(FriendType::Apply);
  Rebuild(FriendType::Mine);
  Rebuild(FriendType::Recommend);  // a new friend has left it
  // The player is looking, so the main menu needs no red point.
  g_User->SetFriendNews(false);
}

// The reply gives only a state, so the data kept with the call tells which entry changed and in
// which list. On failure, or without that data, just the count is renewed.
void FriendLayer::OnAddFriend(int state, const FriendCall* call) {
  if (CheckSuccess(state) && call) {
    const std::optional<FriendData> entry = g_User->TakeFriend(call->panelIndex, call->fid);
    if (!entry) return qz::alert(qz::w("a00086"));
    if (call->type == qz::FriendChange::Agree) {
      g_User->AppendFriend(FriendType::Mine, *entry);
      // The new friend stands in this list at once, while the row in the list it came from is
      // still sliding away.
      Rebuild(FriendType::Mine);
    } else if (call->type == qz::FriendChange::Apply) {
      qz::alert(qz::w("pvp_request_sent"));
    }
    SlideOut(call->panelIndex, call->fid);
  }
  ShowCount();
}

// Suggestions and search results share one list, so either kind of answer takes the place of the
// other.
void FriendLayer::OnPlayersFound(const war::GetFriendsResponse& reply) {
  g_User->SetRecommended(reply);
  Rebuild(FriendType::Recommend);
}

}  // namespace client
