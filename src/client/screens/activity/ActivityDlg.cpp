/*
 * Runs the activity centre's tabs, rows and pages. Opening copies both tabs' rows; ShowTab then
 * rebuilds the list for one tab and passes a row to SelectRow, which marks it and shows its page.
 * Pages are made on first sight and then only hidden or shown, so each keeps its state while the
 * player moves about. Row numbers count from 1 and list items from 0, and the code converts
 * wherever the two meet.
 */
#include "client/screens/activity/ActivityDlg.h"

#include "client/screens/activity/InviteActivity.h"
#include "client/screens/activity/NoticeActivity.h"
#include "client/screens/activity/RedeemActivity.h"
#include "client/screens/activity/signin/MonthSignInActivity.h"
#include "client/screens/activity/signin/NewSignActivity.h"
#include "client/screens/activity/timed/GrouthFundActivity.h"
#include "client/screens/activity/timed/ListActivity.h"
#include "client/screens/activity/timed/OnlineActivity.h"
#include "client/ui/Toolkit.h"
#include "rules/Lookup.h"

namespace client {
namespace {

constexpr ActivityTab kTabs[] = {ActivityTab::Events, ActivityTab::SignIn};
constexpr Color kCurrentTabColor{255, 255, 0};
constexpr Vec2 kRedPointPlace{0.94, 0.84};

// Types without a page of their own get the general list. The last three kinds of page are handed
// the row, as they depend on its data; the others are made without it.
Owned<Node> MakePage(const ActivityRecord& row) {
  switch (row.type) {
    case qz::ActType::Notice:
      return Make<NoticeActivity>();
    case qz::ActType::Redeem:
      return Make<RedeemActivity>();
    case qz::ActType::Invite:
      return Make<InviteActivity>();
    case qz::ActType::NewSignIn:
      return Make<NewSignActivity>();
    case qz::ActType::MonthSignIn:
      return Make<MonthSignInActivity>();
    case qz::ActType::OnlineTime:
      return Make<OnlineActivity>(row);
    case qz::ActType::Fund:
      return Make<GrouthFundActivity>(row);
    default:
      return Make<ListActivity>(row);
  }
}

}  // namespace

void ActivityDlg::onCreate() {
  LoadUI("ActivityDlg");
  bg = &Find("Image_bg");
  CloseOnTouchOutside(*bg);
  for (const ActivityTab tab : kTabs) {
    qz::BtnAddTouch(GetTabButton(tab), [this, tab] { ShowTab(tab, 1); });
  }
  list_ = &Find<ListView>("List_rows");
  // The list reports items from 0: a tap on the first gives index 0 and selects row 1.
  list_->OnItemTap([this](int index) { SelectRow(index + 1); });
}

void ActivityDlg::onEnter() {
  BaseDlg::onEnter();
  for (const ActivityTab tab : kTabs) {
    rows_[tab] = ActivityDataManager::GetInstance().GetActivityData(tab);
  }
  // Any requested tab other than SignIn opens Events, and a request without a page opens row 1.
  const bool onSignIn = start_.tab == qz::ToInt(ActivityTab::SignIn);
  ShowTab(onSignIn ? ActivityTab::SignIn : ActivityTab::Events, start_.page.value_or(1));
}

Button& ActivityDlg::GetTabButton(ActivityTab tab) const {
  return Find<Button>(fmt::format("Button_tab{}", qz::ToInt(tab)));
}

void ActivityDlg::ShowTab(ActivityTab tab, int row) {
  tab_ = tab;
  for (const ActivityTab each : kTabs) {
    Button& button = GetTabButton(each);
    const bool isCurrent = each == tab;
    // The current tab's button is disabled, so a tap on it cannot rebuild the list. Its red point
    // is hidden too, as its rows show their own.
    button.SetEnabled(!isCurrent);
    button.GetTitleLabel().SetColor(isCurrent ? kCurrentTabColor : qz::LIGHT_BLUE);
    qz::ShowRP(button, !isCurrent && !ActivityDataManager::GetInstance().CheckRP(each).empty(),
               kRedPointPlace);
  }
  FillList();
  // The old number belongs to the list that FillList has just replaced. With 0, SelectRow has no
  // former row to unmark.
  selected_ = 0;
  SelectRow(row);
}

void ActivityDlg::FillList() {
  list_->RemoveAllItems();
  for (const ActivityRecord& row : rows_[tab_]) {
    Node& item = list_->PushItem(LoadLayout("ActivityItem"));
    item.Find<Label>("Text_name").SetText(row.name);
    if (row.icon != 0) {
      item.Find<Sprite>("Image_icon").SetPicture(fmt::format("UI/activity/icon{}.png", row.icon));
    }
  }
  // These positions are asked for now, while the rows date from the opening, so a position may
  // have no item. Position 3 marks item 2.
  for (const int row : ActivityDataManager::GetInstance().CheckRP(tab_)) {
    if (Node* item = list_->GetItem(row - 1)) {
      qz::ShowRP(item->Find("Image_plate"), true, kRedPointPlace);
    }
  }
  list_->ScrollToStart();
}

void ActivityDlg::SelectRow(int row) {
  MarkRow(selected_, false);
  selected_ = row;
  MarkRow(row, true);
  ShowPage(row);
}

void ActivityDlg::MarkRow(int row, bool selected) {
  Node* item = list_->GetItem(row - 1);
  if (!item) return;
  auto& plate = item->Find<Sprite>("Image_plate");
  plate.SetPicture(selected ? "UI/scale9/huodong_button1.png" : "UI/scale9/huodong_button2.png");
  item->Find("Image_arrow").SetVisible(selected);
  // Selecting a row counts as seeing it, so its red point goes. FillList must therefore have set
  // the red points before SelectRow runs.
  if (selected) qz::ShowRP(plate, false);
}

void ActivityDlg::ShowPage(int row) {
  // The tab is part of the key, because row 1 exists in both tabs and stands for different pages.
  const std::pair key{tab_, row};
  const ActivityRecord* record = qz::AtPosition(rows_[tab_], row);
  if (record && !pages_.contains(key)) {
    const Node& place = bg->Find("Node_page");
    pages_[key] = &bg->AddChild(MakePage(*record))
                       .SetAnchor(anchor::kCenter)
                       .SetPosition(place.GetPosition());
  }
  // Runs even when the row has no record: no key matches then, and all pages are hidden.
  for (const auto& [each, page] : pages_) page->SetVisible(each == key);
}

}  // namespace client
