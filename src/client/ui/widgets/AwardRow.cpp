/*
 * Fills award cells: ShowAwards replaces the clones of an earlier call with one clone of the model
 * for each known item, and ShowAward fills each, emptying its icon place first so that a cell can
 * be used again.
 */
#include "client/ui/widgets/AwardRow.h"

#include "client/ui/Toolkit.h"
#include "client/ui/widgets/TapIcons.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr double kFramedIconSide = 100;  // an item's icon in its frame, at scale 1

Owned<Sprite> MakeIcon(int itemId, AwardTap tap) {
  if (tap == AwardTap::OpensDetails) return Make<TouchIcon>(itemId, /*withFrame=*/true);
  return qz::CreateItemIcon(itemId);
}

void RemoveShown(Node& row, const Node& model) {
  for (Node* child : row.GetChildren()) {
    // Clones are known by the model's name, so the address is what spares the model itself.
    if (child != &model && child->GetName() == model.GetName()) child->RemoveFromParent();
  }
}

}  // namespace

void ShowAward(Node& cell, const qz::ItemAmount& award, AwardTap tap) {
  Node& place = cell.Find("Panel_icon");
  place.RemoveAllChildren();
  if (Owned<Sprite> icon = MakeIcon(award.itemId, tap)) {
    qz::AddRelaPos(place, std::move(icon)).SetScale(place.GetWidth() / kFramedIconSide);
  }
  cell.Find<Label>("Text_count").SetText(award.num > 0 ? fmt::format("x{}", award.num) : "");
}

void ShowAwards(Node& row, const std::vector<qz::ItemAmount>& awards, AwardTap tap) {
  const Node& model = row.Find("Award");
  RemoveShown(row, model);
  const Vec2 pitch{model.GetWidth(), 0};
  int shown = 0;
  for (const qz::ItemAmount& award : awards) {
    if (!qz::Tables().items.GetItemInfo(award.itemId)) continue;
    Node& cell = row.AddChild(CloneLayout(model));
    // Counts shown cells, not awards: with cells 110 wide the third one stands 220 right of the
    // model.
    cell.SetPosition(model.GetPosition() + pitch * static_cast<double>(shown++));
    ShowAward(cell, award, tap);
  }
}

}  // namespace client
