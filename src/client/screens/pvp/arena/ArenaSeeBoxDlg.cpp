#include "client/screens/pvp/arena/ArenaSeeBoxDlg.h"

#include "client/ui/Toolkit.h"
#include "rules/Chests.h"
#include "rules/tables/CommonInfoManager.h"

namespace client {
namespace {

constexpr int kInFrontZ = 10;
constexpr double kCardPitch = 170;

}  // namespace

void ArenaSeeBoxDlg::onCreate() {
  LoadUI("ArenaSeeBoxDlg");
  CloseOnTouchOutside(Find("Image_bg"));
  Find<Sprite>("Image_chest").SetPicture(qz::GetItemIcon(tier_.item_id));
  Find<Sprite>("Image_boxName").SetPicture(qz::Png(tier_.name));
  const qz::ChestInfo* chest = qz::GetChestInfo(tier_.item_id);
  Find("Panel_cards").SetVisible(chest != nullptr);
  if (!chest) return;
  ShowCurrencies(*chest);
  ShowCards(*chest);
}

void ArenaSeeBoxDlg::ShowCurrencies(const qz::ChestInfo& chest) {
  for (const qz::ChestContent& content : chest.item) {
    const std::string range = fmt::format("{}-{}", content.min, content.max);
    if (content.id == qz::ItemID::Gold) Find<Label>("Text_goldNum").SetText(range);
    if (content.id == qz::ItemID::WarGold) Find<Label>("Text_warGoldNum").SetText(range);
  }
}

void ArenaSeeBoxDlg::ShowCards(const qz::ChestInfo& chest) {
  const std::pair<const char*, std::optional<int>> kinds[] = {
      {"total", chest.total}, {"purple", chest.purple}, {"gold", chest.gold}};
  std::vector<Node*> cards;
  for (const auto& [kind, count] : kinds) {
    Node& card = Find(fmt::format("spr_{}", kind)).SetVisible(count.has_value());
    if (!count) continue;
    card.Find<Label>(fmt::format("Text_num_{}", kind)).SetText(fmt::format("x{}", *count));
    cards.push_back(&card);
  }
  for (double place = (1 - std::ssize(cards)) / 2.0; Node * card : cards) {
    card->PlaceAt(anchor::kCenter, {place++ * kCardPitch, 0});
  }
}

// The chest hops from behind the box onto its edge, and wobbles.
void ArenaSeeBoxDlg::PlayEnterAni() {
  const Action hop =
      Sequence(MoveBy(0.2, {0, 150}), CallWith([](Node& chest) { chest.SetZOrder(kInFrontZ); }),
               MoveBy(0.1, {0, -100}));
  const Action wobble = Sequence(ScaleTo(0.2, 1.8, 2.2), ScaleTo(0.2, 1.2, 1.5), ScaleTo(0.2, 1.5));
  Find("Image_chest").Run(Sequence(hop, wobble));
}

}  // namespace client
