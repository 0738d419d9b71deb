/*
 * Draws the chosen entry on the widget itself and the others as buttons in a child node, the list.
 * A touch on the widget toggles the list, and a touch elsewhere closes it. Choose asks the entry's
 * callback first and then redraws, which removes the list with the other children.
 */
#include "client/dormant/widgets/DropdownList.h"

#include "client/ui/Toolkit.h"
#include "rules/Lookup.h"

namespace client {
namespace {

constexpr double kSettleSeconds = 0.1;
constexpr Vec2 kIconPlace{0.9, 0.5};
constexpr double kIconScale = 0.6;

Owned<Button> MakeFace(const DropdownEntry& entry) {
  const std::string& pressed = entry.pressBg.empty() ? entry.normalBg : entry.pressBg;
  const std::string& disabled = entry.disableBg.empty() ? pressed : entry.disableBg;
  if (entry.disable) return Make<Button>(disabled, disabled, disabled);
  return Make<Button>(entry.normalBg, pressed, disabled);
}

}  // namespace

DropdownList::DropdownList(std::vector<DropdownEntry> entries, DropdownOptions options)
    : entries_(std::move(entries)), options_(std::move(options)), index_(options_.initIndex) {
  ShowChosen();
  SetTouchListener({.began = [this](const Touch& touch) { return OnTouch(touch); }});
}

bool DropdownList::OnTouch(const Touch& touch) {
  if (!HitTest(touch.position)) {
    // Only a touch that closes an open list is used up here; otherwise it is left to others.
    if (!std::exchange(countsAsOpen_, false)) return false;
    list_.Remove();
    return true;
  }
  list_.Remove();
  if (!countsAsOpen_) Unfold();
  // The new state is worked out now, but stored only after the delay, so until then touches are
  // judged by the old one.
  After(kSettleSeconds, [this, open = !countsAsOpen_] { countsAsOpen_ = open; });
  G_SoundUtil->PlaySound(sound::kButton);
  return true;
}

void DropdownList::ShowChosen() {
  RemoveAllChildren();
  // An index without an entry leaves the widget with no caption.
  const DropdownEntry* chosen = qz::AtPosition(entries_, index_);
  if (!chosen) return;
  SetPicture(options_.normalMainBg.empty() ? chosen->normalBg : options_.normalMainBg);
  Caption(*this, *chosen, true);
}

void DropdownList::Unfold() {
  list_ = Add<Node>();
  // The row advances only for entries that are shown: with entry 2 of three chosen, entries 1 and
  // 3 hang one and two heights below.
  for (int index = 1, row = 1; index <= std::ssize(entries_); ++index) {
    if (index == index_) continue;
    const DropdownEntry& entry = entries_[index - 1];
    auto& button = list_->AddChild(MakeFace(entry));
    button.SetAnchor(anchor::kBottomLeft).SetPosition(0, -GetHeight() * row++);
    Caption(button, entry, !entry.disable);
    qz::BtnAddTouch(button, [this, index] { Choose(index); });
  }
}

void DropdownList::Choose(int index) {
  const auto& accepts = entries_[index - 1].callfunc;
  // A refusal keeps the index and the picture as they were.
  if (accepts && !accepts(index)) return;
  index_ = index;
  countsAsOpen_ = false;
  ShowChosen();
}

void DropdownList::Caption(Node& face, const DropdownEntry& entry, bool withIcon) const {
  qz::BtnSetTitle(face, entry.str, options_.fontSize);
  if (!withIcon || entry.icon.empty()) return;
  qz::AddRelaPos(face, Make<Sprite>(entry.icon), 1, kIconPlace)
      .SetName("icon")
      .SetScale(kIconScale);
}

}  // namespace client
