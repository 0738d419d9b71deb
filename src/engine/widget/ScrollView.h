// A clipped window onto larger content, moved by dragging (with inertia) or by the wheel. A drag
// that begins on a control inside it scrolls too, and cancels that control's press.
#pragma once

#include <functional>
#include <optional>

#include "engine/widget/Panel.h"

namespace engine {

enum class Axis { Vertical, Horizontal };

enum class ScrollEvent {
  Moved,
  ReachedStart,  // the top or left end was reached, or pulled past
  ReachedEnd,    // the bottom or right end was reached, or pulled past
  Settled,       // inertia, a bounce or an animated scroll has ended
};

class ScrollView : public Panel {
 public:
  explicit ScrollView(Size size = {}, Axis axis = Axis::Vertical);

  // The node that scrolls: add the content to it. Its origin is its lower left corner.
  Node& GetContent() const { return *content_; }
  void RemoveAllChildren() override { content_->RemoveAllChildren(); }
  // The content is never smaller than the view. The distance from its start is kept.
  ScrollView& SetContentSize(Size size);
  Axis GetAxis() const { return axis_; }
  ScrollView& SetAxis(Axis axis);
  // Whether it can be pulled past its ends and springs back; on at first.
  ScrollView& SetBounce(bool bounce);
  ScrollView& OnScroll(std::function<void(ScrollEvent)> handler);

  // How far the view is from the top (or left) of the content.
  double GetOffset() const { return offset_; }
  double GetMaxOffset() const;
  // These jump when given no time.
  void ScrollTo(double offset, double seconds = 0);
  void ScrollToStart(double seconds = 0) { ScrollTo(0, seconds); }
  void ScrollToEnd(double seconds = 0) { ScrollTo(GetMaxOffset(), seconds); }
  void ScrollToPercent(double percent, double seconds = 0);
  // Scrolls just far enough to show a node of the content.
  void Reveal(const Node& node, double seconds = 0);

 protected:
  void onResize() override;
  void onPress(PressPhase phase, const Touch& touch) override;
  bool onWheel(double notches) override;
  // The finger let go at this speed, in units a second towards the end.
  virtual void onRelease(double velocity);
  // The axis or the view's size changed, or a child of the content came, went or was resized.
  virtual void onContentChanged() {}

  // Whether the touch in progress, or the last one, scrolled.
  bool HasDragged() const { return hasDragged_; }
  bool IsGliding() const { return glide_.has_value(); }
  // The extent along the axis.
  double Along(Size size) const { return axis_ == Axis::Vertical ? size.height : size.width; }
  // How far a box in the content's space is from the content's start.
  double OffsetOf(const Rect& box) const;

 private:
  class Content;
  struct Glide {
    double from, to, seconds, elapsed;
  };

  void Drag(const Touch& touch);
  void Advance(double seconds);
  void AdvanceGlide(double seconds);
  void Coast(double seconds);
  void MoveContent(double offset);
  void FitContent();
  void PlaceContent();
  void Announce(ScrollEvent event);
  double Overshoot() const;

  Axis axis_;
  Node* content_;
  Size contentSize_;
  std::function<void(ScrollEvent)> scrollHandler_;
  std::optional<Glide> glide_;
  Token ticker_;
  double offset_ = 0;
  double velocity_ = 0;
  double draggedThisFrame_ = 0;
  bool bounce_ = true;
  bool dragging_ = false;
  bool hasDragged_ = false;
  bool coasting_ = false;
};

}  // namespace engine
