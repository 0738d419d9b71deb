// The actions, and the ways to combine them. Times are in seconds and come first:
//
//   node.Run(Sequence(Delay(0.2), Ease(ScaleTo(0.3, 1), ease::BackOut), Call([this] { Done(); })));
//
// "To" actions start from the node's state at the moment their turn comes.
#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Easing.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Picture.h"

namespace engine {

class Node;

// ---- Movement. Moves that run together on one node add up. ----

Action MoveTo(double seconds, Vec2 position);
Action MoveBy(double seconds, Vec2 offset);
// A cubic curve. The points of BezierBy are relative to the start.
Action BezierTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action BezierBy(double seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action JumpBy(double seconds, Vec2 offset, double height, int jumps = 1);

// ---- Shape and looks ----

Action ScaleTo(double seconds, double scale);
Action ScaleTo(double seconds, double x, double y);
Action ScaleBy(double seconds, double factor);
// Degrees, clockwise. RotateTo takes the shorter way round.
Action RotateTo(double seconds, double degrees);
Action RotateBy(double seconds, double degrees);
Action FadeTo(double seconds, int opacity);
Action FadeIn(double seconds);
Action FadeOut(double seconds);
Action TintTo(double seconds, Color color);
// For a ProgressBar; 0 to 100.
Action ProgressTo(double seconds, double percent);
Action ProgressFromTo(double seconds, double from, double to);
// For a Sprite: shows the frames in turn (see PictureCache::GetFrames) and stays on the last.
Action Animate(std::vector<PictureRef> frames, double secondsPerFrame);
// Anything else: `apply` gets the progress from 0 to 1.
Action Tween(double seconds, std::function<void(double progress)> apply);

// ---- Steps that take no time, and waiting ----

Action Delay(double seconds);
Action Call(std::function<void()> callback);
// Passes the node that runs the action.
Action CallWith(std::function<void(Node&)> callback);
Action Place(Vec2 position);
Action Show();
Action Hide();
// Steps after this one do not run, as the node is gone.
Action RemoveSelf();

// ---- Combinations ----

Action Sequence(std::vector<Action> steps);
template <std::same_as<Action>... Rest>
Action Sequence(Action first, Rest... rest) {
  return Sequence(std::vector<Action>{std::move(first), std::move(rest)...});
}
// All at once; lasts as long as the longest.
Action Parallel(std::vector<Action> parts);
template <std::same_as<Action>... Rest>
Action Parallel(Action first, Rest... rest) {
  return Parallel(std::vector<Action>{std::move(first), std::move(rest)...});
}
Action Repeat(Action action, int times);
Action Forever(Action action);
Action Ease(Action action, Easing easing);
// Plays it `factor` times as fast.
Action Speed(const Action& action, double factor);

}  // namespace engine
