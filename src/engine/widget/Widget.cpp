/*
 * Turns touches on a node into a pressed state and phase reports. Listen registers four callbacks;
 * each updates pressed_ before it reports to onPress, the press handler and, for a tap, the tap
 * handler. Accepts decides whether a touch counts, at its start and again on moves and at its end.
 * The swallow and descendant flags are copied at registration, so a change to them needs another
 * Listen.
 */
#include "engine/widget/Widget.h"

#include <utility>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr double kPressedScale = 0.95;

}  // namespace

Widget& Widget::OnTap(std::function<void()> handler) {
  tapHandler_ = std::move(handler);
  return SetTouchEnabled(true);
}

Widget& Widget::OnPress(std::function<void(PressPhase, const Touch&)> handler) {
  pressHandler_ = std::move(handler);
  return SetTouchEnabled(true);
}

Widget& Widget::SetTouchEnabled(bool touchEnabled) {
  touchEnabled_ = touchEnabled;
  if (touchEnabled) {
    Listen();
  } else {
    RemoveTouchListener();
  }
  return *this;
}

Widget& Widget::SetSwallowTouches(bool swallow) {
  swallow_ = swallow;
  if (touchEnabled_) Listen();
  return *this;
}

Widget& Widget::SetEnabled(bool enabled) {
  // Setting the same value again does not call onStateChanged.
  if (std::exchange(enabled_, enabled) != enabled) onStateChanged();
  return *this;
}

Widget& Widget::SetPressedZoom(bool zoom) {
  pressedZoom_ = zoom;
  return *this;
}

void Widget::WatchDescendants() {
  // Set before touches are enabled, as Listen passes the flag on.
  watchesDescendants_ = true;
  SetTouchEnabled(true);
}

void Widget::Listen() {
  const auto began = [this](const Touch& touch) {
    if (!Accepts(touch)) return false;
    SetPressed(true);
    Report(PressPhase::Began, touch);
    return true;
  };
  const auto moved = [this](const Touch& touch) {
    // Sliding off releases the widget and sliding back presses it again; Moved is reported either
    // way.
    SetPressed(Accepts(touch));
    Report(PressPhase::Moved, touch);
  };
  const auto ended = [this](const Touch& touch) {
    SetPressed(false);
    // Asked anew, so a widget hidden or disabled during the touch gets Cancelled and no tap.
    Report(Accepts(touch) ? PressPhase::Ended : PressPhase::Cancelled, touch);
  };
  const auto cancelled = [this](const Touch& touch) {
    SetPressed(false);
    Report(PressPhase::Cancelled, touch);
  };
  SetTouchListener({began, moved, ended, cancelled, swallow_, watchesDescendants_});
}

bool Widget::Accepts(const Touch& touch) const {
  if (!touchEnabled_ || !IsShown() || !HitTest(touch.position)) return false;
  // The walk starts at the widget itself and passes over plain nodes, which have no enabled state.
  for (const Node* node = this; node; node = node->GetParent()) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    if (widget && !widget->enabled_) return false;
  }
  return true;
}

void Widget::SetPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) onStateChanged();
}

// The handlers are copied, as each may replace itself.
void Widget::Report(PressPhase phase, const Touch& touch) {
  onPress(phase, touch);
  // IsRunning is asked before each handler, as the code that ran just before may have stopped the
  // widget.
  if (const auto handler = pressHandler_; handler && IsRunning()) handler(phase, touch);
  if (phase != PressPhase::Ended) return;
  if (const auto handler = tapHandler_; handler && IsRunning()) handler();
}

void Widget::DrawContent(Renderer& renderer, const Paint& own, const Paint& inherited) {
  if (!pressed_ || !pressedZoom_) return Node::DrawContent(renderer, own, inherited);
  // Shrinks about the centre: a box 100 wide is shifted by 50 * 0.05 = 2.5 and spans 2.5 to 97.5.
  const Affine zoom =
      Affine::Compose(GetSize().Center() * (1 - kPressedScale), 0, {kPressedScale, kPressedScale});
  Node::DrawContent(renderer, own.With(zoom), inherited.With(zoom));
}

}  // namespace engine
