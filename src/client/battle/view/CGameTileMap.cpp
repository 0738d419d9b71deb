/*
 * Drives a camera by moving and scaling one child node under a screen-sized layer: the zoom is
 * that node's scale, and the centre is worked out from its position. Camera moves end in LookAt,
 * which clamps to the map's edges and uses the zoom, so the scale must be set before it. Pans,
 * zooms and framings run as actions on this layer, and dragging is refused meanwhile. Touches pan
 * the map and gather movement, from which Glide takes a speed each frame that runs out after
 * release. A resize frames the boxes in framed_ again; pans, drags and zooms clear it.
 */
#include "client/battle/view/CGameTileMap.h"

#include "client/battle/view/scenery/MapScenery.h"
#include "client/ui/Toolkit.h"
#include "engine/input/Input.h"
#include "rules/enums/BattleEnums.h"

namespace client {
namespace {

constexpr double kZoomOfDesign = 0.85;
constexpr int kPanTag = 1;
constexpr int kSceneryZOrder = -10000;
// The share of its speed that a glide keeps after a second, and the speed at which it stops.
constexpr double kGlideKept = 0.004;
constexpr double kSlowestGlide = 20;
// How quickly the speed of a drag forgets its earlier frames.
constexpr double kDragSmoothing = 0.5;

// Within [least, most], or midway where the two cross.
double KeepBetween(double value, double least, double most) {
  // std::clamp needs ordered bounds. Bounds of 500 and 300 have crossed and give 400.
  return least > most ? (least + most) / 2 : std::clamp(value, least, most);
}

double KeepOnAxis(double centre, double shown, double length) {
  // A map 2000 long with 800 shown keeps the centre within 400 to 1600; a map shorter than the
  // view is centred.
  return shown >= length ? length / 2 : std::clamp(centre, shown / 2, length - shown / 2);
}

// A view that rests against an edge of the map leans on it further, so that it stays there when the
// screen changes its shape: a King at that edge stays in sight.
double KeepAtEdge(double centre, double shown, double length) {
  constexpr double kTouching = 1;
  if (shown >= length) return centre;
  // The result may lie outside the allowed centres, since LookAt clamps it for the new size. With
  // 800 of 2000 shown and the centre at 1600, this gives 2000, which becomes 1500 once 1000 is
  // shown.
  if (centre + shown / 2 >= length - kTouching) return length;
  if (centre - shown / 2 <= kTouching) return 0;
  return centre;
}

}  // namespace

CGameTileMap::CGameTileMap(const std::string& mapFile) : tileMap_(Add<Node>()), shown_(GetSize()) {
  // The map takes its size from the scenery before the first SetZoom, because clamping the centre
  // needs that size.
  tileMap_.SetSize(tileMap_.AddChild(Make<MapScenery>(mapFile), kSceneryZOrder).GetSize());
  SetZoom(GetDefaultZoom());
  ListenForDrags();
  EveryFrame([this](double seconds) { Glide(seconds); });
}

void CGameTileMap::onResize() {
  // The old centre must be worked out from shown_, as GetSize already gives the new size here.
  const qz::Point centre = ToPoint((shown_.Center() - tileMap_.GetPosition()) / GetZoom());
  const Size was = shown_ * (1 / GetZoom());
  shown_ = GetSize();
  if (framed_) {
    const Framing framing = Frame(framed_->boxes, framed_->least, framed_->margin);
    tileMap_.SetScale(framing.zoom);
    LookAt(framing.centre);
    return;
  }
  LookAt({KeepAtEdge(centre.x, was.width, GetPiexlSize().width),
          KeepAtEdge(centre.y, was.height, GetPiexlSize().height)});
}

bool CGameTileMap::IsTap(const Touch& touch) {
  const Vec2 travel = touch.position - touch.start;
  return std::abs(travel.x) <= kTapSlack && std::abs(travel.y) <= kTapSlack;
}

qz::Point CGameTileMap::GetMapPosFromWorldPos(Vec2 screenPoint) const {
  return ToPoint(tileMap_.ToLocal(screenPoint));
}

Vec2 CGameTileMap::GetWorldPosFromMapPos(qz::Point mapPoint) const {
  return tileMap_.ToWorld(ToVec2(mapPoint));
}

Vec2 CGameTileMap::GetWorldPosAt(qz::Point mapPoint, qz::Point centre) const {
  // The centre is clamped first, as LookAt would do, so the answer matches where the camera really
  // comes to rest.
  return ToWorld(GetSize().Center() + ToVec2(mapPoint - KeepInside(centre)) * GetZoom());
}

Rect CGameTileMap::GetViewAt(qz::Point centre) const {
  const Size shown = GetSize() * (1 / GetZoom());
  return {ToVec2(KeepInside(centre)) - Vec2{shown.width, shown.height} * 0.5, shown};
}

bool CGameTileMap::IsOnScreen(qz::Point mapPoint) const {
  return Rect{{}, GetSize()}.Contains(GetWorldPosFromMapPos(mapPoint));
}

qz::Point CGameTileMap::GetCentre() const {
  return ToPoint((GetSize().Center() - tileMap_.GetPosition()) / GetZoom());
}

void CGameTileMap::LookAt(qz::Point mapPoint) {
  // With the screen's middle at 400, a centre of 1000 and a zoom of 0.5, the map node goes to 400
  // - 500 = -100.
  tileMap_.SetPosition(GetSize().Center() - ToVec2(KeepInside(mapPoint)) * GetZoom());
}

void CGameTileMap::HighlightPos(qz::Point mapPoint, double speed, std::function<void()> callback) {
  const qz::Point from = GetCentre();
  const qz::Point to = KeepInside(mapPoint);
  const auto pan = [=, this](double progress) { LookAt(Lerp(from, to, progress)); };
  const auto arrive = [this] {
    // The callback is taken out before it is called, so that it may start another pan and store a
    // new one.
    if (const auto arrived = std::exchange(onArrival_, {})) arrived();
  };
  velocity_ = {};
  framed_.reset();
  StopAction(kPanTag);
  Run(Sequence(Ease(Tween(GetHighlightTime(from, to, speed), pan), ease::SineInOut), Call(arrive)),
      kPanTag);
  // Called last, when the new pan and its callback are in place, so that an interrupted callback
  // that pans again replaces this pan and is not overwritten by it.
  if (const auto interrupted = std::exchange(onArrival_, std::move(callback))) interrupted();
}

double CGameTileMap::GetHighlightTime(qz::Point from, qz::Point to, double speed) {
  // A speed of zero or less takes no time.
  return speed > 0 ? qz::Distance(from, to) / speed : 0;
}

double CGameTileMap::GetDefaultZoom() { return kZoomOfDesign * qz::GetAutoScale(); }

double CGameTileMap::GetFillingZoom() const {
  // The larger ratio covers both axes: 800 by 600 over a map of 1600 by 800 gives 0.5 and 0.75, so
  // 0.75.
  return std::max(GetSize().width / GetPiexlSize().width, GetSize().height / GetPiexlSize().height);
}

void CGameTileMap::SetZoom(double zoom) {
  framed_.reset();
  // Read before the scale changes, since GetCentre divides by the zoom.
  const qz::Point centre = GetCentre();
  tileMap_.SetScale(zoom);
  LookAt(centre);
}

void CGameTileMap::ZoomTo(double zoom, double seconds, qz::Point anchor,
                          std::function<void()> callback) {
  framed_.reset();
  // The anchor's distance from the middle of the screen, in screen units despite its type; it
  // stays fixed throughout.
  const qz::Point fromCentre = ToPoint(GetWorldPosFromMapPos(anchor) - GetSize().Center());
  const auto apply = [=, this, from = GetZoom()](double progress) {
    tileMap_.SetScale(Lerp(from, zoom, progress));
    // An anchor at 1000 that shows 100 right of the middle needs a centre of 800 at zoom 0.5 and
    // 900 at zoom 1. At the map's edge the clamp wins and the anchor shifts.
    LookAt(anchor - fromCentre / GetZoom());
  };
  Run(Sequence(Tween(seconds, apply), Call([callback = std::move(callback)] {
                 if (callback) callback();
               })));
}

CGameTileMap::Framing CGameTileMap::Frame(const std::vector<Rect>& boxes, double least,
                                          const Insets& margin) const {
  if (boxes.empty()) return {GetZoom(), GetCentre()};
  Rect all = boxes.front();
  for (const Rect& box : boxes) all = all.Union(box);
  const Size room{GetSize().width - 2 * margin.side, GetSize().height - margin.top - margin.side};
  const double fit = std::min(room.width / all.size.width, room.height / all.size.height);
  // The lower limit is applied last, so it wins over both the fit and the usual zoom.
  const double zoom = std::max(std::min(fit, GetDefaultZoom()), std::max(least, GetFillingZoom()));
  // The middle of the room, which lies lower than the screen's by half the top's extra margin.
  const double lower = (margin.top - margin.side) / 2 / zoom;
  // The map's y grows upwards, so a higher centre shows the boxes lower. Margins of 100 and 20 at
  // zoom 0.5 raise it by 80 map pixels.
  qz::Point centre = ToPoint(all.At({0.5, 0.5})) + qz::Point{0, lower};
  // The centres that keep the first box whole, which those that frame them all are among.
  const Rect& first = boxes.front();
  const Vec2 half = Vec2{GetSize().width, GetSize().height} * (0.5 / zoom);
  const double side = margin.side / zoom;
  const double top = margin.top / zoom;
  // The first bound keeps the box's right edge in view and the second its left; a box too wide for
  // both is centred between the margins.
  centre.x = KeepBetween(centre.x, first.Right() + side - half.x, first.Left() - side + half.x);
  centre.y = KeepBetween(centre.y, first.Top() + top - half.y, first.Bottom() - side + half.y);
  return {zoom, centre};
}

void CGameTileMap::FrameOver(const std::vector<Rect>& boxes, double least, const Insets& margin,
                             double seconds, std::function<void()> callback) {
  const Framing framing = Frame(boxes, least, margin);
  const auto apply = [=, this, fromZoom = GetZoom(), fromCentre = GetCentre()](double progress) {
    tileMap_.SetScale(Lerp(fromZoom, framing.zoom, progress));
    LookAt(Lerp(fromCentre, framing.centre, progress));
  };
  const auto arrive = [this, framed = Framed{boxes, least, margin},
                       callback = std::move(callback)] {
    // Set before the callback, which may move the camera on and clear it again.
    framed_ = framed;
    if (callback) callback();
  };
  framed_.reset();
  Run(Sequence(Ease(Tween(seconds, apply), ease::SineInOut), Call(arrive)));
}

// The listener lies over the actors, so that a drag may begin on one; it is then no tap on it.
void CGameTileMap::ListenForDrags() {
  Node& pad = tileMap_.AddChild(Make<Node>(), qz::InMapZOrder::Top);
  const auto release = [this](const Touch&) { dragging_ = false; };
  pad.SetTouchListener({.began =
                            [this](const Touch&) {
                              // Touching the map stops a glide, even when the touch cannot start a
                              // drag.
                              velocity_ = {};
                              return CanBeDragged();
                            },
                        .moved =
                            [this, &pad](const Touch& touch) {
                              // Once a drag has begun, coming back near the start does not turn it
                              // into a tap again.
                              if (!dragging_ && IsTap(touch)) return;
                              dragging_ = true;
                              GetDirector().GetInput().CaptureTouch(pad);
                              // Several moves can arrive within one frame, so they are summed
                              // until Glide takes them.
                              dragged_ += touch.GetDelta();
                              Drag(touch.GetDelta());
                            },
                        .ended = release,
                        .cancelled = release,
                        .swallow = false});
}

bool CGameTileMap::CanBeDragged() const { return touchable_ && !HasActions(); }

void CGameTileMap::Drag(Vec2 screenOffset) {
  // Asked again because a pan may begin in the middle of a drag or glide.
  if (!CanBeDragged()) return;
  framed_.reset();
  // The centre moves against the finger: 50 units to the right at zoom 0.5 takes it 100 map pixels
  // to the left.
  LookAt(GetCentre() - ToPoint(screenOffset / GetZoom()));
}

void CGameTileMap::Glide(double seconds) {
  // Emptied on every frame, so that a finger held still counts as zero and the speed dies away
  // before release.
  const Vec2 dragged = std::exchange(dragged_, {});
  if (dragging_ && seconds > 0) {
    // Half the old speed and half the new: 400 followed by 800 gives 600.
    velocity_ = Lerp(velocity_, dragged / seconds, kDragSmoothing);
  } else if (velocity_.Length() > kSlowestGlide) {
    Drag(velocity_ * seconds);
    // Raising to the power of the seconds makes the slowdown independent of the frame rate: half a
    // second keeps about 0.063 of the speed.
    velocity_ = velocity_ * std::pow(kGlideKept, seconds);
  }
}

qz::Point CGameTileMap::KeepInside(qz::Point centre) const {
  const Size shown = GetSize() * (1 / GetZoom());
  return {KeepOnAxis(centre.x, shown.width, GetPiexlSize().width),
          KeepOnAxis(centre.y, shown.height, GetPiexlSize().height)};
}

}  // namespace client
