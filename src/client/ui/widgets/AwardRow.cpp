#include "client/ui/widgets/AwardRow.h"

#include "client/ui/Toolkit.h"
#include "client/ui/widgets/TapIcons.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr double kFramedIconSide = 100;  // an item's icon in its frame, at scale 1

void FillWithIcon(Node& place, int itemId) {
  qz::AddRelaPos(place, Make<TouchIcon>(itemId, /*withFrame=*/true))
      .SetScale(place.GetWidth() / kFramedIconSide);
}

}  // namespace

void ShowAwards(Node& row, const std::vector<qz::ItemAmount>& awards) {
  const Node& model = row.Find("Award");
  const Vec2 pitch{model.GetWidth(), 0};
  int shown = 0;
  for (const qz::ItemAmount& award : awards) {
    if (!qz::Tables().items.GetItemInfo(award.itemId)) continue;
    Node& cell = row.AddChild(CloneLayout(model));
    cell.SetPosition(model.GetPosition() + pitch * static_cast<double>(shown++));
    FillWithIcon(cell.Find("Node_icon"), award.itemId);
    cell.Find<Label>("Text_count").SetText(fmt::format("x{}", award.num));
  }
}

}  // namespace client
