// The actions that change a node, and those that take no time.
#include "engine/action/Actions.h"

#include <algorithm>

#include "engine/action/Motion.h"
#include "engine/widget/ProgressBar.h"

namespace engine {
namespace {

using Apply = std::function<void(double progress)>;
// Looks at the node when the action's turn comes, and says how to change it.
using Prepare = std::function<Apply(Node&)>;

// One run of a tween. Its first effective Seek calls `prepare_` on the node, and the function that
// comes back receives the progress from then on.
class TweenMotion final : public Motion {
 public:
  TweenMotion(double duration, Prepare prepare)
      : duration_(duration), prepare_(std::move(prepare)) {}

  void Seek(Playback& playback, double seconds, bool last) override {
    // Without a duration there is no progress to divide out, so such an action acts only in its
    // final call.
    if (!last && duration_ <= 0) return;
    // Left until the first step rather than done on construction, as ParallelMotion and
    // WarpedMotion construct their inner motions before seeking them.
    if (!apply_) apply_ = prepare_(playback.node);
    // The final call passes exactly 1, which Between relies on. Before that, easing may lead
    // outside 0 to 1: 2.2 seconds of 2 gives 1.1.
    apply_(last ? 1 : seconds / duration_);
  }

 private:
  double duration_;
  Prepare prepare_;
  Apply apply_;
};

Action MakeTween(double seconds, Prepare prepare) {
  return {seconds, [seconds, prepare = std::move(prepare)] {
            return std::make_unique<TweenMotion>(seconds, prepare);
          }};
}

// An action for one class of node; on any other it only takes its time.
template <class T>
Action MakeTweenFor(double seconds, std::function<Apply(T&)> prepare) {
  return MakeTween(seconds, [prepare = std::move(prepare)](Node& node) -> Apply {
    // The cast waits until the action runs, since the class of the node is not known when the
    // action is made.
    if (auto* typed = dynamic_cast<T*>(&node)) return prepare(*typed);
    return [](double) {};
  });
}

// Ends on exactly `to`, which Lerp may miss by a rounding error.
template <class T>
T Between(T from, T to, double progress) {
  return progress == 1 ? to : Lerp(from, to, progress);
}

// Follows a path from the node's position, shifted by whatever else moves the node meanwhile.
Action Travel(double seconds, std::function<Vec2(Vec2 start, double progress)> path) {
  return MakeTween(seconds, [path = std::move(path)](Node& node) -> Apply {
    const Vec2 start = node.GetPosition();
    // `reached` is the position this move set last, so any difference from it now was made by
    // something else. Say this move set x to 50 and another pushed it to 53: `drift` becomes 3,
    // and a path that leads to 60 next sets 63. A MoveTo therefore ends at its target plus the
    // drift.
    return [&node, path, start, reached = start, drift = Vec2()](double progress) mutable {
      drift += node.GetPosition() - reached;
      reached = path(start, progress) + drift;
      node.SetPosition(reached);
    };
  });
}

// The four weights add up to 1. At 0 only the start counts, at 1 only the end; at 0.5 they are
// 1/8, 3/8, 3/8 and 1/8.
Vec2 Cubic(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, double t) {
  const double u = 1 - t;
  return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
         end * (t * t * t);
}

// `target` gets the scale at the start of the run and returns the one to end on, separately for x
// and y.
Action Scale(double seconds, std::function<Vec2(Vec2 start)> target) {
  return MakeTween(seconds, [target = std::move(target)](Node& node) -> Apply {
    const Vec2 from{node.GetScaleX(), node.GetScaleY()};
    return [&node, from, to = target(from)](double progress) {
      const Vec2 scale = Between(from, to, progress);
      node.SetScale(scale.x, scale.y);
    };
  });
}

// `turn` returns how far to turn, not the angle to end on.
Action Rotate(double seconds, std::function<double(double start)> turn) {
  return MakeTween(seconds, [turn = std::move(turn)](Node& node) -> Apply {
    const double from = node.GetRotation();
    return
        [&node, from, by = turn(from)](double progress) { node.SetRotation(from + by * progress); };
  });
}

Action Progress(double seconds, std::optional<double> from, double to) {
  return MakeTweenFor<ProgressBar>(seconds, [from, to](ProgressBar& bar) -> Apply {
    // Without `from`, the start is the bar's value when the action's turn comes, not when it was
    // made.
    return [&bar, start = from.value_or(bar.GetPercent()), to](double progress) {
      bar.SetPercent(Between(start, to, progress));
    };
  });
}

}  // namespace

Action MoveTo(double seconds, Vec2 position) {
  return Travel(seconds, [=](Vec2 start, double t) { return Between(start, position, t); });
}

Action MoveBy(double seconds, Vec2 offset) {
  return Travel(seconds, [=](Vec2 start, double t) { return start + offset * t; });
}

Action BezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end) {
  return Travel(seconds,
                [=](Vec2 start, double t) { return Cubic(start, control1, control2, end, t); });
}

Action BezierBy(double seconds, Vec2 control1, Vec2 control2, Vec2 end) {
  // The curve is computed from the origin and then added to the start, which makes the control
  // points and the end offsets.
  return Travel(
      seconds, [=](Vec2 start, double t) { return start + Cubic({}, control1, control2, end, t); });
}

Action JumpBy(double seconds, Vec2 offset, double height, int jumps) {
  return Travel(seconds, [=](Vec2 start, double t) {
    // The share of the current jump, from 0 to 1. The parabola 4 * phase * (1 - phase) is 1 at its
    // middle, so with two jumps the full height comes at t = 0.25 and 0.75. At t = 1 the phase is
    // 0 again and the node lands on the plain offset.
    const double phase = std::fmod(t * jumps, 1.0);
    return start + offset * t + Vec2{0, 4 * height * phase * (1 - phase)};
  });
}

Action ScaleTo(double seconds, double scale) { return ScaleTo(seconds, scale, scale); }

Action ScaleTo(double seconds, double x, double y) {
  return Scale(seconds, [=](Vec2) { return Vec2{x, y}; });
}

Action ScaleBy(double seconds, double factor) {
  return Scale(seconds, [=](Vec2 start) { return start * factor; });
}

Action RotateTo(double seconds, double degrees) {
  constexpr double kFullTurn = 360;
  // The remainder lies between -180 and 180. From 350 to 10 the difference of -340 becomes 20, so
  // the node turns on through 360 and is set to 370 at the end, not 10.
  return Rotate(seconds, [=](double start) { return std::remainder(degrees - start, kFullTurn); });
}

Action RotateBy(double seconds, double degrees) {
  return Rotate(seconds, [=](double) { return degrees; });
}

Action FadeTo(double seconds, int opacity) {
  return MakeTween(seconds, [opacity](Node& node) -> Apply {
    return [&node, from = node.GetOpacity(), opacity](double progress) {
      // Rounded to the nearest, as a bare cast cuts off the fraction and could leave the end one
      // short after a rounding error in Lerp.
      node.SetOpacity(static_cast<int>(std::lround(Lerp<double>(from, opacity, progress))));
    };
  });
}

Action FadeIn(double seconds) { return FadeTo(seconds, kOpaque); }
Action FadeOut(double seconds) { return FadeTo(seconds, 0); }

Action TintTo(double seconds, Color color) {
  return MakeTween(seconds, [color](Node& node) -> Apply {
    return [&node, from = node.GetColor(), color](double progress) {
      node.SetColor(Mix(from, color, progress));
    };
  });
}

Action ProgressTo(double seconds, double percent) {
  return Progress(seconds, std::nullopt, percent);
}

Action ProgressFromTo(double seconds, double from, double to) {
  return Progress(seconds, from, to);
}

Action Animate(std::vector<PictureRef> frames, double secondsPerFrame) {
  // With no frames, the clamp below would have an upper bound of -1, under its lower one, and
  // there would be no picture to index.
  if (frames.empty()) return {};
  const double count = static_cast<double>(frames.size());
  const auto shared = std::make_shared<const std::vector<PictureRef>>(std::move(frames));
  return MakeTweenFor<Sprite>(count * secondsPerFrame, [shared, count](Sprite& sprite) -> Apply {
    return [&sprite, shared, count](double progress) {
      // With four frames, a progress of 0.6 gives 2.4 and so index 2. A progress of 1 gives 4,
      // which the clamp brings back to the last index, 3; it also catches easing that overshoots.
      const auto index = static_cast<std::size_t>(std::clamp(progress * count, 0.0, count - 1));
      sprite.SetPicture((*shared)[index]);
    };
  });
}

Action Tween(double seconds, std::function<void(double)> apply) {
  return MakeTween(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action Delay(double seconds) {
  return Tween(seconds, [](double) {});
}

Action Call(std::function<void()> callback) {
  // Calling an empty std::function throws, so an empty callback becomes an action that does
  // nothing.
  if (!callback) return {};
  // Shared, so that a callback with state keeps it from one repetition to the next.
  const auto shared = std::make_shared<std::function<void()>>(std::move(callback));
  // A duration of 0 means that the callback runs once per run, in the final call.
  return Tween(0, [shared](double) { (*shared)(); });
}

// Each run copies the callback, so what a callback changes in its own captured values is not
// carried into the next run, unlike with Call.
Action CallWith(std::function<void(Node&)> callback) {
  return MakeTween(0, [callback = std::move(callback)](Node& node) -> Apply {
    return [&node, callback](double) { callback(node); };
  });
}

Action Place(Vec2 position) {
  return CallWith([position](Node& node) { node.SetPosition(position); });
}

Action Show() {
  return CallWith([](Node& node) { node.SetVisible(true); });
}

Action Hide() {
  return CallWith([](Node& node) { node.SetVisible(false); });
}

// std::function accepts the pointer to a member and calls it on the node that is passed in.
Action RemoveSelf() { return CallWith(&Node::RemoveFromParent); }

}  // namespace engine
