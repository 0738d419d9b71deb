// Red points, interface animations and bars that fill.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/animation/SkeletonUnit.h"
#include "engine/widget/ProgressBar.h"

namespace qz {

// Shows or hides the node's red point, its child "RedPoint", at these fractions of its size.
void ShowRP(engine::Node& node, bool show, engine::Vec2 ratio = {0.95, 0.95},
            engine::Owned<engine::Node> custom = nullptr);

struct UIEffectOptions {
  std::optional<engine::Vec2> pos;  // the parent's centre when not given
  std::string ani = "animation";
  double rotation = 0;
  double scale = 1;
  int zorder = 1;
  int opacity = engine::kOpaque;
  bool loop = false;
  bool random = false;       // plays once after three seconds, and stays
  std::function<void()> cb;  // after a single play, once the effect has removed itself
};

// `CreateUIEffect(button, UIEffect("UI_shouzhi_01"), {.ani = "animation_02", .loop = true})`
engine::SkeletonUnit& CreateUIEffect(engine::Node& parent, const std::string& file,
                                     UIEffectOptions options = {});

// Lays the pointing hand of "UI_shouzhi_01" on a target, given in the world, at the size that
// every pointing hand has: its fingertip inside the target's edge, as deep as the ring of its tap
// is wide, so that the ring lies on the target alone, and the hand outside it, so that the target's
// picture, words and price stay in sight; of the four ways the hand can turn, the first that keeps
// it whole on the screen and covers nothing of `keepClear`. Where none does, the fingertip moves in
// across the target, as little as it must, to where the least is lost: of the hand off the screen,
// and of `keepClear` under the hand from the fingertip out. A target smaller than the ring has the
// fingertip at its centre.
void LayHand(engine::SkeletonUnit& hand, const engine::Rect& target,
             std::span<const engine::Rect> keepClear = {});

// Fills the bar at `speed` percent a second. Each full hundred flashes, starts again from 0 and
// calls `onWrap`. A target below the present value is shown at once.
void ProgressTo(engine::ProgressBar& bar, double target, std::function<void()> onDone = {},
                std::function<void()> onWrap = {}, double speed = 200);

}  // namespace qz
