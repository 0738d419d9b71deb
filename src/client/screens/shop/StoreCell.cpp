#include "client/screens/shop/StoreCell.h"

#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr double kStaggerSeconds = 0.05;
constexpr double kSettleSeconds = 0.2;
constexpr double kSoldOutScale = 0.96;
constexpr int kSoldOutOpacity = 130;

constexpr double kLimitedCountSize = 18;
constexpr Vec2 kLimitedCountPlace{0.5, 0.23};
constexpr double kQuantitySize = 20;
constexpr Vec2 kQuantityPlace{0.5, 0.35};

// Each department's card, the touchable cell it stands centred in, and its selection frame.
struct Look {
  const char* layout;
  Size cell;
  Size frame;
};

Look LookOf(qz::BuyType kind) {
  if (kind == qz::BuyType::Chest) return {"TopupChestItem", {350, 330}, {320, 350}};
  if (kind == qz::BuyType::Gold || kind == qz::BuyType::WarGold) {
    return {"TopupChargeItem", {210, 330}, {195, 350}};
  }
  return {"StoreItem", {260, 280}, {170, 300}};
}

Action Settle(const StoreEntry& entry) {
  const bool soldOut = entry.IsSoldOut();
  return Parallel(Ease(ScaleTo(kSettleSeconds, soldOut ? kSoldOutScale : 1), ease::BackOut),
                  FadeTo(kSettleSeconds, soldOut ? kSoldOutOpacity : kOpaque));
}

std::string DescribeStock(const StoreEntry& entry) {
  return fmt::format("{}/{}", entry.remain, entry.max_num);
}

// A chest stands free on its pedestal.
Owned<Sprite> MakeIcon(const qz::StoreCommodity& commodity, bool isChest) {
  if (commodity.image.empty()) return qz::CreateItemIcon(commodity.item, /*noFrame=*/isChest);
  return Make<Sprite>(qz::Png(commodity.image));
}

}  // namespace

StoreCell::StoreCell(qz::BuyType kind, const StoreEntry& entry, int position) : entry_(entry) {
  const Look look = LookOf(kind);
  SetSize(look.cell);
  SetTag(position);
  AddChild(LoadLayout(look.layout)).SetAnchor(anchor::kCenter).SetPosition(look.cell.Center());
  card_ = &Find("Image_bg");
  Find("seleSpt").SetSize(look.frame).SetAnchor(anchor::kCenter).SetPosition(card_->GetSize().Center());
  if (const qz::StoreCommodity* commodity = entry.GetCommodity()) {
    ShowCommodity(*commodity, entry, kind == qz::BuyType::Chest);
  }
  card_->SetScale(0).SetOpacity(0);
  card_->Run(Sequence(Delay((position - 1) * kStaggerSeconds), Settle(entry)));
}

void StoreCell::SetSelected(bool selected) { Find("seleSpt").SetVisible(selected); }

void StoreCell::ShowStock(const StoreEntry& entry) {
  entry_ = entry;
  ShowCount(DescribeStock(entry), kLimitedCountSize, kLimitedCountPlace);
  Find("Image_sold_out").SetVisible(entry.IsSoldOut());
  card_->StopAllActions();
  card_->Run(Settle(entry));
}

void StoreCell::ShowCount(std::string text, double size, Vec2 place) {
  Find<Label>("timeLabel")
      .SetText(std::move(text))
      .SetFontSize(size)
      .SetPosition(card_->GetSize().At(place));
}

void StoreCell::ShowCommodity(const qz::StoreCommodity& commodity, const StoreEntry& entry,
                              bool isChest) {
  Find<Label>("Text_name").SetText(qz::Tables().items.GetItemInfo(commodity.item)->name);
  qz::AddRelaPos(Find("Image_item_bg"), MakeIcon(commodity, isChest)).SetName("icon");
  Find<Sprite>("Image_icon").SetPicture(qz::GetItemIcon(commodity.consume_type));
  Find<Label>("Text_price").SetNumber(commodity.price);

  if (entry.IsLimited()) {
    ShowCount(DescribeStock(entry), kLimitedCountSize, kLimitedCountPlace);
  } else if (!isChest) {
    ShowCount(fmt::format("X{}", commodity.quantity), kQuantitySize, kQuantityPlace);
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
