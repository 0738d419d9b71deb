/*
 * Shows the battle's goal as a row that slides in from the left over the HUD's top panel, and
 * tells other views how far down that panel's pieces reach. Show adds the banner to the running
 * scene, and entering the scene starts the slide; Hide slides the row back and then removes the
 * banner. The two FreeFieldTop functions find the banners among the panel's children: one counts
 * them all, the other only those over a given box.
 */
#include "client/battle/view/BattleTargetUI.h"

#include <algorithm>
#include <functional>

#include "client/battle/BattleSession.h"
#include "client/battle/scene/BattleSceneBase.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr Vec2 kPlace{25, 500};
// The player's figures under the strip's left end.
constexpr const char* kStatusPanel = "Node_display";
constexpr double kParkedX = -800;
// The row comes to rest at -800 + 780 = -20, a little left of the banner's own place.
constexpr double kSlide = 780;
constexpr double kSlideSeconds = 0.5;
constexpr double kInset = 5;     // of the icon
constexpr double kMargins = 20;  // of the row, around what it holds

std::string TextOf(BattleTargetUI::Goal goal) {
  if (goal == BattleTargetUI::Goal::ProtectKing) return qz::w("a00221");
  return qz::w("a00222", qz::gdMng->waves.GetWaveCount());
}

}  // namespace

BattleTargetUI::BattleTargetUI(Goal goal) : row_(AddChild(LoadLayout("BattleTargetUI"))) {
  row_.Find<Label>("Text_content").SetText(TextOf(goal));
  // From the icon's left on, with no room between them.
  double x = kInset;
  for (const std::string_view name : {"Image_icon", "Text_title", "Text_content"}) {
    Node& piece = row_.Find(name);
    // SetX places the anchor, so the anchor's share of the width is added to bring the left edge
    // to x: a piece 40 wide, anchored at its middle, goes to x + 20.
    piece.SetX(x + piece.GetWidth() * piece.GetAnchor().x);
    x += piece.GetWidth();
  }
  // The difference is the sum of the pieces' widths, as x began at the inset: pieces of 100 in all
  // give a row of 120.
  row_.SetSize({x - kInset + kMargins, row_.GetHeight()});
  row_.SetPosition(kParkedX, 0);
}

BattleTargetUI* BattleTargetUI::Show(Goal goal) {
  BattleSceneBase* scene = BattleSceneBase::GetRunning();
  // Callers get null when no battle scene is running or it has no HUD yet.
  if (!scene || !scene->GetHud()) return nullptr;
  auto& shown = scene->GetHud()->GetTopPanel().AddAt<BattleTargetUI>(kPlace, goal);
  // The view makes room below the goal for the own King as it slides in.
  scene->HoldTheKing(kSlideSeconds);
  return &shown;
}

void BattleTargetUI::Hide() {
  row_.Run(Ease(MoveBy(kSlideSeconds, {-kSlide, 0}), ease::BackIn));
  // The removal waits for as long as the slide lasts, or the row would vanish before it had left.
  After(kSlideSeconds, [this] { RemoveFromParent(); });
}

Rect BattleTargetUI::GetRowsBox() const { return row_.GetWorldBox(); }

Rect BattleTargetUI::GetRestingBox() const {
  Rect box = GetRowsBox();
  const double toScreen = row_.GetWidth() > 0 ? box.size.width / row_.GetWidth() : 1;
  // Moves the box to where the row will rest, even in the middle of its slide. At x -410 it has
  // 390 still to go; if the row is drawn at half size, the box moves by 195. A row without width
  // counts as drawn at full size.
  box.origin.x += (kParkedX + kSlide - row_.GetPosition().x) * toScreen;
  return box;
}

void BattleTargetUI::onEnter() {
  row_.Run(Ease(MoveBy(kSlideSeconds, {kSlide, 0}), ease::BackOut));
}

namespace {

// Of the strip and the banners that count: all of them, or those that pass `counts`.
std::optional<double> LowestOverField(const std::function<bool(const BattleTargetUI&)>& counts) {
  const BattleSceneBase* scene = BattleSceneBase::GetRunning();
  if (!scene || !scene->GetHud()) return std::nullopt;
  const Node& top = scene->GetHud()->GetTopPanel();
  const Node* strip = top.TryFind("Node_strip");
  if (!strip) return std::nullopt;
  double lowest = strip->GetWorldBox().Bottom();
  for (const Node* child : top.GetChildren()) {
    if (const auto* goal = dynamic_cast<const BattleTargetUI*>(child); goal && counts(*goal)) {
      // Heights grow upwards, so the lower edge is the smaller number.
      lowest = std::min(lowest, goal->GetRowsBox().Bottom());
    }
  }
  return lowest;
}

}  // namespace

std::optional<double> FreeFieldTop() {
  return LowestOverField([](const BattleTargetUI&) { return true; });
}

std::optional<double> FreeFieldTop(const Rect& under) {
  const auto isOver = [&under](const Rect& box) {
    // Only the horizontal spans are compared, and boxes whose edges merely touch do not overlap.
    return box.Left() < under.Right() && box.Right() > under.Left();
  };
  // The resting box decides, so that a banner counts from the start of its slide. Its height can
  // be read at any moment, because the slide is purely horizontal.
  std::optional<double> top = LowestOverField(
      [&isOver](const BattleTargetUI& goal) { return isOver(goal.GetRestingBox()); });
  // A value in `top` proves that the running scene and its HUD exist, which the chain of calls
  // relies on.
  const Node* panel =
      top ? BattleSceneBase::GetRunning()->GetHud()->GetTopPanel().TryFind(kStatusPanel) : nullptr;
  if (panel && panel->IsShown() && isOver(panel->GetWorldBox()))
    top = std::min(*top, panel->GetWorldBox().Bottom());
  return top;
}

}  // namespace client
