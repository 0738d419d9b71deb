#include "client/screens/collection/units/UnitTree.h"

#include "client/ui/Toolkit.h"
#include "client/ui/widgets/TabButton.h"
#include "rules/GameTables.h"

namespace client {
namespace {

// As shares of the area; rows and columns are centred in it.
constexpr double kRowGap = 0.35;
constexpr double kRowWidth = 0.64;  // between the outer columns
constexpr double kLineWidth = 8;
constexpr double kQuarterTurn = 90;

Vec2 PlaceOf(int row, int rows, int column, int columns) {
  const double middleRow = (std::max(rows, 2) - 1) / 2.0;
  const double across = columns > 1 ? column / (columns - 1.0) - 0.5 : 0;
  return anchor::kCenter + Vec2{across * kRowWidth, (middleRow - row) * kRowGap};
}

}  // namespace

UnitTree::UnitTree(Size size, int rootId, const std::function<void(const qz::ActorInfo&)>& onPick)
    : Node(size) {
  const auto& units = qz::Tables().actors.GetSoldierInfos();
  const qz::EvolutionTree tree = qz::SearchTree(units, rootId).value_or(qz::EvolutionTree{});
  std::map<int, Vec2> places;
  std::vector<TabButtonItem> items;
  for (int row = 0; row < std::ssize(tree); ++row) {
    for (int column = 0; const qz::TreeNode& node : tree[row]) {
      const Vec2 place = size.At(PlaceOf(row, static_cast<int>(tree.size()), column++,
                                         static_cast<int>(tree[row].size())));
      places[node.id] = place;
      if (row > 0) Connect(places[node.father], place);
      const qz::ActorInfo& unit = units.at(node.id);
      const auto pick = [onPick, &unit](int) {
        onPick(unit);
        return true;
      };
      items.push_back({.tab = &CreateTreeItem(unit, place),
                       .callfunc = pick,
                       .normalImageFile = "UI/camp/changzhang_Item.png",
                       .highImageFile = "UI/camp/duobianxingkuang3.png"});
    }
  }
  Add<TabButton>(std::move(items));
}

Sprite& UnitTree::CreateTreeItem(const qz::ActorInfo& unit, Vec2 place) {
  auto& item = AddChild(LoadLayout("TreeItem"), 1);
  item.SetPosition(place).SetName(fmt::format("Unit_{}", unit.id));
  item.Find<Sprite>("Image_item_bg").SetPicture(qz::Png(unit.head));
  item.Find<Label>("Text_num").SetNumber(unit.cost);
  return item.Find<Sprite>("Image_bg");
}

// Down from the father, across halfway between the rows, and down to the child.
void UnitTree::Connect(Vec2 father, Vec2 child) {
  const double fork = (father.y + child.y) / 2;
  AddLine(father, {father.x, fork});
  AddLine({child.x, fork}, child);
  if (father.x != child.x) AddLine({father.x, fork}, {child.x, fork});
}

void UnitTree::AddLine(Vec2 from, Vec2 to) {
  const bool level = from.y == to.y;
  const double length = level ? std::abs(to.x - from.x) + kLineWidth / 2 : std::abs(to.y - from.y);
  AddAt<Sprite>((from + to) * 0.5, "UI/camp/xian.png", Size{kLineWidth, length})
      .SetRotation(level ? kQuarterTurn : 0);
}

}  // namespace client
