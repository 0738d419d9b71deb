// A map's scenery under a camera that the player drags and the game pans and zooms. The node is as
// large as the screen; what stands on the map goes into GetTileMap, whose space is map pixels.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/battle/view/MapPoint.h"
#include "engine/scene/Scene.h"

namespace client {

class CGameTileMap : public Layer {
 public:
  static constexpr double kTapSlack = 20;

  // A map such as "Map/PVP1". The scenery lies below z order 0.
  explicit CGameTileMap(const std::string& mapFile);

  // Whether the touch is still near enough to its start, on both axes, not to be a drag.
  static bool IsTap(const Touch& touch);

  Node& GetTileMap() const { return tileMap_; }
  Size GetPiexlSize() const { return tileMap_.GetSize(); }

  qz::Point GetMapPosFromWorldPos(Vec2 screenPoint) const;
  Vec2 GetWorldPosFromMapPos(qz::Point mapPoint) const;
  // Where the map point would show with the camera brought to `centre`, as far as the edges allow.
  Vec2 GetWorldPosAt(qz::Point mapPoint, qz::Point centre) const;
  // The part of the map, in map pixels, that the screen shows with the camera there.
  Rect GetViewAt(qz::Point centre) const;
  bool IsOnScreen(qz::Point mapPoint) const;

  // ---- The camera. It stops at the map's edges. ----

  // The map point in the middle of the screen.
  qz::Point GetCentre() const;
  // At once.
  void LookAt(qz::Point mapPoint);
  // Pans there at `speed` map pixels a second, and calls back once on arrival. A pan cannot be
  // dragged. One that it interrupts counts as arrived.
  void HighlightPos(qz::Point mapPoint, double speed, std::function<void()> callback = {});
  // In seconds.
  static double GetHighlightTime(qz::Point from, qz::Point to, double speed);

  // Screen units per map pixel.
  double GetZoom() const { return tileMap_.GetScale(); }
  static double GetDefaultZoom();
  // The furthest out at which the screen shows nothing but map.
  double GetFillingZoom() const;
  // Keeps the centre, as far as the edges allow.
  void SetZoom(double zoom);
  // Zooms over time, while the map point `anchor` keeps its place on the screen.
  void ZoomTo(double zoom, double seconds, qz::Point anchor, std::function<void()> callback = {});

  // Screen units around what is framed: at the top, where the interface is deepest, and elsewhere.
  struct Insets {
    double top;
    double side;
  };
  struct Framing {
    double zoom;
    qz::Point centre;
  };
  // The nearest view, no nearer than the usual zoom and no further out than `least` nor than the
  // map filling the screen, that shows the boxes (in map pixels) whole within `margin` of the
  // screen's edges. Where they cannot all show whole so, the first stays whole and the others lose
  // what they must on its far side.
  Framing Frame(const std::vector<Rect>& boxes, double least, const Insets& margin) const;
  // Zooms and pans together over time to frame the boxes so, and frames them again whenever the
  // window changes its shape, until the camera is moved otherwise.
  void FrameOver(const std::vector<Rect>& boxes, double least, const Insets& margin, double seconds,
                 std::function<void()> callback = {});

  // Frames what FrameOver was given, again on each change of shape.
  bool IsFraming() const { return framed_.has_value(); }

  // Whether the player may drag the map.
  bool IsTouchable() const { return touchable_; }
  void SetIsTouchable(bool touchable) { touchable_ = touchable; }

 private:
  // Keeps the map point that was in the middle there, as far as the edges allow, and a view that
  // rests against an edge against it.
  void onResize() override;
  void ListenForDrags();
  bool CanBeDragged() const;
  void Drag(Vec2 screenOffset);
  void Glide(double seconds);
  // The nearest centre at which the screen shows nothing but map.
  qz::Point KeepInside(qz::Point centre) const;

  Node& tileMap_;
  Size shown_;  // the size for which the camera was last placed
  bool touchable_ = true;
  bool dragging_ = false;
  Vec2 dragged_;   // since the last frame, in screen units
  Vec2 velocity_;  // of the glide after a drag, in screen units a second
  std::function<void()> onArrival_;
  struct Framed {
    std::vector<Rect> boxes;
    double least;
    Insets margin;
  };
  std::optional<Framed> framed_;
};

}  // namespace client
