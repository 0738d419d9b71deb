/*
 * Shows the leaderboard of the selected tab, from g_User while the stored one is of the current
 * day and from the server otherwise. OnTabSelected makes that choice. A reply is stored under the
 * mode that its request named, and drawn if that tab is still selected. Rows are made for thirty
 * ranks at a time, up to rank 200, whenever the player scrolls to the end; coveredRanks_ keeps the
 * place between pages.
 */
#include "client/screens/pvp/rank/RankDlg.h"

#include <algorithm>

#include "client/player/UserDataManager.h"
#include "client/screens/pvp/Modes.h"
#include "client/ui/Toolkit.h"
#include "client/ui/widgets/SideTabs.h"
#include "protocol/pb/RankProto.pb.h"

namespace client {
namespace {

using qz::BattleKind;
using qz::RequestID;

constexpr int kPageRanks = 30;
constexpr int kLastRank = 200;
constexpr int kMedals = 3;
constexpr int kPercent = 100;

template <RequestID Id>
void Request(BattleKind kind) {
  protocol::Request<Id> request;
  request.set_type(qz::ToInt(kind));
  g_Net->Send<Id>(request);
}

Owned<Node> MakePlace(int rank) {
  if (rank <= kMedals) return Make<Sprite>(qz::WordPicture(fmt::format("no{:02}.png", rank)));
  return qz::CreateBMF(std::to_string(rank), "Fonts/RankNumber.fnt");
}

Owned<Widget> MakeRow(const war::RankProto& entry, BattleKind kind) {
  Owned<Widget> row = LoadLayout("RankItem");
  row->SetTag(entry.rank());
  row->Find("Node_rank").AddChild(MakePlace(entry.rank()));
  row->Find<Label>("Text_name")
      .SetText(entry.nickname().empty() ? fmt::format("NO.{}", entry.uid()) : entry.nickname());
  row->Find<Sprite>("Image_head").SetPicture(qz::GetPortrait(entry.imageid()));
  row->Find("Node_badge").AddChild(CreateRowRankIcon(entry.star(), entry.rank(), kind));
  // The 64 bits keep the product from overflowing, and the division rounds down: 2 wins in 3
  // battles give 200 / 3 = 66%. A player without battles gets 0 instead of a division by zero.
  const std::int64_t rate =
      entry.num() == 0 ? 0 : std::int64_t{entry.win()} * kPercent / entry.num();
  row->Find<Label>("Text_lv").SetText(fmt::format("{}%", rate));

  const screen::RoleDetails::Player player{entry.uid(), entry.nickname(), entry.imageid()};
  qz::BtnAddTouch(row->Find<Widget>("Button"),
                  [player] { g_MC->OpenModule(screen::RoleDetails{player}); });
  return row;
}

}  // namespace

void RankDlg::onCreate() {
  LoadUI("RankDlg", qz::UIPosHorizontal::Center, qz::UIPosVertical::Center, TopBar::Yes);
  tabs_ = &Find("Node_tabs").Add<SideTabs>(GetModeTitles(), [this](int) { OnTabSelected(); });
  Find<ListView>("List_rows").OnScroll([this](ScrollEvent event) { OnScroll(event); });
}

void RankDlg::onEnter() {
  BaseDlg::onEnter();
  Hold(g_Net->Register<RequestID::GetRankList>(
      [this](const war::GetRankListResponse& reply, const war::GetRankListRequest* sent) {
        // The mode is read from the request, so a reply without one cannot be assigned to a board.
        if (!sent) return;
        const bool isShown = qz::Is(sent->type(), GetMode());
        if (isShown) Find("Panel_empty").SetVisible(reply.rankproto().empty());
        // An empty board is not kept for the day: its first player may be about to win.
        if (reply.rankproto().empty()) return;
        g_User->SetRankList(static_cast<BattleKind>(sent->type()), reply);
        if (isShown) ShowList();
      }));
  Hold(g_Net->Register<RequestID::GetMyRank>(
      [this](const war::GetMyRankResponse& reply, const war::GetMyRankRequest* sent) {
        if (sent) g_User->SetOwnRank(static_cast<BattleKind>(sent->type()), reply.rank());
        ShowOwnRank();
      }));
  // Comes after both registrations, because selecting a tab can send the requests whose replies
  // they take.
  tabs_->Select(qz::ToInt(BattleKind::Single));
}

BattleKind RankDlg::GetMode() const { return static_cast<BattleKind>(tabs_->GetSelected()); }

void RankDlg::OnTabSelected() {
  ShowOwnRank();
  if (!g_User->IsNewDaySince(g_User->GetRankListTime(GetMode()))) return ShowList();
  ClearList();
  Request<RequestID::GetMyRank>(GetMode());
  Request<RequestID::GetRankList>(GetMode());
}

void RankDlg::ClearList() {
  // Goes to 0 first, so that OnScroll ignores a ReachedEnd raised while the rows are being
  // removed.
  coveredRanks_ = 0;
  auto& list = Find<ListView>("List_rows");
  list.RemoveAllItems();
  list.ScrollToStart();
  pagingHeld_ = false;
  Find("Panel_empty").SetVisible(false);
}

void RankDlg::ShowList() {
  ClearList();
  AppendPage();
}

// The label stays empty while the rank is unknown, and a rank of 0 gets a text instead of a
// number.
void RankDlg::ShowOwnRank() {
  const std::optional<int> rank = g_User->GetOwnRank(GetMode());
  Find<Label>("Text_rank")
      .SetText(!rank        ? ""
               : *rank == 0 ? qz::w("a00239")
                            : std::to_string(*rank));
}

// Needs a stored list for the mode, which OnTabSelected and the reply handler make sure of before
// they call ShowList.
void RankDlg::AppendPage() {
  const auto& entries = g_User->GetRankList(GetMode())->rankproto();
  auto& list = Find<ListView>("List_rows");
  const int last = std::min(coveredRanks_ + kPageRanks, kLastRank);
  const int rowsBefore = list.GetItemCount();
  while (coveredRanks_ < last) {
    // The pages count ranks, not rows: a rank missing from the list adds no row, and of several
    // entries with the same rank the first is shown.
    const auto entry = std::ranges::find(entries, ++coveredRanks_, &war::RankProto::rank);
    if (entry != entries.end()) list.PushItem(MakeRow(*entry, GetMode()));
  }
  // The rows that were on show stay there, with the new ones below them.
  if (const int rows = list.GetItemCount(); rows > 0) {
    // With 30 old rows among 60 this is 50 percent. The first page gives 0, the start, and a page
    // that added nothing gives 100, the end.
    list.ScrollToPercent(100.0 * rowsBefore / rows);
  }
}

// The hold limits one scroll to one page: ReachedEnd may come again before the list settles, and
// Settled lifts the hold.
void RankDlg::OnScroll(ScrollEvent event) {
  if (event == ScrollEvent::Settled) pagingHeld_ = false;
  if (event != ScrollEvent::ReachedEnd || coveredRanks_ == 0) return;
  if (!std::exchange(pagingHeld_, true)) AppendPage();
}

}  // namespace client
