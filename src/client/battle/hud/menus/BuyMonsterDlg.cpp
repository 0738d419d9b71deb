/*
 * Sorts the monster rows by tab once, then rebuilds the pages from the open tab and selects its
 * first offer. The selection drives the detail view and the single buy button, whose bar runs down
 * the remaining cooldown. A purchase passes the wood check and Issue before any cooldown starts. A
 * timer recolours the figures each second, as wood and cooldowns change while the dialog is open.
 */
#include "client/battle/hud/menus/BuyMonsterDlg.h"

#include <algorithm>
#include <cmath>

#include "client/battle/hud/command/OwnSeat.h"
#include "client/battle/hud/panels/ActorInfoTip.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr std::array kTabs{qz::MonBuyInfo::kCommon, qz::MonBuyInfo::kSuper};
constexpr double kUpdateSeconds = 1;
constexpr double kCommonCooldown = 0.5;  // seconds, after a purchase in a network battle
constexpr double kFigureScale = 0.7;

// In seconds; the monster can be bought at 0 or less.
double RemainingCooldown(const qz::MonBuyInfo& offer) {
  const battle::Seat& seat = qz::gdMng->seat;
  // The longer of two waits counts. With a cd of 10 and 4 reported by the seat, 6 remain, unless
  // the common cooldown is longer still.
  return std::max(seat.iCommonBuyMonsterCD, offer.cd - seat.GetBuyMonsterCD(offer.id));
}

qz::ErrorCode CheckWood(const qz::MonBuyInfo& offer) {
  return CheckPrice(own::Purse(), {.wood = offer.cost});
}

}  // namespace

void BuyMonsterDlg::onCreate() {
  InitData();
  InitUI();
  RefreshPageView();
}

void BuyMonsterDlg::onEnter() {
  BaseDlg::onEnter();
  CloseOnTouchOutside(*bg);
  AddCustomEvent<qz::CHECK_GUIDE>([this] { CheckGuide(); });
  CheckGuide();
  Every(kUpdateSeconds, [this] { Update(); });
}

void BuyMonsterDlg::InitData() {
  const qz::ActorInfoManager& actors = qz::Tables().actors;
  for (const qz::MonBuyInfo& row : actors.GetMonBuyInfo()) {
    const qz::ActorInfo* info = actors.GetMonsterInfo(row.id);
    // Rows without a monster are left out, and so are other types, which would index outside
    // vData_. The offers refer to the table rows and do not copy them.
    if (info && std::ranges::count(kTabs, row.type) > 0)
      vData_[row.type - 1].push_back({row, *info});
  }
}

void BuyMonsterDlg::InitUI() {
  bg = &LoadUI("BuyMonsterDlg").Find("Image_bg");
  qz::BtnAddTouch(Find<Button>("Button_close"), [this] { close(); });
  for (const int tab : kTabs)
    qz::BtnAddTouch(GetTabButton(tab), [this, tab] { OnTabClicked(tab); });
  qz::BtnAddTouch(
      Find<Button>("Button_buy"), [this] { BuyMonster(); }, qz::ButtonEffectType::Long);
  Find<PageView>("PageView").OnPageTurn([this](int) { ShowPageNumber(); });

  // The dialog's mask dims the counter of the interface below.
  Label& wood = Find<Label>("Text_wood");
  wood.EveryFrame(
      [&wood](double) { wood.SetNumber(std::llround(std::floor(own::Purse().woodNum))); });
}

Button& BuyMonsterDlg::GetTabButton(int tab) const {
  return Find<Button>(fmt::format("Button_tab{}", tab));
}

void BuyMonsterDlg::OnTabClicked(int tab) {
  const int superWave = qz::gdMng->constants.BUY_SUPER_MONSTER_WAVE;
  if (tab == qz::MonBuyInfo::kSuper && qz::gdMng->waves.GetCurWave() < superWave) {
    return qz::alert(qz::w("a00015", superWave));
  }
  // The former tab is enabled first, so that choosing the open tab again still leaves its button
  // disabled.
  GetTabButton(std::exchange(curTabIndex_, tab)).SetEnabled(true);
  GetTabButton(tab).SetEnabled(false);
  RefreshPageView();
}

void BuyMonsterDlg::RefreshPageView() {
  PageView& pages = Find<PageView>("PageView");
  pages.RemoveAllItems();
  // The items refer to buttons of the removed pages, and a selection left over would make
  // OnItemClicked(0) return early or touch one of them.
  items_.clear();
  curItemIndex_.reset();

  const std::vector<MonsterOffer>& offers = vData_[curTabIndex_ - 1];
  // FillItem adds to items_, which moves both loops on. If a page had six frames, eight offers
  // would take two pages and leave four frames unfilled. A page needs at least one frame, or this
  // would not end.
  while (items_.size() < offers.size()) {
    for (Node* frame : pages.PushItem(LoadLayout("BuyMonsterPage")).GetChildren()) {
      if (items_.size() < offers.size())
        FillItem(static_cast<Button&>(*frame), offers[items_.size()]);
    }
  }
  pages.JumpToPage(0);
  ShowPageNumber();
  Find("Node_detail").SetVisible(!items_.empty());
  if (!items_.empty()) OnItemClicked(0);
}

void BuyMonsterDlg::FillItem(Button& button, const MonsterOffer& offer) {
  // The tap handler keeps the index, not a reference to the item, because items_ may move its
  // elements as it grows.
  const std::size_t index = items_.size();
  items_.push_back({offer, button});
  button.SetTag(static_cast<int>(index) + 1).SetOpacity(kOpaque);
  button.Find("Node_offer").SetVisible(true);
  button.Find<Label>("Text_price").SetNumber(offer.row.cost);
  AddStandingFigure(button.Find("ani"), offer.info, kFigureScale);
  qz::BtnAddTouch(button, [this, index] { OnItemClicked(index); });
}

void BuyMonsterDlg::ShowPageNumber() {
  const PageView& pages = Find<PageView>("PageView");
  const int count = pages.GetItemCount();
  // Pages count from 0, so the first of three reads 1/3; the minimum makes an empty tab read 0/0.
  Find<Label>("Text_page")
      .SetText(fmt::format("{}/{}", std::min(pages.GetPage() + 1, count), count));
}

void BuyMonsterDlg::OnItemClicked(std::size_t index) {
  if (curItemIndex_ == index) return;
  if (curItemIndex_) items_[*curItemIndex_].button.SetEnabled(true);
  curItemIndex_ = index;
  items_[index].button.SetEnabled(false);
  RefreshDetailUI();
  qz::dispatchEvent(qz::GUIDE_FINISHED{*uiId});
}

void BuyMonsterDlg::RefreshDetailUI() {
  const MonsterOffer& offer = items_[*curItemIndex_].offer;
  Node& detail = Find("Node_detail");
  ShowActorInfo(detail, offer.info);
  detail.Find<Label>("Text_cd").SetText(fmt::format("{:g}{}", offer.row.cd, qz::w("a00018")));
  detail.Find<Label>("Text_income").SetNumber(offer.row.gold);
  detail.Find<Label>("Text_cost").SetNumber(offer.row.cost);
  RefreshCD();
}

void BuyMonsterDlg::RefreshCD() {
  const qz::MonBuyInfo& offer = items_[*curItemIndex_].offer.row;
  const double remaining = RemainingCooldown(offer);
  Button& buy = Find<Button>("Button_buy");
  ProgressBar& bar = buy.Find<ProgressBar>("Bar_cooldown");

  // All offers share this bar: the run of the one selected before would enable the button too
  // early for this one.
  bar.StopAllActions();
  // A remainder of 6 out of a cd of 10 fills 60 percent; a cd of 0 must not divide.
  bar.SetPercent(offer.cd > 0 ? remaining / offer.cd * 100 : 0);
  buy.SetEnabled(remaining <= 0);
  if (remaining > 0) {
    bar.Run(Sequence(ProgressTo(remaining, 0), Call([&buy] { buy.SetEnabled(true); })));
  }
  Update();
}

void BuyMonsterDlg::Update() {
  for (const Item& item : items_) {
    const qz::MonBuyInfo& offer = item.offer.row;
    const bool canBuy = CheckWood(offer) == qz::ErrorCode::SUCCESS && RemainingCooldown(offer) <= 0;
    item.button.Find("ani").SetColor(canBuy ? qz::WHITE : qz::BTN_PRESSED_COLOR);
  }
}

void BuyMonsterDlg::BuyMonster() {
  qz::dispatchEvent(qz::GUIDE_FINISHED{*uiId});
  // An empty tab has no selection.
  if (!curItemIndex_) return;
  const qz::MonBuyInfo& offer = items_[*curItemIndex_].offer.row;
  // Wood is checked first, so a refused purchase is never issued, and a dropped one starts no
  // cooldown.
  if (!own::Allows(CheckWood(offer)) || !own::Issue(qz::command::BuyMonster{offer.id})) return;

  qz::alert(qz::w("a00017", offer.cost));
  // Both cooldowns are set before RefreshCD, which reads them to lock the button.
  if (own::IsOnline()) qz::gdMng->seat.iCommonBuyMonsterCD = kCommonCooldown;
  qz::gdMng->seat.SetBuyMonsterCD(offer.id);
  RefreshCD();
}

}  // namespace client
