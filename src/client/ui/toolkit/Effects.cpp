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
// Square design pixels of the hand that may be lost without a loss: the rounding of its sums.
constexpr double kNothingLost = 1e-6;
// How finely the fingertip may move in across its target, for each side.
constexpr int kSlideSteps = 20;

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
  // What is lost: of the hand, what lies off the screen, and of the rest, what lies under the hand
  // from the fingertip out; the ring about the fingertip passes, and hides nothing for long.
  const auto lostAt = [&](Vec2 tip, Vec2 turn, Vec2 toHand) {
    const Rect laid = Affine::Compose(tip, 0, turn * scale).Bounds(hand.GetBounds());
    const Vec2 far{toHand.x > 0 ? laid.Right() : laid.Left(),
                   toHand.y > 0 ? laid.Top() : laid.Bottom()};
    const Rect out = Rect::Between({std::min(tip.x, far.x), std::min(tip.y, far.y)},
                                   {std::max(tip.x, far.x), std::max(tip.y, far.y)});
    double lost = AreaOf(laid) - OverlapOf(screen, laid);
    for (const Rect& clear : keepClear) lost += OverlapOf(out, clear);
    return lost;
  };
  // The fingertip rests at the target's corner on the hand's side, which hides least of it; where
  // the hand there covers something, as in a grid of its like where every side of the target has a
  // neighbour's words, it moves in across the target, as little as it must to lose least, the ring
  // on the target all the same.
  struct Lay {
    Vec2 tip;
    Vec2 turn;
    double lost = 0;
    double slide = 0;
  };
  std::optional<Lay> best;
  for (const Vec2 turn : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
    const Vec2 toHand{turn.x * reach.x >= 0 ? 1.0 : -1.0, turn.y * reach.y >= 0 ? 1.0 : -1.0};
    const Vec2 corner = target.Center() + Vec2{toHand.x * fromCentre.x, toHand.y * fromCentre.y};
    for (int across = 0; across <= kSlideSteps; ++across) {
      for (int up = 0; up <= kSlideSteps; ++up) {
        const Vec2 share{static_cast<double>(across) / kSlideSteps,
                         static_cast<double>(up) / kSlideSteps};
        const Vec2 tip = corner - Vec2{toHand.x * 2 * fromCentre.x * share.x,
                                       toHand.y * 2 * fromCentre.y * share.y};
        const Lay lay{tip, turn, lostAt(tip, turn, toHand), share.Length()};
        const bool isBetter = !best || lay.lost < best->lost - kNothingLost ||
                              (lay.lost <= best->lost + kNothingLost && lay.slide < best->slide);
        if (isBetter) best = lay;
      }
    }
    if (best->lost <= kNothingLost && best->slide == 0) break;
  }
  // Into the space of the hand's parent, which may be scaled itself.
  const Node* parent = hand.GetParent();
  const double parentScale = parent ? (parent->ToWorld({1, 0}) - parent->ToWorld({})).Length() : 1;
  hand.SetPosition(parent ? parent->ToLocal(best->tip) : best->tip)
      .SetScale(best->turn.x * scale / parentScale, best->turn.y * scale / parentScale);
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
