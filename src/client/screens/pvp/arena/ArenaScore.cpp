/*
 * Shows the state of a run anew at each UpdataWinAndLost: the two halves pop in, the marks for
 * wins and losses follow one by one, and the chests are set at once. The chests come from the tier
 * of the current wins and, while the run goes on, the tier above it. Their tap handlers keep a
 * pointer to the tier, so the table's entries have to stay where they are.
 */
#include "client/screens/pvp/arena/ArenaScore.h"

#include "client/screens/pvp/Ornaments.h"
#include "client/ui/Toolkit.h"
#include "rules/Arena.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr double kHalvesSeconds = 0.5;
constexpr double kPopSeconds = 0.3;

struct MarkRow {
  const char* name;
  int marks;
  double ringDelay;
  double gapSeconds;
  double scale;
};
// Both rows end together: win mark 12 starts at 0.5 + 12 * 0.125 = 2 seconds, loss mark 3 at 0.5 +
// 3 * 0.5 = 2.
constexpr MarkRow kWins{"win", qz::kArenaWinsToFinish, 0.5, 0.125, 1.3};
constexpr MarkRow kLosses{"lost", qz::kArenaLossesToFinish, 0.8, 0.5, 1.5};

void PopIn(Node& node, double delay, double seconds, double scale = 1) {
  node.StopAllActions();
  node.SetScale(0).Run(Sequence(Delay(delay), Ease(ScaleTo(seconds, scale), ease::BackOut)));
}

void ShowMarks(Node& panel, const MarkRow& row, int count) {
  panel.Find<Label>(fmt::format("Text_{}", row.name)).SetNumber(count);
  PopIn(panel.Find(fmt::format("Image_quan_{}", row.name)), row.ringDelay, kPopSeconds);
  for (int index = 1; index <= row.marks; ++index) {
    Node& mark = panel.Find(fmt::format("Image_{}_{}", row.name, index));
    // All marks of the row pop in; the inner picture shows only on those already reached.
    mark.Find("Image").SetVisible(index <= count);
    PopIn(mark, kHalvesSeconds + index * row.gapSeconds, kPopSeconds, row.scale);
  }
}

}  // namespace

ArenaScore::ArenaScore(Node& panel, OnBoxTouch onBoxTouch)
    : panel_(panel),
      onBoxTouch_(std::move(onBoxTouch)),
      currentChestX_(panel.Find("Node_now").GetPosition().x) {
  TurnSlowly(panel.Find("Image_glow"));
}

void ArenaScore::UpdataWinAndLost(int wins, int losses) {
  for (const char* half : {"Panel_left", "Panel_right"})
    PopIn(panel_.Find(half), 0, kHalvesSeconds);
  ShowMarks(panel_, kWins, wins);
  ShowMarks(panel_, kLosses, losses);
  ShowChests(wins, qz::IsArenaRunOver(wins, losses));
}

void ArenaScore::ShowChests(int wins, bool isOver) {
  const qz::CommonInfoManager& tiers = qz::Tables().common;
  const qz::ArenaInfo* current = tiers.GetArenaInfoByWins(wins);
  // At 4 wins in a tier of 3 to 5, the next tier is looked up at 6 wins; if it starts there, the
  // label gets 6 - 4 = 2.
  const qz::ArenaInfo* next =
      current && !isOver ? tiers.GetArenaInfoByWins(current->maxWins + 1) : nullptr;
  ShowChest("now", current);
  ShowChest("next", next);
  if (next) panel_.Find<Label>("Text_nextBox").SetText(qz::w("a00176", next->minWins - wins));
  // With no next chest the current one moves to half the panel's width; currentChestX_ brings it
  // back later.
  panel_.Find("Node_now").SetX(next ? currentChestX_ : panel_.Find("Panel_right").GetWidth() / 2);
  panel_.Find("Image_glow").SetVisible(isOver);
}

void ArenaScore::ShowChest(std::string_view which, const qz::ArenaInfo* tier) {
  Node& group = panel_.Find(fmt::format("Node_{}", which)).SetVisible(tier != nullptr);
  if (!tier) return;
  group.Find<Sprite>(fmt::format("Image_text_{}", which)).SetPicture(qz::Png(tier->name));
  group.Find<Sprite>(fmt::format("Image_box_{}", which))
      .SetPicture(qz::GetItemIcon(tier->item_id))
      .OnTap([onTouch = onBoxTouch_, tier] { onTouch(*tier); });
}

}  // namespace client
