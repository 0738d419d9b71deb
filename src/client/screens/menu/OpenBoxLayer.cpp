/*
 * Reveals items in stages that only move forward: Entering, OneByOne, LayingOut, Done. The
 * constructor makes the icons at scale 0; DidEnter then shows several items one by one, but sends
 * a single one straight to the overview. Each item is counted into wallet_ once, and current_
 * keeps the tally: the overview counts just those from current_ on. Touches skip an item or close
 * the layer, depending on the stage.
 */
#include "client/screens/menu/OpenBoxLayer.h"

#include "client/ui/Toolkit.h"
#include "client/ui/popups/InformationManager.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr int kRevealSound = 68;
constexpr double kFlashScale = 2;
constexpr double kGlowScale = 0.8;
constexpr int kGlowZ = -10;

// The overview has two rows, which grow longer only when ten places do not suffice.
constexpr int kUsualColumns = 5;
constexpr double kRowWidth = 700;
constexpr double kLeastGap = 40;
constexpr double kTopRowY = 250;
constexpr double kBottomRowY = 50;

// The interface animation of that family in the quality's colour; plain items have none.
void AddQualityEffect(Node& icon, int quality, std::string_view family,
                      qz::UIEffectOptions options) {
  static const std::map<int, std::string_view> colours{
      {2, "lv"}, {3, "lan"}, {4, "zi"}, {5, "huang"}};
  if (const std::string_view* colour = qz::FindIn(colours, quality)) {
    qz::CreateUIEffect(icon, qz::UIEffect(fmt::format("{}_{}", family, *colour)),
                       std::move(options));
  }
}

// Places count from 0; a row is centred on x = 0.
Vec2 PlaceInOverview(int place, int columns, double iconWidth) {
  // For icons 100 wide, five columns leave (700 - 400) / 6 = 50 between them, so the first stands
  // at -2 * 150 = -300. Six columns would leave about 29, and kLeastGap makes that 40.
  const double gap = std::max(kLeastGap, (kRowWidth - iconWidth * (columns - 1)) / (columns + 1));
  const double fromCentre = place % columns - (columns - 1) / 2.0;
  return {fromCentre * (iconWidth + gap), place < columns ? kTopRowY : kBottomRowY};
}

Action PopUp(double delay, double seconds) {
  return Sequence(Delay(delay), Ease(ScaleTo(seconds, 1), ease::BackOut));
}

}  // namespace

OpenBoxLayer::OpenBoxLayer(const screen::BoxReveal& request)
    : BaseDlg({}, Backdrop::Picture),
      wallet_(InformationManager::GetInstance().GetWallet().Begin()) {
  LoadUI("OpenBoxLayer");
  Find("Image_rays").Run(Forever(RotateBy(1, 12)));
  for (const qz::ItemAmount& item : request.items) AddItem(item);
  SetTouchListener({.began = [this](const Touch&) {
    OnTouch();
    return false;
  }});
}

// An item that popped up while the backdrop was still coming in would pass unseen, and a touch
// meant for what came before would skip it.
void OpenBoxLayer::DidEnter() {
  if (items_.size() > 1) {
    stage_ = Stage::OneByOne;
    ShowCurrentItem();
  } else {
    ShowAllItems();
  }
}

void OpenBoxLayer::AddItem(const qz::ItemAmount& item) {
  const qz::ItemInfo* info = qz::Tables().items.GetItemInfo(item.itemId);
  // An item missing from the tables is left out, so items_ can be shorter than the request, or
  // empty.
  if (!info) return;
  Node& icon = qz::AddRelaPos(Find("Panel_items"), qz::CreateItemIcon(item.itemId)).SetScale(0);
  Node& captions = icon.AddChild(CloneLayout(Find("Captions")));
  captions.Find<Label>("Text_name").SetText(info->name);
  captions.Find<Label>("Text_num").SetText(fmt::format("x{}", item.num));
  items_.push_back({item, info->quality, &icon});
}

// What is left to show is the player's all the same.
void OpenBoxLayer::close() {
  wallet_.Release();
  BaseDlg::close();
}

void OpenBoxLayer::ShowCurrentItem() {
  const ShownItem& shown = items_[current_];
  Count(shown);
  G_SoundUtil->PlaySound(kRevealSound);
  AddQualityEffect(*shown.icon, shown.quality, "UI_iconchuxian", {.scale = kFlashScale});
  shown.icon->Run(
      Sequence(Ease(ScaleTo(0.4, 1), ease::BackOut), Delay(0.6), Call([this] { ShowNextItem(); })));
}

void OpenBoxLayer::ShowNextItem() {
  // Stopping the actions matters after a touch: the skipped icon's pending call would otherwise
  // advance the reveal a second time.
  items_[current_].icon->SetScale(0).StopAllActions();
  if (++current_ < items_.size()) {
    ShowCurrentItem();
  } else {
    ShowAllItems();
  }
}

void OpenBoxLayer::ShowAllItems() {
  const int count = static_cast<int>(items_.size());
  // Those shown alone are counted already.
  std::for_each(items_.begin() + static_cast<std::ptrdiff_t>(current_), items_.end(),
                [this](const ShownItem& shown) { Count(shown); });
  std::ranges::stable_sort(items_, std::greater{}, &ShownItem::quality);
  stage_ = Stage::LayingOut;
  // Long enough for the last icon to arrive: of five, it starts at 0.75 seconds and takes 0.2,
  // which is 0.95 in all.
  After(0.2 + 0.15 * count, [this] {
    stage_ = Stage::Done;
    Find("Text_hint").SetVisible(true);
  });
  G_SoundUtil->PlaySound(kRevealSound);

  // Three items give 3 columns, seven give 5, and eleven give 6, with the odd one in the upper
  // row.
  const int columns = std::max(std::min(count, kUsualColumns), (count + 1) / 2);
  Node& panel = Find("Panel_items");
  // Shrinking starts at eight columns, with 7 / 8 = 0.875; six and seven keep full size.
  if (columns > kUsualColumns) panel.SetScale(std::min(1.0, (kUsualColumns + 2.0) / columns));
  const Vec2 origin{panel.GetWidth() / 2, 0};
  for (int place = 0; const auto& [item, quality, icon] : items_) {
    AddQualityEffect(*icon, quality, "UI_iconbeijing",
                     {.scale = kGlowScale, .zorder = kGlowZ, .loop = true});
    icon->SetPosition(origin + PlaceInOverview(place, columns, icon->GetWidth()));
    ++place;
    // Here place counts from 1. The lower row has shorter delays and overlaps the upper: of ten,
    // the sixth icon starts at 0.6 seconds, before the fifth at 0.75.
    icon->Run(place <= columns ? PopUp(place * 0.15, 0.2) : PopUp(place * 0.1, 0.15));
  }
}

void OpenBoxLayer::OnTouch() {
  // Entering and LayingOut ignore touches, so a hasty tap cannot close the layer before the items
  // are laid out.
  if (stage_ == Stage::Done) close();
  if (stage_ == Stage::OneByOne) ShowNextItem();
}

}  // namespace client
