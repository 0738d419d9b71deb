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
    if (child != &model && child->GetName() == model.GetName()) child->RemoveFromParent();
  }
}

}  // namespace

void ShowAwards(Node& row, const std::vector<qz::ItemAmount>& awards, AwardTap tap) {
  const Node& model = row.Find("Award");
  RemoveShown(row, model);
  const Vec2 pitch{model.GetWidth(), 0};
  int shown = 0;
  for (const qz::ItemAmount& award : awards) {
    if (!qz::Tables().items.GetItemInfo(award.itemId)) continue;
    Node& cell = row.AddChild(CloneLayout(model));
    cell.SetPosition(model.GetPosition() + pitch * static_cast<double>(shown++));
    Node& place = cell.Find("Node_icon");
    qz::AddRelaPos(place, MakeIcon(award.itemId, tap)).SetScale(place.GetWidth() / kFramedIconSide);
    cell.Find<Label>("Text_count").SetText(fmt::format("x{}", award.num));
  }
}

}  // namespace client
