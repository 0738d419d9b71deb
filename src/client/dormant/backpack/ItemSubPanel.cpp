/*
 * Asks the player to confirm a compose or break, showing the price next to the item spent and the
 * result next to the target. The constructor picks a layout by use and looks up the rule; both
 * paths end in SetPrice, which decides whether the confirm button works. The answers go back
 * through the two callbacks of the offer.
 */
#include "client/dormant/backpack/ItemSubPanel.h"

#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"

namespace client {
namespace {

// Indexed by option - 1, so option 2 costs 30.
constexpr std::array kBookPrices{15, 30};
constexpr Color kUnchosen{100, 100, 100};

const char* LayoutOf(qz::ItemUseType use) {
  if (use == qz::ItemUseType::ComposeBook) return "dormant/ItemSubCompose2";
  return use == qz::ItemUseType::Break ? "dormant/ItemSubBreak" : "dormant/ItemSubCompose1";
}

}  // namespace

ItemSubPanel::ItemSubPanel(Offer offer, const Backpack& backpack) : owned_(offer.owned.num) {
  const int itemId = offer.owned.itemId;
  SetSize(AddChild(LoadLayout(LayoutOf(offer.use))).GetSize());
  Find<Sprite>("Image_icon_from").SetPicture(qz::GetItemIcon(itemId));
  // Disabled until SetPrice finds the price affordable. An item without a rule never gets a price,
  // so its button stays disabled.
  qz::BtnAddTouch(Find<Button>("Button_yes_3").SetEnabled(false), std::move(offer.onConfirm));
  qz::BtnAddTouch(Find<Button>("Button_no"), std::move(offer.onCancel));

  if (offer.use == qz::ItemUseType::ComposeBook) {
    qz::BtnAddTouch(Find<Widget>("kuang_2"), [this] { ChooseOption(1); });
    qz::BtnAddTouch(Find<Widget>("kuang_3"), [this] { ChooseOption(2); });
    // Gives the panel a valid choice and price before the player touches either frame.
    ChooseOption(1);
  } else if (offer.use == qz::ItemUseType::Break) {
    if (const auto rule = backpack.GetBreakRule(itemId)) {
      ShowTarget(rule->target, fmt::format("{}~{}", rule->min, rule->max));
      // Breaking uses up one item; the rule's range describes the yield.
      SetPrice(1);
    }
  } else if (const auto rule = backpack.GetComposeRule(itemId)) {
    ShowTarget(rule->target, "x1");
    SetPrice(rule->price);
  }
}

// kuang_1 is the source, so option 1 is kuang_2 and option 2 is kuang_3.
Node& ItemSubPanel::FrameOf(int option) const { return Find(fmt::format("kuang_{}", option + 1)); }

void ItemSubPanel::ChooseOption(int option) {
  option_ = option;
  for (const int other : {1, 2}) {
    FrameOf(other).SetColor(other == option ? kWhite : kUnchosen);
    FrameOf(other).Find("Node_chosen").SetVisible(other == option);
  }
  SetPrice(kBookPrices[option - 1]);
}

void ItemSubPanel::ShowTarget(int itemId, std::string amount) {
  const qz::ItemInfo* target = qz::Tables().items.GetItemInfo(itemId);
  Find<Sprite>("Image_icon_to").SetPicture(qz::GetItemIcon(itemId));
  GetTargetFrame().Find<Label>("Text_num").SetText(std::move(amount));
  GetTargetFrame().Find<Label>("Text_name").SetText(target ? target->name : "");
}

void ItemSubPanel::SetPrice(int price) {
  // Must be stored first, as IsAffordable compares this value with the owned count.
  price_ = price;
  auto& cost = GetSourceFrame().Find<Label>("Text_num");
  cost.SetText(fmt::format("x{}", price)).SetColor(IsAffordable() ? qz::WHITE : qz::RED);
  Find<Button>("Button_yes_3").SetEnabled(IsAffordable());
}

}  // namespace client
