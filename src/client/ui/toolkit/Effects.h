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

// In the world: what the player sees of a control, the part of its box where its picture has
// pixels; its whole box where it has no picture of its own.
engine::Rect GetDrawnBox(const engine::Node& control);

// Lays the pointing hand of "UI_shouzhi_01" on a target's drawn body, given in the world, at the
// size that every pointing hand has. The fingertip rests at the middle of one of the body's sides,
// as deep inside as the ring of its tap is wide (half way to the middle of a body narrower than
// two rings), so that the ring lies on the body's picture and far from the seams with its
// neighbours, and the hand lies out past that side, leaning one way or the other. Of the eight
// ways, the one that keeps the hand whole on the screen and off `keepClear` (the words and the
// target's like about it), then hides least of the body and of its own words, `ownWords`, beside
// it before above or below it.
// Where every way loses some, the fingertip moves along its side, as little as it must, to where
// the least is lost: of the hand off the screen, and of `keepClear` under the hand from the
// fingertip out.
void LayHand(engine::SkeletonUnit& hand, const engine::Rect& target,
             std::span<const engine::Rect> keepClear = {},
             std::span<const engine::Rect> ownWords = {});

// Fills the bar at `speed` percent a second. Each full hundred flashes, starts again from 0 and
// calls `onWrap`. A target below the present value is shown at once.
void ProgressTo(engine::ProgressBar& bar, double target, std::function<void()> onDone = {},
                std::function<void()> onWrap = {}, double speed = 200);

}  // namespace qz
