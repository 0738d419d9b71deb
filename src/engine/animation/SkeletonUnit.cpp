/*
 * Plays a skeleton's clips by moving a clock and drawing the pose that belongs to its time.
 * PlayAni picks the clip and starts the clock, Advance moves it and reports the end, and Draw
 * looks up the pose. The shared skeleton_ keeps alive the clip that shown_ points to.
 */
#include "engine/animation/SkeletonUnit.h"

#include "engine/animation/SkeletonManager.h"
#include "engine/core/Problems.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr double kMissingClipSeconds = 0.1;
constexpr std::string_view kClockKey = "skeleton clock";

}  // namespace

SkeletonUnit::SkeletonUnit(std::string path)
    : path_(std::move(path)), skeleton_(GetDirector().GetSkeletons().Get(path_)) {
  if (!skeleton_) return;
  shown_ = &skeleton_->data.GetRestingClip();
  Resize(skeleton_->bounds.size);
}

Owned<SkeletonUnit> SkeletonUnit::create(std::string path) {
  return Make<SkeletonUnit>(std::move(path));
}

SkeletonUnit& SkeletonUnit::PlayAni(const std::string& name, bool loop) {
  const auto* clip = skeleton_ ? skeleton_->data.FindClip(name) : nullptr;
  if (skeleton_ && !clip) ReportProblem(ProblemKind::MissingAnimation, name + " of " + path_);
  // A missing clip leaves the former one on show, while the clock runs for kMissingClipSeconds so
  // that the handler is still called.
  if (clip) shown_ = clip;
  animation_ = name;
  length_ = clip ? clip->length : kMissingClipSeconds;
  time_ = 0;
  loop_ = loop;
  playing_ = true;
  EveryFrame([this](double seconds) { Advance(seconds); }, kClockKey);
  return *this;
}

bool SkeletonUnit::FindAnimation(const std::string& name) const {
  return skeleton_ && skeleton_->data.FindClip(name);
}

double SkeletonUnit::GetAnimationLength(const std::string& name) const {
  // A missing clip gives 0 here, though PlayAni takes a moment over it.
  return FindAnimation(name) ? skeleton_->data.FindClip(name)->length : 0;
}

SkeletonUnit& SkeletonUnit::OnComplete(std::function<void(const std::string&)> handler) {
  onComplete_ = std::move(handler);
  return *this;
}

Rect SkeletonUnit::GetBounds() const { return skeleton_ ? skeleton_->bounds : Rect{}; }

void SkeletonUnit::Advance(double seconds) {
  // A negative time scale holds the clock still instead of running it back.
  time_ += seconds * std::max(0.0, timeScale_);
  if (time_ < length_) return;
  playing_ = loop_;
  // A loop keeps what ran over: with a length of 2, a time of 2.2 becomes 0.2. However many rounds
  // one frame covers, the handler is called once.
  time_ = loop_ ? std::fmod(time_, length_) : length_;
  if (!playing_) CancelTimer(kClockKey);

  // The handler may replace itself, or play another clip.
  const auto handler = onComplete_;
  // This comes last so that a PlayAni inside the handler is not overwritten. The name is copied
  // because that call would change animation_ while the handler still reads it.
  if (handler) handler(std::string(animation_));
}

void SkeletonUnit::Draw(Renderer& renderer, const Paint& paint) {
  if (!shown_) return;
  for (const auto& piece : skeleton_->data.PoseAt(*shown_, time_)) {
    Paint own = paint.With(PlacementOf(piece), {piece.red, piece.green, piece.blue, piece.alpha});
    if (piece.additive) own.blend = Blend::Additive;
    renderer.DrawPicture(*skeleton_->pictures[piece.picture], own);
  }
}

}  // namespace engine
