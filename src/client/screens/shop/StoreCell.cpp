/*
 * Builds the card for one store entry and keeps its stock up to date. The constructor picks a
 * layout by department, fills in the commodity and lets the card grow from nothing. ShowStock
 * later replaces the entry and runs Settle again, so the entrance and a change of stock end in the
 * same look.
 */
#include "client/screens/shop/StoreCell.h"

#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr double kStaggerSeconds = 0.05;
constexpr double kSettleSeconds = 0.2;
constexpr double kSoldOutScale = 0.96;
constexpr int kSoldOutOpacity = 130;

// Each department's card, in its touchable cell.
const char* LayoutOf(qz::BuyType kind) {
  if (kind == qz::BuyType::Chest) return "TopupChestItem";
  if (kind == qz::BuyType::Gold || kind == qz::BuyType::WarGold) return "TopupChargeItem";
  return "StoreItem";
}

// The targets are absolute, so this works from whatever state the card is in: sold out it ends at
// scale 0.96 and opacity 130, otherwise at full size and opaque.
Action Settle(const StoreEntry& entry) {
  const bool soldOut = entry.IsSoldOut();
  return Parallel(Ease(ScaleTo(kSettleSeconds, soldOut ? kSoldOutScale : 1), ease::BackOut),
                  FadeTo(kSettleSeconds, soldOut ? kSoldOutOpacity : kOpaque));
}

std::string DescribeStock(const StoreEntry& entry) {
  return fmt::format("{}/{}", entry.remain, entry.max_num);
}

// A good's own picture where the table gives one (a chest stands free on its pedestal), else the
// item's framed icon.
Owned<Sprite> MakeIcon(const qz::StoreCommodity& commodity) {
  if (commodity.image.empty()) return qz::CreateItemIcon(commodity.item);
  return Make<Sprite>(qz::Png(commodity.image));
}

}  // namespace

StoreCell::StoreCell(qz::BuyType kind, const StoreEntry& entry, int position) : entry_(entry) {
  SetSize(AddChild(LoadLayout(LayoutOf(kind))).GetSize());
  SetTag(position);
  card_ = &Find("Image_bg");
  // An entry without a commodity leaves the layout unfilled, but its card still appears.
  if (const qz::StoreCommodity* commodity = entry.GetCommodity()) {
    ShowCommodity(*commodity, entry, kind == qz::BuyType::Chest);
  }
  card_->SetScale(0).SetOpacity(0);
  // Positions count from 1: the first card starts at once, and the fourth waits 0.15 seconds.
  card_->Run(Sequence(Delay((position - 1) * kStaggerSeconds), Settle(entry)));
}

void StoreCell::SetSelected(bool selected) { Find("seleSpt").SetVisible(selected); }

void StoreCell::ShowStock(const StoreEntry& entry) {
  entry_ = entry;
  Find<Label>("timeLabel").SetText(DescribeStock(entry));
  Find("Image_sold_out").SetVisible(entry.IsSoldOut());
  // An entrance or an earlier Settle may still be running and would work against the new one.
  // Stopped halfway, the card goes on from the scale it has reached.
  card_->StopAllActions();
  card_->Run(Settle(entry));
}

void StoreCell::ShowCommodity(const qz::StoreCommodity& commodity, const StoreEntry& entry,
                              bool isChest) {
  Find<Label>("Text_name").SetText(qz::Tables().items.GetItemInfo(commodity.item)->name);
  qz::AddRelaPos(Find("Image_item_bg"), MakeIcon(commodity)).SetName("icon");
  Find<Sprite>("Image_icon").SetPicture(qz::GetItemIcon(commodity.consume_type));
  Find<Label>("Text_price").SetNumber(commodity.price);

  // A limited good shows its stock, such as 3/5, and an unlimited one the quantity sold at a time;
  // an unlimited chest shows neither.
  if (entry.IsLimited()) {
    Find<Label>("timeLabel").SetText(DescribeStock(entry));
  } else if (!isChest) {
    Find<Label>("Text_quantity").SetText(fmt::format("X{}", commodity.quantity));
  }
  Find("Image_sold_out").SetVisible(entry.IsSoldOut());

  qz::BtnAddTouch(Find<Button>("Button_info"), [item = commodity.item, isChest] {
    if (isChest) {
      g_MC->OpenModule(screen::OpenBox{.item_id = item});
    } else {
      g_MC->OpenModule(screen::ItemDetail{.itemId = item});
    }
  });
}

}  // namespace client
