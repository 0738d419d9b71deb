// A node that can be tapped. Sprites, labels, panels and buttons are all widgets, and a bare one
// is an invisible touch area.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

enum class PressPhase {
  Began,
  Moved,
  Ended,      // released on the widget: a tap
  Cancelled,  // released elsewhere, or taken over by a scroll view
};

class Widget : public Node {
 public:
  using Node::Node;

  // Sets the handler of a touch that begins and ends on the widget, replacing the earlier one,
  // and makes the widget touchable.
  Widget& OnTap(std::function<void()> handler);
  // The same for every phase of a touch that begins on the widget. It runs before OnTap's.
  Widget& OnPress(std::function<void(PressPhase, const Touch&)> handler);

  // A touchable widget claims the touches that begin in its box, with or without a handler.
  // Buttons, edit boxes and scroll views are touchable from the start.
  bool IsTouchEnabled() const { return touchEnabled_; }
  Widget& SetTouchEnabled(bool touchEnabled);
  // With false, claimed touches also reach what lies below.
  Widget& SetSwallowTouches(bool swallow);
  // A disabled widget, and every widget in it, lets touches pass. A button also looks dimmed.
  bool IsEnabled() const { return enabled_; }
  Widget& SetEnabled(bool enabled);
  // Whether a finger is down on it.
  bool IsPressed() const { return pressed_; }
  // Shrinks the widget a little, with its children, while it is pressed. On for buttons.
  Widget& SetPressedZoom(bool zoom);

 protected:
  // It was pressed, released, enabled or disabled.
  virtual void onStateChanged() {}
  // Runs before the handlers.
  virtual void onPress(PressPhase /*phase*/, const Touch& /*touch*/) {}
  void DrawContent(Renderer& renderer, const Paint& own, const Paint& inherited) override;
  // Lets the widget follow touches that begin on widgets inside it.
  void WatchDescendants();

 private:
  void Listen();
  bool Accepts(const Touch& touch) const;
  void SetPressed(bool pressed);
  void Report(PressPhase phase, const Touch& touch);

  std::function<void()> tapHandler_;
  std::function<void(PressPhase, const Touch&)> pressHandler_;
  bool touchEnabled_ = false;
  bool swallow_ = true;
  bool watchesDescendants_ = false;
  bool enabled_ = true;
  bool pressed_ = false;
  bool pressedZoom_ = false;
};

}  // namespace engine
