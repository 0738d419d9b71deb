/*
 * Runs the store screen from a cache of shelves, one for each department. Opening a tab draws the
 * cached shelf and asks the server for it when the cache is empty; the reply replaces the cached
 * shelf and redraws the list if that tab is still open. The choice is a position in the open
 * shelf, so the cache, the cells and the choice must change together. A purchase counts as in
 * flight until its reply settles it, which lowers the cached stock on success.
 */
#include "client/screens/shop/StoreLayer.h"

#include <algorithm>

#include "client/player/Replies.h"
#include "client/player/UserDataManager.h"
#include "client/screens/shop/StoreCell.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/InformationManager.h"
#include "client/ui/toolkit/Countdown.h"
#include "client/ui/widgets/ReplyWait.h"
#include "client/ui/widgets/TabButton.h"
#include "protocol/pb/BoxProto.pb.h"
#include "protocol/pb/StoreProto.pb.h"
#include "rules/GameTables.h"

namespace client {
namespace {

using qz::BuyType;
using qz::RequestID;

constexpr double kUnrollSeconds = 0.4;
constexpr double kTabTextSize = 20;
// The shelves are asked for a little after midnight, when the server has surely turned the day.
constexpr int kRestockMargin = 5;

void SendPurchase(BuyType kind, int commodityId) {
  // A chest's request carries no department, so the handler of its reply supplies Chest itself
  // when it settles the purchase.
  if (kind == BuyType::Chest) {
    war::ShopBoxOpenRequest request;
    request.set_box_id(commodityId);
    g_Net->Send<RequestID::StoreOpenBox>(request);
    InformationManager::GetInstance().GetWallet().HoldUntilReply<RequestID::StoreOpenBox>();
  } else {
    war::BuyItemRequest request;
    request.set_store_id(qz::ToInt(kind));
    request.set_id(commodityId);
    g_Net->Send<RequestID::BuyStore>(request);
  }
}

}  // namespace

// Discount may have no tab in a derived store. InitTabs then falls back to the first tab, since
// TabOf gives 0 and the larger of 1 and 0 is 1.
StoreLayer::StoreLayer(qz::UIModule id, std::optional<BuyType> firstTab)
    : BaseDlg(id, Backdrop::Picture), kind_(firstTab.value_or(BuyType::Discount)) {}

std::vector<StoreLayer::Department> StoreLayer::GetTypsData() const {
  return {{BuyType::Discount, "每日折扣"},
          {BuyType::Chest, "宝箱"},
          {BuyType::Hero, "英雄"},
          {BuyType::Halo, "光环"},
          {BuyType::PassiveSkills, "被动技能"},
          {BuyType::ActiveSkills, "主动技能"}};
}

void StoreLayer::onCreate() {
  LoadUI("StoreDlg", qz::UIPosHorizontal::Center, qz::UIPosVertical::Center, TopBar::Yes);
  list_ = &Find<ListView>("List_goods");
  wait_ = &Add<ReplyWait>();
  Find<Label>("Text_countdown").SetText(qz::w("a00144") + ":");
  OnItemUpdate();
}

void StoreLayer::OnItemUpdate() {
  BaseDlg::OnItemUpdate();
  Find<Label>("Text_diamonds").SetNumber(g_User->GetItemNum(qz::ItemID::Diamond));
}

void StoreLayer::onEnter() {
  BaseDlg::onEnter();
  Hold(g_Net->Register<RequestID::GetStore>(
      [this](const war::GetStoreResponse& reply, const war::GetStoreRequest* sent) {
        // Replies are matched to requests by their order alone, and another screen's request
        // left unanswered would shift them all: the goods say whose shelf it is. The request
        // tells only for a shelf without known goods of one department.
        StoreShelf shelf = ReadShelf(reply);
        std::optional<BuyType> department = DepartmentOf(shelf);
        if (!department && sent) department = static_cast<BuyType>(sent->store_id());
        // With neither known goods nor a request to go by, the reply is dropped.
        if (department) OnShelf(*department, std::move(shelf));
      }));
  ListenForPurchases();
}

void StoreLayer::PlayEnterAni() {
  BaseDlg::PlayEnterAni();
  // Both bars start at the height of the list's middle and spring apart to where the layout put
  // them. That place has to be read before SetY moves the bar, or there would be nothing to return
  // to.
  const double middle = list_->GetBoundingBox().Center().y;
  for (const char* name : {"Image_topBar", "Image_btmBar"}) {
    Node& bar = Find(name);
    const Vec2 place = bar.GetPosition();
    bar.SetY(middle).Run(Ease(MoveTo(kUnrollSeconds, place), ease::BackOut));
  }
}

void StoreLayer::DidEnter() {
  InitTabs();
  InitCountDown();
  qz::BtnAddTouch(
      Find<Button>("Button_purchase"), [this] { Purchase(); }, qz::ButtonEffectType::Long);
  // The list counts its items from 0, the store its positions from 1.
  list_->OnItemTap([this](int index) { OnStoreItemClicked(index + 1); });

  // A purchase whose answer went down with the link may have been made all the same.
  AddCustomEvent<qz::JOIN_GAME>([this] {
    // With the cache emptied first, UpdatePanels finds no shelf and asks for the open one. The
    // other departments are asked for again when their tabs are next opened.
    purchasesInFlight_ = 0;
    wait_->Stop();
    shelves_.clear();
    UpdatePanels(kind_);
  });
}

// ---- Tabs and the countdown ----

int StoreLayer::TabOf(BuyType kind) const {
  // Counts from 1 so that 0 can mean no tab: Chest gives 2 with the departments listed above, and
  // 0 in a store that has only gold and war gold.
  const std::vector<Department> departments = GetTypsData();
  const auto found = std::ranges::find(departments, kind, &Department::kind);
  return found == departments.end() ? 0 : static_cast<int>(found - departments.begin()) + 1;
}

void StoreLayer::SelectTab(BuyType kind) {
  // Until DidEnter has built the tabs, the wish is only kept in kind_, from which InitTabs picks
  // the tab to open. An event that comes during the entrance is therefore not lost.
  if (tabs_) {
    tabs_->changeCount(TabOf(kind));
  } else if (TabOf(kind) != 0) {
    kind_ = kind;
  }
}

void StoreLayer::InitTabs() {
  std::vector<TabButtonItem> items;
  for (const Department& department : GetTypsData()) {
    // The size is read before the item is added, so the first department takes Tab_1 and a sixth
    // takes Tab_6. The layout must have a sprite for each department.
    auto& tab = Find<Sprite>(fmt::format("Tab_{}", items.size() + 1));
    tab.SetVisible(true);
    const auto select = [this, kind = department.kind](int /*index*/) {
      UpdatePanels(kind);
      return true;
    };
    items.push_back({.tab = &tab,
                     .callfunc = select,
                     .text = department.name,
                     .normalImageFile = "UI/button/shangcheng2_button.png",
                     .highImageFile = "UI/button/shangcheng1_button.png"});
  }
  tabs_ = &Add<TabButton>(std::move(items),
                          TabButtonOptions{.textSize = kTabTextSize,
                                           .normalTextColor = qz::WHITE,
                                           .autoSelectIndex = std::max(1, TabOf(kind_))});
}

void StoreLayer::InitCountDown() {
  restockTime_ =
      qz::GetFutureTimeStamp(g_User->GetServerTime(), 1, 0, qz::LocalTimeZone()) + kRestockMargin;
  CountDown();
  Hold(qz::scheduleGlobal([this] { CountDown(); }, 1));
}

void StoreLayer::CountDown() {
  const qz::TimeStamp now = g_User->GetServerTime();
  // The margin can push the restock more than a day away: two seconds after midnight it is 86398 +
  // 5 = 86403 seconds off, and the label shows 86400. A clock already past the restock gives 0,
  // not a negative time.
  const auto left = std::clamp<qz::TimeStamp>(restockTime_ - now, 0, qz::kSecondsPerDay);
  Find<Label>("Text_countdown_data").SetText(qz::GetStrForHours(left));
  if (left > 0) return;
  // Moved on before asking, or the next tick, a second later, would ask again.
  restockTime_ = now + qz::kSecondsPerDay;
  RequestShelf();
}

// ---- The shelf ----

void StoreLayer::UpdatePanels(BuyType kind) {
  // ShowShelf draws the shelf of kind_, so this is set first. A shelf that is truly empty looks
  // the same as one not yet fetched, and is asked for each time its tab is opened.
  kind_ = kind;
  ShowShelf();
  if (shelves_[kind].empty()) RequestShelf();
}

void StoreLayer::RequestShelf() const {
  war::GetStoreRequest request;
  request.set_store_id(qz::ToInt(kind_));
  g_Net->Send<RequestID::GetStore>(request);
}

void StoreLayer::OnShelf(BuyType kind, StoreShelf shelf) {
  // Keeps out the shelf of a department that only another store shows.
  if (TabOf(kind) == 0) return;
  shelves_[kind] = std::move(shelf);
  // The player may have changed tabs while the request was out. The shelf stays in the cache,
  // ready for its tab.
  if (kind != kind_) return;
  ShowShelf();
  // Set only once a reply is in: ShowShelf hides the panel, so a shelf still on its way is not
  // called empty.
  Find("Panel_empty").SetVisible(list_->GetItemCount() == 0);
}

void StoreLayer::ShowShelf() {
  // The old position would point at some other entry of the new shelf, so the choice and its
  // question go before the cells are replaced.
  selected_ = 0;
  ShowQuestion();
  Find("Panel_empty").SetVisible(false);

  list_->RemoveAllItems();
  double spare = list_->GetWidth();
  // What the cells leave of the list's width is halved to centre a short shelf: three cells of 200
  // in a list of 900 leave 300, so 150 goes on the left. A shelf wider than the list makes spare
  // negative and gets no padding.
  for (int position = 1; const StoreEntry& entry : shelves_[kind_]) {
    spare -= list_->AddItem<StoreCell>(kind_, entry, position++).GetWidth();
  }
  list_->SetPadding({.left = std::max(0.0, spare / 2)});
  list_->ScrollToStart();
}

StoreCell* StoreLayer::GetCell(int position) const {
  // The cast holds because ShowShelf puts nothing but StoreCells in this list.
  return static_cast<StoreCell*>(list_->GetItem(position - 1));
}

void StoreLayer::OnStoreItemClicked(int position) {
  // With nothing chosen this looks up index -1, and relies on getting null for it.
  if (StoreCell* previous = GetCell(selected_)) previous->SetSelected(false);
  selected_ = position;
  GetCell(position)->SetSelected(true);
  ShowQuestion();
}

const StoreEntry* StoreLayer::GetSelected() { return qz::AtPosition(shelves_[kind_], selected_); }

void StoreLayer::ShowQuestion() {
  const StoreEntry* entry = GetSelected();
  const qz::StoreCommodity* commodity = entry ? entry->GetCommodity() : nullptr;
  auto& question = Find<RichText>("Text_question").Clear();
  // GetCommodity also checks that the item is in the tables, so past this line its name can be
  // read without another test.
  if (!commodity) return;
  question.AddText("确认购买")
      .AddText(std::to_string(commodity->quantity), qz::LIGHT_GREEN)
      .AddText("个")
      .AddText(qz::Tables().items.GetItemInfo(commodity->item)->name, qz::LIGHT_GREEN)
      .AddText("吗？");
}

// ---- Buying ----

void StoreLayer::Purchase() {
  const StoreEntry* entry = GetSelected();
  // CheckCanBuy refuses a null entry, so the entry can be used below.
  if (!CheckSuccess(qz::ToInt(CheckCanBuy(entry)))) return;
  // Counted before sending, because SettlePurchase ignores replies while the count is 0.
  ++purchasesInFlight_;
  wait_->Start();
  SendPurchase(kind_, entry->item_id);
}

void StoreLayer::ListenForPurchases() {
  Hold(g_Net->Register<RequestID::BuyStore>([this](const war::BuyItemResponse& reply,
                                                   const war::BuyItemRequest* sent) {
    // The department and commodity are taken from the request, so a reply without one is ignored.
    if (sent && SettlePurchase(static_cast<BuyType>(sent->store_id()), sent->id(), reply.state())) {
      const qz::StoreCommodity& commodity = *qz::Tables().store.GetCommodityInfo(sent->id());
      AnnouncePurchase({commodity.item, commodity.quantity});
    }
  }));
  Hold(g_Net->Register<RequestID::StoreOpenBox>(
      [this](const war::ShopBoxOpenResponse& reply, const war::ShopBoxOpenRequest* sent) {
        if (sent && SettlePurchase(BuyType::Chest, sent->box_id(), reply.state())) {
          InformationManager::GetInstance().ShowOpenBox(GrantedItems(reply));
        }
      }));
  AddCustomEvent<qz::LOST_CONNECT>([this] { purchasesInFlight_ = 0; });
}

bool StoreLayer::SettlePurchase(BuyType kind, int commodityId, int state) {
  // At 0 the reply answers nothing bought here, and counting it would make the number negative.
  if (purchasesInFlight_ == 0 || TabOf(kind) == 0) return false;
  // With two purchases out, the first reply leaves 1 and the wait goes on; the second ends it.
  if (--purchasesInFlight_ == 0) wait_->Stop();
  if (!CheckSuccess(state)) {
    // A refusal may mean that the stock on show is old, so the open shelf is asked for again.
    RequestShelf();
    return false;
  }
  LowerStock(kind, commodityId);
  return true;
}

void StoreLayer::LowerStock(BuyType kind, int commodityId) {
  StoreShelf& shelf = shelves_[kind];
  const auto entry = std::ranges::find(shelf, commodityId, &StoreEntry::item_id);
  // The shelf may have been dropped or replaced since the purchase, and an unlimited entry has no
  // stock to lower.
  if (entry == shelf.end() || !entry->IsLimited()) return;
  --entry->remain;
  // Only the open shelf has cells. An entry at index 2 is at position 3.
  if (kind == kind_) GetCell(static_cast<int>(entry - shelf.begin()) + 1)->ShowStock(*entry);
}

void StoreLayer::AnnouncePurchase(const qz::ItemAmount& goods) {
  InformationManager::GetInstance().ShowInfoDlg(ItemReward{{goods}});
}

}  // namespace client
