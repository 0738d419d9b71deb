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
// Of the body's half size: how far in from its side the fingertip rests at most.
constexpr double kDeepest = 0.5;
// The ring that a tap sends out from the fingertip, as the player sees it, in the hand's own units.
constexpr double kRingRadius = 40;
// Square design pixels of the hand that may be lost without a loss: the rounding of its sums.
constexpr double kNothingLost = 1e-6;
// Square design pixels of the body that two ways may hide apart and hide alike.
constexpr double kSameHidden = 1;
// How finely the fingertip may move along its side and in across its target.
constexpr int kSlideSteps = 10;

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

Rect GetDrawnBox(const Node& control) {
  const auto* sprite = dynamic_cast<const Sprite*>(&control);
  if (!sprite || !sprite->GetPicture()) return control.GetWorldBox();
  return control.GetWorldTransform().Bounds(sprite->GetDrawnBox());
}

void LayHand(SkeletonUnit& hand, const Rect& target, std::span<const Rect> keepClear,
             std::span<const Rect> ownWords) {
  const double scale = kHandScale * GetAutoScale();
  const double ring = kRingRadius * scale;
  const Rect screen{{}, SceneSize()};
  const Vec2 reach = hand.GetBounds().Center();
  const Vec2 half = target.size.At({0.5, 0.5});
  const Vec2 depth{std::min(ring, kDeepest * half.x), std::min(ring, kDeepest * half.y)};
  // What reaches from the fingertip to the hand's far corner: what the hand hides; the ring about
  // the fingertip passes, and hides nothing for long.
  const auto handAt = [&](Vec2 tip, Vec2 toHand) {
    const Vec2 turn{reach.x >= 0 ? toHand.x : -toHand.x, reach.y >= 0 ? toHand.y : -toHand.y};
    const Rect laid = Affine::Compose(tip, 0, turn * scale).Bounds(hand.GetBounds());
    const Vec2 far{toHand.x > 0 ? laid.Right() : laid.Left(),
                   toHand.y > 0 ? laid.Top() : laid.Bottom()};
    return std::pair{laid, Rect::Between({std::min(tip.x, far.x), std::min(tip.y, far.y)},
                                         {std::max(tip.x, far.x), std::max(tip.y, far.y)})};
  };
  // What the hand hides of the body, its words counted once more.
  const auto hiddenBy = [&](const Rect& out) {
    double hidden = OverlapOf(out, target);
    for (const Rect& word : ownWords) hidden += OverlapOf(out, word);
    return hidden;
  };
  // Of the hand, what lies off the screen, and what it hides of what must stay in sight.
  const auto lostAt = [&](const Rect& laid, const Rect& out) {
    double lost = AreaOf(laid) - OverlapOf(screen, laid);
    for (const Rect& clear : keepClear) lost += OverlapOf(out, clear);
    return lost;
  };
  struct Way {
    Vec2 side;  // out of the body, where the hand lies
    Vec2 lean;  // along that side
  };
  // Beside the body first, then above and below it; the hand leans up, or to the left, first.
  constexpr Way kWays[] = {{{-1, 0}, {0, 1}},  {{-1, 0}, {0, -1}}, {{1, 0}, {0, 1}},
                           {{1, 0}, {0, -1}},  {{0, 1}, {-1, 0}},  {{0, 1}, {1, 0}},
                           {{0, -1}, {-1, 0}}, {{0, -1}, {1, 0}}};
  struct Lay {
    Vec2 tip;
    Vec2 toHand;
    double lost = 0;
    double slide = 0;
    double hidden = 0;
  };
  // Least lost first, then the least move along the side and in, then what hides least of the body.
  const auto isBetter = [](const Lay& lay, const Lay& than) {
    if (std::abs(lay.lost - than.lost) > kNothingLost) return lay.lost < than.lost;
    if (std::abs(lay.slide - than.slide) > kNothingLost) return lay.slide < than.slide;
    return lay.hidden < than.hidden - kSameHidden;
  };
  std::optional<Lay> best;
  // Each way at the middle of its side; where all lose some, moved along it and in.
  for (const int steps : {0, kSlideSteps}) {
    for (const auto& [side, lean] : kWays) {
      const Vec2 across{std::abs(side.x), std::abs(side.y)};
      const Vec2 along{std::abs(lean.x), std::abs(lean.y)};
      const double inward = across.x * (half.x - depth.x) + across.y * (half.y - depth.y);
      const double room = along.x * (half.x - depth.x) + along.y * (half.y - depth.y);
      const Vec2 middle = target.Center() + side * inward;
      for (int in = 0; in <= steps; ++in) {
        for (int by = -steps; by <= steps; ++by) {
          const Vec2 share{steps ? static_cast<double>(by) / steps : 0,
                           steps ? static_cast<double>(in) / steps : 0};
          const Vec2 tip = middle + lean * (room * share.x) - side * (inward * share.y);
          const auto [laid, out] = handAt(tip, side + lean);
          const Lay lay{.tip = tip,
                        .toHand = side + lean,
                        .lost = lostAt(laid, out),
                        .slide = share.Length(),
                        .hidden = hiddenBy(out)};
          if (!best || isBetter(lay, *best)) best = lay;
        }
      }
    }
    if (best->lost <= kNothingLost) break;
  }
  // Into the space of the hand's parent, which may be scaled itself.
  const Vec2 turn{reach.x >= 0 ? best->toHand.x : -best->toHand.x,
                  reach.y >= 0 ? best->toHand.y : -best->toHand.y};
  const Node* parent = hand.GetParent();
  const double parentScale = parent ? (parent->ToWorld({1, 0}) - parent->ToWorld({})).Length() : 1;
  hand.SetPosition(parent ? parent->ToLocal(best->tip) : best->tip)
      .SetScale(turn.x * scale / parentScale, turn.y * scale / parentScale);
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
