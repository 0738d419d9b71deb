/*
 * Shows a figure as a run of pictures found by name. GetFrames loads an animation's run when it is
 * first asked for and keeps it; Play tweens over that run and puts the current picture in shown_,
 * which Draw paints with its feet at the node's origin. curAniName_ holds the name of what plays,
 * and Play uses it to let a running animation go on.
 */
#include "client/battle/view/FrameComponent.h"

#include "engine/Engine.h"
#include "engine/core/Problems.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"

namespace client {
namespace {

constexpr double kFrameSeconds = 0.03;
constexpr double kSlowestTimeScale = 0.1;
// The frames reach this far below the feet.
constexpr double kSole = 5;
constexpr int kAnimationTag = 14753;

}  // namespace

FrameComponent::FrameComponent(std::string model) : model_(std::move(model)) {
  const Frames& standing = GetFrames("stand");
  if (standing.empty()) {
    ReportProblem(ProblemKind::MissingAnimation, "no config:" + model_);
  } else {
    shown_ = standing.front();
  }
}

std::string FrameComponent::FrameName(std::string_view model, std::string_view animation,
                                      int index) {
  return fmt::format("{}-{}_{}.png", model, animation, index);
}

bool FrameComponent::FindAnimation(const std::string& name) const {
  return !GetFrames(name).empty();
}

void FrameComponent::setTimeScale(double factor) {
  // The floor keeps Play's division away from zero: a factor of 0 becomes 0.1, so ten frames take
  // 10 * 0.03 / 0.1 = 3 seconds.
  timeScale_ = std::max(factor, kSlowestTimeScale);
}

void FrameComponent::Play(const std::string& name, bool loop, std::function<void()> callback) {
  const Frames& frames = GetFrames(name);
  if (curAniName_ == name || frames.empty()) return;
  curAniName_ = name;
  const auto count = static_cast<double>(frames.size());
  const Action round = Tween(count * kFrameSeconds / timeScale_, [=, this, &frames](double done) {
    // At the tween's end done * count equals count, one past the last index. With 4 frames, 0.5
    // shows index 2 and 1.0 is held at 3.
    shown_ = frames[static_cast<std::size_t>(std::min(done * count, count - 1))];
  });
  const auto finish = [this, callback = std::move(callback)] {
    // Cleared before the callback, so that the callback can play the same animation again without
    // being turned away by the name check.
    curAniName_.clear();
    if (callback) callback();
  };
  StopAction(kAnimationTag);
  Run(loop ? Forever(round) : Sequence(round, Call(finish)), kAnimationTag);
}

void FrameComponent::Draw(Renderer& renderer, const Paint& paint) {
  if (!shown_) return;
  renderer.DrawPicture(*shown_, paint.With(Affine::Translation({-shown_->size.width / 2, -kSole})));
}

const FrameComponent::Frames& FrameComponent::GetFrames(const std::string& name) const {
  // A name without pictures keeps its empty run, so it is searched for once. Map entries stay in
  // place as others are added, which the tween relies on when it holds a run by reference.
  const auto [entry, isNew] = animations_.try_emplace(name);
  Frames& frames = entry->second;
  for (int index = 0; isNew; ++index) {
    PictureRef frame = GetDirector().GetPictures().TryGet(FrameName(model_, name, index));
    if (!frame) break;
    frames.push_back(std::move(frame));
  }
  return frames;
}

}  // namespace client
