/*
 * Shows pages of recorded battles, drawn from lists held in g_User. Tabs and arrows both lead to
 * TurnTo, which sets page_ and calls ShowPage. That draws the held list, or sends a request if the
 * list is absent or an hour old. The reply handlers sort and store what arrives and call ShowPage
 * again. The selected tab, cast to BattleKind, decides the mode throughout.
 */
#include "client/screens/pvp/replay/VideoRecommendLayer.h"

#include <algorithm>

#include "client/player/UserDataManager.h"
#include "client/screens/pvp/Modes.h"
#include "client/screens/pvp/replay/BattleLogRows.h"
#include "client/ui/Toolkit.h"
#include "client/ui/widgets/SideTabs.h"
#include "protocol/pb/RankProto.pb.h"
#include "rules/GameTables.h"
#include "rules/Text.h"

namespace client {
namespace {

using qz::BattleKind;
using qz::RequestID;

constexpr std::array kTierRankIds{1, 6, 11, 16, 21, 26};
constexpr int kRecommendedLogs = 2;
constexpr qz::TimeStamp kCacheSeconds = 3600;

constexpr double kFirstTabSeconds = 0.4;
constexpr int kMaxRows = 10;
constexpr int kRowsAtOnce = 3;
constexpr double kLaterRowsSeconds = 0.1;
constexpr double kRowSeconds = 0.02;

// A rank's name ends in its numeral.
std::string WithoutLastCharacter(std::string name) {
  while (!name.empty() && qz::IsUtf8Continuation(name.back())) name.pop_back();
  // The loop has dropped the continuation bytes and this drops the lead byte: for a three-byte
  // character, two passes and then this one.
  if (!name.empty()) name.pop_back();
  return name;
}

template <class Logs>
void SortNewestFirst(Logs& logs) {
  // Pointer iterators move pointers and not whole messages, and entries with equal times keep the
  // order they came in.
  std::stable_sort(
      logs.pointer_begin(), logs.pointer_end(),
      [](const auto* one, const auto* other) { return one->e_time() > other->e_time(); });
}

}  // namespace

void VideoRecommendLayer::onCreate() {
  for (const int rankId : kTierRankIds) {
    const qz::RankInfo* rank = qz::Tables().commanders.GetRankInfo(rankId);
    // A rank missing from the table gets no tier, and the tiers after it move up a page, since a
    // page is an index into tiers_ plus one.
    if (!rank) continue;
    const bool isTop = rankId == kTierRankIds.back();
    tiers_.push_back({rank->star, isTop ? rank->name : WithoutLastCharacter(rank->name)});
  }

  LoadUI("VideoRecommendLayer", qz::UIPosHorizontal::Center, qz::UIPosVertical::Center,
         TopBar::Yes);
  tabs_ = &Find("Node_tabs").Add<SideTabs>(GetModeTitles(), [this](int) { TurnTo(1); });
  qz::BtnAddTouch(Find<Button>("Button_previous"), [this] { TurnTo(page_ - 1); });
  qz::BtnAddTouch(Find<Button>("Button_next"), [this] { TurnTo(page_ + 1); });
}

void VideoRecommendLayer::onEnter() {
  BaseDlg::onEnter();
  Hold(g_Net->Register<RequestID::VideoRecommend>(
      std::bind_front(&VideoRecommendLayer::OnVideoRecommend, this)));
  Hold(g_Net->Register<RequestID::SelDoubleLogs>(
      std::bind_front(&VideoRecommendLayer::OnDoubleLogs, this)));
  After(kFirstTabSeconds, [this] {
    // The player may have chosen a tab during the 0.4 seconds, and that choice stands.
    if (tabs_->GetSelected() == 0) tabs_->Select(1);
  });
}

BattleKind VideoRecommendLayer::GetMode() const {
  return static_cast<BattleKind>(tabs_->GetSelected());
}

int VideoRecommendLayer::GetPageCount() const {
  // Until a tab is chosen there are no pages, so TurnTo and ShowPage do nothing.
  if (tabs_->GetSelected() == 0) return 0;
  return GetMode() == BattleKind::Single ? static_cast<int>(tiers_.size()) : 1;
}

void VideoRecommendLayer::TurnTo(int page) {
  if (page < 1 || page > GetPageCount()) return;
  page_ = page;
  Find<Button>("Button_previous").SetDimmed(page == 1);
  Find<Button>("Button_next").SetDimmed(page == GetPageCount());
  Find<Label>("Text_page")
      .SetText(GetMode() == BattleKind::Single ? tiers_[page - 1].title : "全部");
  ShowPage();
}

void VideoRecommendLayer::ShowPage() {
  if (GetPageCount() == 0) return;
  auto& list = Find<ListView>("List_rows");
  // Rows of the previous page may still be waiting on their delays and would otherwise land in
  // this one.
  list.StopAllActions();
  list.RemoveAllItems();
  list.ScrollToStart();
  Find("Panel_empty").SetVisible(false);

  if (!IsPageCached()) return RequestPage();
  // A list with no recorded time is measured from 0 and so counts as expired. One expired list
  // clears those of every ranked mode.
  if (g_User->GetServerTime() - g_User->GetVideoListTime(GetMode()).value_or(0) >= kCacheSeconds) {
    for (const BattleKind kind : kRankedModes) g_User->ClearVideoList(kind);
    return RequestPage();
  }
  if (GetMode() == BattleKind::Single) {
    ShowRows(g_User->GetVideoList(page_)->battlelog());
  } else {
    ShowRows(g_User->GetDoubleVideoList()->doublearenapath());
  }
}

bool VideoRecommendLayer::IsPageCached() const {
  return GetMode() == BattleKind::Single ? g_User->GetVideoList(page_) != nullptr
                                         : g_User->GetDoubleVideoList() != nullptr;
}

void VideoRecommendLayer::RequestPage() const {
  if (GetMode() == BattleKind::Single) {
    war::GetVideoRequest request;
    request.set_level(tiers_[page_ - 1].level);
    g_Net->Send<RequestID::VideoRecommend>(request);
  } else {
    war::SelDoubleLogsRequest request;
    request.set_type(kRecommendedLogs);
    g_Net->Send<RequestID::SelDoubleLogs>(request);
  }
}

// The rows below the fold follow one by one, so that the page appears without a stutter.
template <class Logs>
void VideoRecommendLayer::ShowRows(const Logs& logs) {
  Find("Panel_empty").SetVisible(logs.empty());
  auto& list = Find<ListView>("List_rows");
  for (int index = 0; index < std::min(logs.size(), kMaxRows); ++index) {
    // Each closure copies its log, because the list in g_User may be replaced before a delayed row
    // is built.
    const auto append = [&list, log = logs[index]] { list.PushItem(MakeBattleLogRow(log)); };
    if (index < kRowsAtOnce) {
      append();
    } else {
      // Index 3 waits 0.1 seconds, index 4 waits 0.12, and index 9, the last possible, 0.22.
      list.Run(
          Sequence(Delay(kLaterRowsSeconds + (index - kRowsAtOnce) * kRowSeconds), Call(append)));
    }
  }
}

void VideoRecommendLayer::OnVideoRecommend(war::SelLogsResponse reply) {
  // The reply is matched by its level and not by page_, since the player may have turned the page
  // meanwhile; a level of no tier is dropped.
  const auto tier = std::ranges::find(tiers_, reply.level(), &Tier::level);
  if (tier == tiers_.end()) return;
  SortNewestFirst(*reply.mutable_battlelog());
  g_User->SetVideoList(static_cast<int>(tier - tiers_.begin()) + 1, reply);
  ShowPage();
}

void VideoRecommendLayer::OnDoubleLogs(war::SelDoubleLogsResponse reply) {
  SortNewestFirst(*reply.mutable_doublearenapath());
  g_User->SetDoubleVideoList(reply);
  ShowPage();
}

}  // namespace client
