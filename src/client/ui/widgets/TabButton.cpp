/*
 * Makes selectable tabs of images that it does not own. The constructor goes to SetUp at once, or
 * after the opening animation has had its time; only there do the tabs get their tap handlers and
 * their two captions, of which one shows at a time. Taps and outside calls meet in changeCount,
 * which restyles the tab left and the tab entered.
 */
#include "client/ui/widgets/TabButton.h"

#include "engine/animation/SkeletonUnit.h"
#include "engine/text/RichText.h"

namespace client {

TabButton::TabButton(std::vector<TabButtonItem> items, TabButtonOptions options)
    : options_(std::move(options)) {
  for (TabButtonItem& item : items) tabs_.push_back({std::move(item)});
  if (!options_.spineInfo) {
    SetUp();
    return;
  }
  for (int index = 1; Tab & tab : tabs_) {
    const bool selected = index++ == options_.autoSelectIndex;
    tab.spine->PlayAni(selected ? options_.spineInfo->focusInit : options_.spineInfo->normalInit,
                       false);
  }
  After(options_.spineInfo->initTime, [this] { SetUp(); });
}

void TabButton::SetUp() {
  for (int count = 0; Tab & tab : tabs_) {
    const int index = ++count;
    const bool selected = index == options_.autoSelectIndex;
    // The images are not children of the group, so a tap may come after it has gone; the reference
    // then tests false.
    tab.tab->OnTap([group = NodeRef<TabButton>(*this), index] {
      if (group && group->enabled_) group->changeCount(index);
    });
    if (selected && tab.highImageSize) tab.tab->SetSize(*tab.highImageSize);
    tab.label = AddCaption(tab, options_.normalTextColor, tab.normalIconFile);
    tab.hlLabel = AddCaption(tab, options_.highTextColor.value_or(options_.normalTextColor),
                             tab.highIconFile);
    ShowCaption(tab, selected);
  }
  // By then the constructor has returned, so a callfunc can use the group its owner stored.
  // started_ is set after the selection, which thus does not play toFocus over the opening
  // animation.
  After(0, [this] {
    changeCount(options_.autoSelectIndex);
    started_ = true;
  });
}

void TabButton::changeCount(int index) {
  if (index == current_ || index < 1 || index > std::ssize(tabs_)) return;
  Tab& next = tabs_[index - 1];
  // Asked before anything changes, so a refusal leaves the old tab as it was.
  if (next.callfunc && !next.callfunc(index)) return;

  if (current_ > 0) Restyle(tabs_[current_ - 1], false);
  // The first selection counts as its own predecessor; selecting 1 and then 3 gives last 1,
  // current 3.
  last_ = current_ > 0 ? current_ : index;
  current_ = index;
  Restyle(next, true);
}

void TabButton::setVisible(bool visible) {
  for (Tab& tab : tabs_) tab.tab->SetVisible(visible);
}

Node* TabButton::AddCaption(Tab& tab, Color color, const std::string& icon) const {
  auto caption = Make<RichText>(Size{}, TextStyle{.size = options_.textSize, .color = color});
  if (!tab.text.empty()) caption->AddText(tab.text);
  if (!icon.empty()) caption->AddPicture(icon, tab.iconScale);
  caption->PlaceAt(options_.textPos);
  return &tab.tab->AddChild(std::move(caption), 1);
}

void TabButton::ShowCaption(Tab& tab, bool selected) const {
  // Captions do not exist until SetUp has run, and changeCount can be called earlier.
  if (!tab.label) return;
  tab.label->SetVisible(!selected);
  tab.hlLabel->SetVisible(selected);
}

void TabButton::Restyle(Tab& tab, bool selected) const {
  if (const auto& animations = options_.spineInfo) {
    if (const auto size = selected ? tab.highImageSize : tab.normalImageSize) {
      tab.tab->SetSize(*size);
    }
    if (started_) tab.spine->PlayAni(selected ? animations->toFocus : animations->toNormal, false);
  } else {
    tab.tab->SetPicture(selected ? tab.highImageFile : tab.normalImageFile);
  }
  ShowCaption(tab, selected);
}

}  // namespace client
