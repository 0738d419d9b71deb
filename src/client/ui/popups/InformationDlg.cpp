/*
 * Fills the reward pop-up from its data: a skill's picture and name if an icon is given, otherwise
 * a scrolling grid of item cards. InformationManager shows one such dialog at a time and waits for
 * onExit to report before it opens the next.
 */
#include "client/ui/popups/InformationDlg.h"

#include "client/ui/Toolkit.h"
#include "client/ui/popups/InformationManager.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr int kPerRow = 4;
constexpr double kRowHeight = 240;
// A lone row is given a little more than one row's height, which lifts it to the middle of the
// view.
constexpr double kLoneRows = 1.2;
constexpr double kViewBottom = 40;
constexpr double kViewInset = 100;
constexpr double kCardShare = 0.95;
constexpr double kRowSpan = 410;
constexpr double kRowLeft = 90;
constexpr double kBottomRowCentre = 120;

Owned<Widget> MakeCard(const qz::ItemAmount& item) {
  auto card = LoadLayout("BackpackItem");
  qz::AddRelaPos(card->Find("Image_border"), qz::CreateItemIcon(item.itemId));
  card->Find<Label>("Text_num").SetText(fmt::format("x{}", item.num));
  // The item must be in the tables, as its record is used unchecked; InformationManager drops
  // rewards with unknown items before it makes the dialog.
  card->Find<Label>("Text_name").SetText(qz::Tables().items.GetItemInfo(item.itemId)->name);
  card->SetAnchor(anchor::kCenter);
  return card;
}

}  // namespace

void InformationDlg::onCreate() {
  LoadUI("InfoDlg");
  // Must be set before ShowItems, which measures the panel and adds the view to it.
  bg = &Find("Image_bg");
  SetTitle(qz::WordPicture(data_.title));
  if (data_.icon.empty()) {
    ShowItems();
  } else {
    ShowIcon();
  }
  SetTouchListener({.began = [this](const Touch&) {
    close();
    return true;
  }});
}

// Reported on leaving the scene rather than in close, so the queue also moves on when the dialog
// goes down with its scene. Without this report no further reward would show.
void InformationDlg::onExit() { InformationManager::GetInstance().OnShowDone(qz::ShowInfo::Item); }

void InformationDlg::DidEnter() {
  qz::CreateUIEffect(Find("Image_icon"), qz::UIEffect("EFT_dedaojineng_01"));
}

void InformationDlg::ShowIcon() {
  Node& light = Find("spr_light").SetVisible(true);
  qz::CreateUIEffect(light, qz::UIEffect("EFT_dedaojineng_02"), {.zorder = -1, .loop = true});
  Find<Sprite>("Image_icon").SetPicture(data_.icon).SetVisible(true);
  Find("Image_textBg").SetVisible(true);
  Find<Label>("Text_name").SetText(data_.name);
}

void InformationDlg::ShowItems() {
  const int count = static_cast<int>(data_.items.size());
  const int perRow = std::min(count, kPerRow);
  // The whole-number division rounds up: 9 items give 12 / 4 = 3 rows. Up to 4 items count as 1.2
  // rows.
  const double rows = count > kPerRow ? (count + kPerRow - 1) / kPerRow : kLoneRows;

  auto& view =
      bg->AddAt<ScrollView>({0, kViewBottom}, Size{bg->GetWidth(), bg->GetHeight() - kViewInset});
  view.SetContentSize({bg->GetWidth(), rows * kRowHeight});
  view.OnTap([this] { close(); });

  // Every row is spaced as the first one.
  for (int index = 0; index < count; ++index) {
    auto& card = view.GetContent().AddChild(MakeCard(data_.items[index]));
    const double width = card.Find("item_bg").GetWidth() * kCardShare;
    // The gaps share what the cards leave of the span, which centres a row of any length on x =
    // 295. Four cards of width 95 get gaps of 25 and stand at 115, 235, 355 and 475; a lone card
    // gets 205 and stands at 295.
    const double gap = (kRowSpan - width * (perRow - 1)) / (perRow + 1);
    const int column = index % kPerRow + 1;
    const int row = index / kPerRow + 1;
    // Heights count up from the bottom, so the first row has the largest: of 3 rows it stands at
    // 600 and the last at 120. A lone row stands at 120 + 0.2 * 240 = 168.
    card.SetPosition((column - 1) * width + column * gap + kRowLeft,
                     kBottomRowCentre + (rows - row) * kRowHeight);
  }
}

}  // namespace client
