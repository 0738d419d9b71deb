#include "client/ui/toolkit/Effects.h"

#include <algorithm>

#include "client/ui/toolkit/Nodes.h"
#include "client/ui/toolkit/Scaling.h"
#include "client/ui/toolkit/Style.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

namespace qz {

using namespace engine;

namespace {

constexpr const char* kRedPointName = "RedPoint";
constexpr int kRedPointZ = 10;
constexpr double kRedPointGrowSeconds = 0.5;
constexpr double kRedPointStartShare = 0.01;

// Of the interface's scale.
constexpr double kHandScale = 0.6;
// Of the target's half size: how far in from its edge the fingertip rests at least.
constexpr double kTipInset = 0.15;
// The ring that a tap sends out from the fingertip, as the player sees it, in the hand's own units.
constexpr double kRingRadius = 40;

double AreaOf(const Rect& rect) { return rect.size.width * rect.size.height; }
double OverlapOf(const Rect& one, const Rect& other) {
  const Rect both = one.Intersection(other);
  return both.size.IsEmpty() ? 0 : AreaOf(both);
}

constexpr double kLateStartSeconds = 3;
constexpr double kLingerSeconds = 0.05;

constexpr double kFull = 100;
constexpr int kFlashOpacity = 170;

// A red point on a mirrored node is mirrored back.
double Unmirrored(double scale, double parentScale) { return parentScale > 0 ? scale : -scale; }

void PlayOnceAndLeave(SkeletonUnit& effect, const std::string& clip, std::function<void()> then) {
  effect.OnComplete([&effect, then = std::move(then)](const std::string&) {
    effect.After(kLingerSeconds, [&effect, then] {
      effect.RemoveFromParent();
      if (then) then();
    });
  });
  effect.PlayAni(clip, false);
}

}  // namespace

void ShowRP(Node& node, bool show, Vec2 ratio, Owned<Node> custom) {
  if (Node* shown = node.GetChildByName(kRedPointName)) {
    if (!show) shown->RemoveFromParent();
    return;
  }
  if (!show) return;

  Owned<Node> point = custom ? std::move(custom) : Make<Sprite>("UI/common/tishitubiao.png");
  const Vec2 scale{Unmirrored(point->GetScaleX(), node.GetScaleX()),
                   Unmirrored(point->GetScaleY(), node.GetScaleY())};
  point->SetName(kRedPointName);
  point->SetScale(scale.x * kRedPointStartShare, scale.y * kRedPointStartShare);
  point->Run(Ease(ScaleTo(kRedPointGrowSeconds, scale.x, scale.y), ease::BackInOut));
  AddRelaPos(node, std::move(point), kRedPointZ, ratio);
}

SkeletonUnit& CreateUIEffect(Node& parent, const std::string& file, UIEffectOptions options) {
  auto& effect = parent.AddAt<SkeletonUnit>(options.pos.value_or(parent.GetSize().Center()), file);
  effect.SetRotation(options.rotation).SetScale(options.scale);
  effect.SetZOrder(options.zorder).SetOpacity(options.opacity);

  if (options.loop) {
    effect.PlayAni(options.ani, true);
  } else if (options.random) {
    effect.SetVisible(false);
    effect.After(kLateStartSeconds, [&effect] {
      effect.SetVisible(true);
      effect.PlayAni("animation", false);
    });
  } else {
    PlayOnceAndLeave(effect, options.ani, std::move(options.cb));
  }
  return effect;
}

void LayHand(SkeletonUnit& hand, const Rect& target, std::span<const Rect> keepClear) {
  const double scale = kHandScale * GetAutoScale();
  const Rect screen{{}, SceneSize()};
  const Vec2 reach = hand.GetBounds().Center();
  const Vec2 half = target.size.At({0.5, 0.5});
  const auto toEdge = [ring = kRingRadius * scale](double halfSize) {
    return halfSize - std::min(halfSize, std::max(kTipInset * halfSize, ring));
  };
  const Vec2 fromCentre{toEdge(half.x), toEdge(half.y)};
  Vec2 bestTip;
  Vec2 bestTurn;
  std::optional<double> bestLost;
  for (const Vec2 turn : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
    const Vec2 toHand{turn.x * reach.x >= 0 ? 1.0 : -1.0, turn.y * reach.y >= 0 ? 1.0 : -1.0};
    const Vec2 tip = target.Center() + Vec2{toHand.x * fromCentre.x, toHand.y * fromCentre.y};
    const Rect laid = Affine::Compose(tip, 0, turn * scale).Bounds(hand.GetBounds());
    // What is lost: of the hand, what lies off the screen, and of the rest, what lies under it.
    double lost = AreaOf(laid) - OverlapOf(screen, laid);
    for (const Rect& clear : keepClear) lost += OverlapOf(laid, clear);
    if (!bestLost || lost < *bestLost - 1e-9) {
      bestLost = lost;
      bestTip = tip;
      bestTurn = turn;
    }
    if (lost <= 0) break;
  }
  // Into the space of the hand's parent, which may be scaled itself.
  const Node* parent = hand.GetParent();
  const double parentScale = parent ? (parent->ToWorld({1, 0}) - parent->ToWorld({})).Length() : 1;
  hand.SetPosition(parent ? parent->ToLocal(bestTip) : bestTip)
      .SetScale(bestTurn.x * scale / parentScale, bestTurn.y * scale / parentScale);
}

void ProgressTo(ProgressBar& bar, double target, std::function<void()> onDone,
                std::function<void()> onWrap, double speed) {
  const Action wrap = Call([&bar, onWrap = std::move(onWrap)] {
    CreateUIEffect(bar, UIEffect("UI_jingyantiao_01"), {.opacity = kFlashOpacity});
    bar.SetPercent(0);
    if (onWrap) onWrap();
  });

  std::vector<Action> steps;
  double from = bar.GetPercent();
  do {
    const double to = std::min(target, kFull);
    steps.push_back(engine::ProgressTo(std::max(0.0, (to - from) / speed), to));
    if (to == kFull) steps.push_back(wrap);
    from = 0;
    target -= kFull;
  } while (target > 0 && std::isfinite(target));

  if (onDone) steps.push_back(Call(std::move(onDone)));
  bar.Run(Sequence(std::move(steps)));
}

}  // namespace qz
