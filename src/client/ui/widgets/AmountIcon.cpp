/*
 * Scales a tappable item icon to a square as high as its slot and adds the count caption to it.
 */
#include "client/ui/widgets/AmountIcon.h"

#include "client/ui/Toolkit.h"
#include "client/ui/widgets/TapIcons.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr double kIconSide = 100;
constexpr double kGap = 8;

}  // namespace

AmountIcon& AmountIcon::Fill(Node& slot, const qz::ItemAmount& amount) {
  return slot.Add<AmountIcon>(amount, slot.GetHeight());
}

void AmountIcon::FillRow(Node& slot, const std::vector<qz::ItemAmount>& amounts) {
  double left = 0;
  for (const qz::ItemAmount& amount : amounts) {
    // Skipped before `left` moves on, so an unknown item leaves no gap: in a slot 60 high the
    // shown ones stand at 0, 68 and 136.
    if (!qz::Tables().items.GetItemInfo(amount.itemId)) continue;
    Fill(slot, amount).SetX(left);
    left += slot.GetHeight() + kGap;
  }
}

AmountIcon::AmountIcon(const qz::ItemAmount& amount, double side) : Widget(Size{side, side}) {
  qz::AddRelaPos(*this, Make<TouchIcon>(amount.itemId, true)).SetScale(side / kIconSide);
  Node& caption = AddChild(LoadLayout("AmountIcon"));
  caption.Find<Label>("Text_count").SetText(fmt::format("x{}", amount.num));
}

}  // namespace client
