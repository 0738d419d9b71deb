/*
 * Scrolls a content node inside a clipped panel along one axis. offset_ is the distance scrolled
 * from the start and may pass either end while bounce_ is on. A touch drags the content through
 * onPress and Drag; letting go makes it coast, or glide back if it is past an end. Advance runs
 * once per frame and serves the first of dragging, gliding and coasting that applies. Movement
 * goes through MoveContent, which places the content and announces what happened.
 */
#include "engine/widget/ScrollView.h"

#include <algorithm>
#include <utility>

#include "engine/action/Easing.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr double kDragThreshold = 8;  // a finger that strays less is still tapping
constexpr double kOvershootResistance = 0.4;
constexpr double kVelocityMemorySeconds = 0.05;
// The rates at which the speed decays, per second, within the content and past its ends.
constexpr double kFriction = 3.5;
constexpr double kOvershootFriction = 40;
constexpr double kRestingSpeed = 20;
constexpr double kSpringSeconds = 0.25;
constexpr double kWheelStep = 90;
constexpr double kWheelSeconds = 0.15;

}  // namespace

// Passes changes among its children on to the view, where a subclass can lay them out again.
class ScrollView::Content final : public Node {
 public:
  explicit Content(ScrollView& view) : view_(view) {}

 private:
  void onChildrenChanged() override { view_.onContentChanged(); }

  ScrollView& view_;
};

ScrollView::ScrollView(Size size, Axis axis)
    : Panel(size), axis_(axis), content_(&AddPart(Make<Content>(*this))) {
  SetClipping(true);
  WatchDescendants();
  FitContent();
  // On real time, as a list must also scroll over a paused game.
  ticker_ = GetDirector().GetRealTimers().EveryFrame([this](double seconds) {
    // Advance divides by the seconds to get the drag speed, so a frame without duration is
    // skipped.
    if (IsRunning() && seconds > 0) Advance(seconds);
  });
}

ScrollView& ScrollView::SetContentSize(Size size) {
  contentSize_ = size;
  FitContent();
  return *this;
}

ScrollView& ScrollView::SetAxis(Axis axis) {
  axis_ = axis;
  onResize();
  return *this;
}

ScrollView& ScrollView::SetBounce(bool bounce) {
  bounce_ = bounce;
  return *this;
}

ScrollView& ScrollView::OnScroll(std::function<void(ScrollEvent)> handler) {
  scrollHandler_ = std::move(handler);
  return *this;
}

// Not negative, because FitContent makes the content at least as large as the view; the clamps to
// this range depend on that.
double ScrollView::GetMaxOffset() const { return Along(content_->GetSize()) - Along(GetSize()); }

// Takes over from any coasting or earlier glide. From past an end, passing the current offset is
// enough to return to that end, as the target is clamped.
void ScrollView::ScrollTo(double offset, double seconds) {
  const double target = std::clamp(offset, 0.0, GetMaxOffset());
  coasting_ = false;
  glide_.reset();
  if (seconds > 0) {
    glide_ = Glide{offset_, target, seconds, 0};
  } else {
    MoveContent(target);
  }
}

void ScrollView::ScrollToPercent(double percent, double seconds) {
  ScrollTo(GetMaxOffset() * percent / 100, seconds);
}

void ScrollView::Reveal(const Node& node, double seconds) {
  const Affine toContent = content_->GetWorldTransform().Inverse() * node.GetWorldTransform();
  const Rect box = toContent.Bounds({{}, node.GetSize()});
  const double start = OffsetOf(box);
  const double end = start + Along(box.size);
  // Scrolls no further than needed: in a view of 100 at offset 0, a node from 150 to 180 asks for
  // 80. If the node is larger than the view, its start wins.
  ScrollTo(std::min(start, std::max(offset_, end - Along(GetSize()))), seconds);
}

double ScrollView::OffsetOf(const Rect& box) const {
  return axis_ == Axis::Vertical ? content_->GetHeight() - box.Top() : box.Left();
}

void ScrollView::onResize() {
  FitContent();
  onContentChanged();
}

void ScrollView::onPress(PressPhase phase, const Touch& touch) {
  if (phase == PressPhase::Began) {
    hasDragged_ = false;
    velocity_ = draggedThisFrame_ = 0;
    // The finger stops the coasting, so Coast will not get to announce the end of it.
    if (std::exchange(coasting_, false)) Announce(ScrollEvent::Settled);
  } else if (phase == PressPhase::Moved) {
    Drag(touch);
  } else if (std::exchange(dragging_, false)) {
    onRelease(velocity_);
  } else if (Overshoot() != 0 && !glide_) {
    // A finger that caught the content past an end and lifted without dragging also has to send it
    // back.
    onRelease(0);
  }
}

void ScrollView::Drag(const Touch& touch) {
  const auto towardsEnd = [&](Vec2 from) {
    const Vec2 moved = ToLocal(touch.position) - ToLocal(from);
    return axis_ == Axis::Vertical ? moved.y : -moved.x;
  };
  // The first step counts from where the touch began, so the distance spent reaching the threshold
  // is not lost.
  const double distance = towardsEnd(dragging_ ? touch.previous : touch.start);
  if (!dragging_) {
    if (std::abs(distance) < kDragThreshold) return;
    dragging_ = hasDragged_ = true;
    glide_.reset();
    GetDirector().GetInput().CaptureTouch(*this);
  }
  draggedThisFrame_ += distance;
  // Past an end the content lags behind the finger: a move of 10 shifts it by 4.
  MoveContent(offset_ + distance * (Overshoot() == 0 ? 1 : kOvershootResistance));
}

void ScrollView::onRelease(double velocity) {
  if (Overshoot() != 0) return ScrollTo(offset_, kSpringSeconds);
  velocity_ = velocity;
  // Even at zero velocity the content coasts for one frame, and Coast then announces Settled.
  coasting_ = true;
}

bool ScrollView::onWheel(double notches) {
  if (GetMaxOffset() <= 0) return false;
  if (dragging_) return true;
  // Counting from the glide's target lets quick notches add up: two from offset 0 lead to 180, not
  // to 90 plus the part already covered.
  const double target = (glide_ ? glide_->to : offset_) - notches * kWheelStep;
  const bool pushesOnEnd = offset_ >= GetMaxOffset() && target > offset_;
  // At the end the clamped glide does not move, so MoveContent would not announce this.
  if (pushesOnEnd) Announce(ScrollEvent::ReachedEnd);
  ScrollTo(target, kWheelSeconds);
  return true;
}

void ScrollView::Advance(double seconds) {
  if (dragging_) {
    const double speed = std::exchange(draggedThisFrame_, 0) / seconds;
    // Older speed fades by a factor of e every 0.05 seconds, so a finger that rests before lifting
    // hardly throws the content.
    velocity_ = Lerp(speed, velocity_, std::exp(-seconds / kVelocityMemorySeconds));
  } else if (glide_) {
    AdvanceGlide(seconds);
  } else if (coasting_) {
    Coast(seconds);
  }
}

void ScrollView::AdvanceGlide(double seconds) {
  glide_->elapsed += seconds;
  const Glide glide = *glide_;
  if (!HasReached(glide.elapsed, glide.seconds)) {
    return MoveContent(Lerp(glide.from, glide.to, ease::SineOut(glide.elapsed / glide.seconds)));
  }
  // Cleared before moving, so that a glide started by the handler survives. The copy above still
  // holds the old target, which is limited again in case the content shrank on the way.
  glide_.reset();
  MoveContent(std::min(glide.to, GetMaxOffset()));
  Announce(ScrollEvent::Settled);
}

void ScrollView::Coast(double seconds) {
  const double before = offset_;
  MoveContent(offset_ + velocity_ * seconds);
  velocity_ *= std::exp(-seconds * (Overshoot() == 0 ? kFriction : kOvershootFriction));
  // A handler may have started a glide or stopped the coasting during the move. An unchanged
  // offset means that, without bounce, an end was hit.
  if (glide_ || (coasting_ && std::abs(velocity_) > kRestingSpeed && offset_ != before)) return;
  coasting_ = false;
  if (Overshoot() != 0) return ScrollTo(offset_, kSpringSeconds);
  Announce(ScrollEvent::Settled);
}

void ScrollView::MoveContent(double offset) {
  const double before = offset_;
  const double end = GetMaxOffset();
  offset_ = bounce_ ? offset : std::clamp(offset, 0.0, end);
  PlaceContent();
  if (offset_ != before) Announce(ScrollEvent::Moved);
  // These two test the requested offset, so without bounce a push against an end is still
  // announced although nothing moves.
  if (offset < before && offset <= 0) Announce(ScrollEvent::ReachedStart);
  if (offset > before && offset >= end) Announce(ScrollEvent::ReachedEnd);
}

void ScrollView::FitContent() {
  content_->SetSize(
      {std::max(contentSize_.width, GetWidth()), std::max(contentSize_.height, GetHeight())});
  // At rest the offset is pulled back into range without an event: 300 becomes 200 when the
  // maximum drops to 200. A drag, glide or coast in progress is left to finish by itself.
  if (!dragging_ && !coasting_ && !glide_) offset_ -= Overshoot();
  PlaceContent();
}

void ScrollView::PlaceContent() {
  // The y axis points up, so a content of 300 in a view of 100 sits at -200 to align the tops, and
  // at 0 when scrolled to its end.
  const double topAligned = GetHeight() - content_->GetHeight();
  content_->SetPosition(axis_ == Axis::Vertical ? Vec2{0, topAligned + offset_}
                                                : Vec2{-offset_, topAligned});
}

void ScrollView::Announce(ScrollEvent event) {
  if (const auto handler = scrollHandler_; handler && IsRunning()) handler(event);
}

// Negative before the start, positive past the end: with a maximum of 200, offset -10 gives -10
// and 230 gives 30.
double ScrollView::Overshoot() const { return offset_ - std::clamp(offset_, 0.0, GetMaxOffset()); }

}  // namespace engine
