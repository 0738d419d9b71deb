/*
 * Writes a chest's amounts into its layout and animates its entrance. Card counts go before the
 * centring, as they decide which cards are visible and thus take a place.
 */
#include "client/ui/widgets/ChestContents.h"

#include "client/ui/Toolkit.h"
#include "rules/Chests.h"

namespace client {
namespace {

constexpr int kInFrontZ = 10;
constexpr double kCardPitch = 158;

void CentreShownChildren(Node& row, double pitch) {
  std::vector<Node*> shown = row.GetChildren();
  std::erase_if(shown, std::not_fn(&Node::IsVisible));
  // Three cards stand at -158, 0 and 158, two at -79 and 79; with none shown the loop below does
  // nothing.
  double x = -pitch * static_cast<double>(std::ssize(shown) - 1) / 2;
  for (Node* child : shown) child->SetX(std::exchange(x, x + pitch));
}

void ShowCardCount(Node& layout, std::string_view kind, std::optional<int> count) {
  Node& card = layout.Find(fmt::format("spr_{}", kind)).SetVisible(count.has_value());
  if (count) card.Find<Label>(fmt::format("Text_num_{}", kind)).SetText(fmt::format("x{}", *count));
}

}  // namespace

void ShowChestContents(Node& layout, const qz::ChestInfo& chest) {
  for (const qz::ChestContent& content : chest.item) {
    // Any content that is not gold goes to the war gold label.
    layout.Find<Label>(content.id == qz::ItemID::Gold ? "Text_goldNum" : "Text_warGoldNum")
        .SetText(fmt::format("{}-{}", content.min, content.max));
  }
  ShowCardCount(layout, "total", chest.total);
  ShowCardCount(layout, "gold", chest.gold);
  ShowCardCount(layout, "purple", chest.purple);
  CentreShownChildren(layout.Find("Panel_cards"), kCardPitch);
}

void HopOntoPanel(Node& chest) {
  // The z-order changes at the top of the hop, so the fall is already in front. The chest ends 50
  // above its start, at scale 1.5.
  const Action hop =
      Sequence(MoveBy(0.2, {0, 150}), CallWith([](Node& icon) { icon.SetZOrder(kInFrontZ); }),
               MoveBy(0.1, {0, -100}));
  const Action wobble = Sequence(ScaleTo(0.2, 1.8, 2.2), ScaleTo(0.2, 1.2, 1.5), ScaleTo(0.2, 1.5));
  chest.Run(Sequence(hop, wobble));
}

}  // namespace client
