/*
 * Lays out the evolution tree of one unit in shares of the area, which become positions only when
 * an item or a line is placed. The constructor does all the work: for each row it draws the fork
 * and the lines into the gaps, adds an item for each unit and collects a tab for it. One TabButton
 * takes all the tabs at the end, and a tab's callback passes its unit to onPick.
 */
#include "client/screens/collection/units/UnitTree.h"

#include <array>

#include "client/ui/Toolkit.h"
#include "client/ui/widgets/TabButton.h"
#include "rules/GameTables.h"

namespace client {
namespace {

// As shares of the area: rows are centred in it, and a row's units take these columns.
constexpr double kRowGap = 0.35;
constexpr std::array kColumns{0.2, 0.5, 0.8};
constexpr int kFewestRows = 2;
constexpr double kLineWidth = 8;
constexpr double kQuarterTurn = 90;

// Row 0 gets the largest y. Of two rows the middle is 0.5, so they lie 0.175 above and below the
// centre. A half row gives the gap between two rows, where the forks run.
double RowY(double row, int rows) {
  const double middleRow = (std::max(rows, kFewestRows) - 1) / 2.0;
  return anchor::kCenter.y + (middleRow - row) * kRowGap;
}

// One unit stands in the middle, two at the sides, three fill the row.
Vec2 PlaceOf(int row, int rows, int column, int columns) {
  // Two units take places 0 and 2, a single one takes 1, and three take 0, 1 and 2. A row may hold
  // three at most, as kColumns has no further entry.
  const int place = columns == 2 ? column * 2 : columns == 1 ? 1 : column;
  return {kColumns[place], RowY(row, rows)};
}

}  // namespace

UnitTree::UnitTree(Size size, int rootId, const std::function<void(const qz::ActorInfo&)>& onPick)
    : Node(size) {
  const auto& units = qz::Tables().actors.GetSoldierInfos();
  // A root without a tree gives no rows, so the area stays empty.
  const qz::EvolutionTree tree = qz::SearchTree(units, rootId).value_or(qz::EvolutionTree{});
  const int rows = std::max(static_cast<int>(tree.size()), kFewestRows);
  std::vector<TabButtonItem> items;
  for (int row = 0; row < std::ssize(tree); ++row) {
    const int columns = static_cast<int>(tree[row].size());
    if (row > 0 && columns > 1) AddFork(RowY(row - 0.5, rows));
    for (int column = 0; const qz::TreeNode& node : tree[row]) {
      const Vec2 share = PlaceOf(row, rows, column++, columns);
      if (row > 0) AddLine(share, {share.x, RowY(row - 0.5, rows)});
      // As rows is at least two, a root that stands alone still gets its line towards the next
      // row.
      if (row < rows - 1) AddLine(share, {share.x, RowY(row + 0.5, rows)});
      const qz::ActorInfo& unit = units.at(node.id);
      // onPick is copied, because the parameter may be gone by the time of a tap. The unit is held
      // by reference, so its table record must outlive this node.
      const auto pick = [onPick, &unit](int) {
        onPick(unit);
        return true;
      };
      items.push_back({.tab = &CreateTreeItem(unit, size.At(share)),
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

// Across the outer columns, halfway between a row and the one that forks from it.
void UnitTree::AddFork(double y) { AddLine({kColumns.front(), y}, {kColumns.back(), y}); }

// From and to shares of the area.
void UnitTree::AddLine(Vec2 from, Vec2 to) {
  const Vec2 start = GetSize().At(from);
  const Vec2 end = GetSize().At(to);
  // The exact comparison holds because AddFork passes the same y for both ends.
  const bool level = start.y == end.y;
  const double length =
      level ? std::abs(end.x - start.x) + kLineWidth / 2 : std::abs(end.y - start.y);
  AddAt<Sprite>((start + end) * 0.5, "UI/camp/xian.png", Size{kLineWidth, length})
      .SetRotation(level ? kQuarterTurn : 0)
      .SetName("Connector");
}

}  // namespace client
