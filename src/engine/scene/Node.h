// An element of the scene tree: a box with a transform, children, actions, timers and listeners.
//
// A node's own space has its origin at the lower left corner of its box, with y pointing up. Its
// position is where its anchor lies in its parent's space. World space is the scene's.
//
// Any callback may remove any node, its own included: a removed node exits at once, gets no more
// callbacks, and is destroyed at the end of the frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Token.h"
#include "engine/input/Touch.h"
#include "engine/scene/NodeRef.h"
#include "engine/scene/Placement.h"

namespace engine {

class Director;
class Renderer;
struct LayoutSource;
struct Paint;

inline constexpr int kNoTag = -1;

// The one way to make a node: runs the constructor, then onCreate.
template <class T, class... Args>
Owned<T> Make(Args&&... args);

class Node {
 public:
  Node();
  explicit Node(Size size);
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // ---- The tree ----

  // Makes a child and adds it: `auto& icon = Add<Sprite>("UI/icon/wood_icon.png");`
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return AddChild(Make<T>(std::forward<Args>(args)...));
  }
  // The same, at a position.
  template <class T, class... Args>
  T& AddAt(Vec2 position, Args&&... args) {
    Owned<T> child = Make<T>(std::forward<Args>(args)...);
    child->SetPosition(position);
    return AddChild(std::move(child));
  }
  // Adds a node made earlier, which must not be null.
  template <class T>
  T& AddChild(Owned<T> child) {
    T& added = *child;
    Adopt(std::move(child));
    return added;
  }
  template <class T>
  T& AddChild(Owned<T> child, int zOrder) {
    child->SetZOrder(zOrder);
    return AddChild(std::move(child));
  }

  // Does nothing for a node without a parent.
  void RemoveFromParent();
  // Leaves the parts that a control is made of; for a scroll view, it empties the content.
  virtual void RemoveAllChildren();
  // Takes the node out of the tree alive. It exits; its actions and timers wait until it enters.
  Owned<Node> Detach();
  // Moves the node under another parent; within the running scene it neither exits nor enters.
  void Reparent(Node& parent);

  Director& GetDirector() const { return *director_; }
  Node* GetParent() const { return parent_; }
  // A copy of the list, in draw order: safe to walk while removing.
  std::vector<Node*> GetChildren() const;
  Node* GetChildByName(std::string_view name) const;
  Node* GetChildByTag(int tag) const;
  // Whether it is the other node or lies anywhere under it.
  bool IsWithin(const Node& other) const;
  // Whether it is in the running scene: entered and not yet exited.
  bool IsRunning() const { return running_; }

  // The nearest descendant of this name and type, or null. "Panel_1/Text_name" searches in steps.
  template <class T = Node>
  T* TryFind(std::string_view path) const {
    const auto isT = [](const Node& node) { return std::is_same_v<T, Node> || IsA<T>(&node); };
    return static_cast<T*>(FindDescendant(path, isT));
  }
  // The same for a control that must exist. A missing one is reported, and the result is then a
  // harmless stand-in that is never shown.
  template <class T = Node>
  T& Find(std::string_view path) const {
    if (T* found = TryFind<T>(path)) return *found;
    return static_cast<T&>(KeepStandIn(path, Make<T>()));
  }

  const std::string& GetName() const { return name_; }
  Node& SetName(std::string name);
  int GetTag() const { return tag_; }
  Node& SetTag(int tag);
  // Lower is drawn first, and below 0 behind the parent. Equals keep the order they were added in.
  int GetZOrder() const { return zOrder_; }
  Node& SetZOrder(int zOrder);

  // ---- Place and shape. Setters chain: `icon.SetAnchor(anchor::kLeft).SetScale(0.5);` ----

  Vec2 GetPosition() const { return position_; }
  Node& SetPosition(Vec2 position);
  Node& SetPosition(double x, double y) { return SetPosition({x, y}); }
  Node& SetX(double x) { return SetPosition({x, position_.y}); }
  Node& SetY(double y) { return SetPosition({position_.x, y}); }
  // Keeps the node at these fractions of its parent's size, plus an offset.
  Node& PlaceAt(Vec2 ratio, Vec2 offset = {});
  // Follows the parent's size until SetPosition or SetSize takes the respective part over.
  Node& SetPlacement(const Placement& placement);

  // As fractions of the size: the centre for sprites, labels and buttons, else the lower left.
  Vec2 GetAnchor() const { return anchor_; }
  Node& SetAnchor(Vec2 anchor);
  // Before scaling.
  Size GetSize() const { return size_; }
  double GetWidth() const { return size_.width; }
  double GetHeight() const { return size_.height; }
  Node& SetSize(Size size);
  // A negative scale mirrors.
  double GetScale() const { return scale_.x; }
  double GetScaleX() const { return scale_.x; }
  double GetScaleY() const { return scale_.y; }
  Node& SetScale(double scale) { return SetScale(scale, scale); }
  Node& SetScale(double x, double y);
  Node& SetScaleX(double x) { return SetScale(x, scale_.y); }
  Node& SetScaleY(double y) { return SetScale(scale_.x, y); }
  // In degrees, clockwise.
  double GetRotation() const { return rotation_; }
  Node& SetRotation(double degrees);

  // From the node's space to its parent's, and to the world.
  Affine GetTransform() const;
  Affine GetWorldTransform() const;
  Vec2 ToWorld(Vec2 local) const { return GetWorldTransform().Apply(local); }
  Vec2 ToLocal(Vec2 world) const { return GetWorldTransform().Inverse().Apply(world); }
  // Where the anchor is in the world.
  Vec2 GetWorldPosition() const { return ToWorld(size_.At(anchor_)); }
  // The upright box around the node, in its parent's space and in the world.
  Rect GetBoundingBox() const { return GetTransform().Bounds({{}, size_}); }
  Rect GetWorldBox() const { return GetWorldTransform().Bounds({{}, size_}); }
  // Whether the world point is in the node's box and not clipped away by an ancestor.
  bool HitTest(Vec2 world) const;

  // ---- Looks. Opacity, tint and greyness pass down to the children. ----

  bool IsVisible() const { return visible_; }
  Node& SetVisible(bool visible);
  // Whether it is running, and visible along with all its ancestors.
  bool IsShown() const;
  // 0 to 255.
  int GetOpacity() const { return color_.a; }
  Node& SetOpacity(int opacity);
  // The tint (for a label, the colour of its text). The colour's alpha is ignored.
  Color GetColor() const { return color_.WithAlpha(kOpaque); }
  Node& SetColor(Color color);
  // Draws pictures and text without their hues.
  bool IsGrey() const { return grey_; }
  Node& SetGrey(bool grey);
  // With false, the children do not take this node's own opacity, or its own tint.
  Node& SetCascadeOpacity(bool cascade);
  Node& SetCascadeColor(bool cascade);
  // Cuts the children, and touches on them, off at the node's box.
  bool IsClipping() const { return clipping_; }
  Node& SetClipping(bool clipping);

  // ---- Time. All of it runs only while the node does, on the director's game time. ----

  // Starts an action (see Actions.h), beside any that are running.
  Node& Run(const Action& action, int tag = kNoTag);
  void StopAction(int tag);
  void StopAllActions();
  bool HasAction(int tag) const;
  bool HasActions() const;

  // Timers that end with the node. A key names a timer, which replaces any other of that key.
  void After(double seconds, std::function<void()> callback, std::string_view key = {});
  void Every(double seconds, std::function<void()> callback, std::string_view key = {});
  void EveryFrame(std::function<void(double seconds)> callback, std::string_view key = {});
  void CancelTimer(std::string_view key);
  void CancelAllTimers();

  // Freezes the actions and timers of the node and of everything under it.
  void SetFrozen(bool frozen) { frozen_ = frozen; }

  // Keeps a token, or any other movable object, until the node exits or is removed.
  template <class T>
  void Hold(T token) {
    HoldErased(std::make_shared<T>(std::move(token)));
  }

  // ---- Touches. For taps see Widget. ----

  // Replaces the node's listener. It is offered every touch, wherever it is, while the node is
  // shown; nodes drawn later are asked first.
  void SetTouchListener(TouchListener listener);
  void RemoveTouchListener();

  // Expires when the node is removed; NodeRef is built on it.
  std::weak_ptr<const void> GetLife() const;

 protected:
  // The second step of construction, in which virtual calls reach the subclass.
  virtual void onCreate() {}
  // Joined the running scene; runs before the children enter.
  virtual void onEnter() {}
  // Is leaving the running scene; runs after the children have exited.
  virtual void onExit() {}
  virtual void onResize() {}
  // A child was added, removed or resized.
  virtual void onChildrenChanged() {}
  // A size given from outside; a node that sizes itself to its content takes note here.
  virtual void onSizeRequested(Size size) { Resize(size); }
  // The mouse wheel turned over the node (positive: away from the player). True when it was used.
  virtual bool onWheel(double /*notches*/) { return false; }

  // Draws the node itself in its own space (see Renderer.h). It must not change the tree.
  virtual void Draw(Renderer& /*renderer*/, const Paint& /*paint*/) {}
  // Draws the node and its children. `own` is the node's paint, `inherited` the children's.
  virtual void DrawContent(Renderer& renderer, const Paint& own, const Paint& inherited);
  // Changes the size without counting as a request from outside.
  void Resize(Size size);
  // Adds a child that RemoveAllChildren leaves alone.
  template <class T>
  T& AddPart(Owned<T> part) {
    static_cast<Node&>(*part).isPart_ = true;
    return AddChild(std::move(part));
  }

 private:
  template <class T, class... Args>
  friend Owned<T> Make(Args&&... args);
  friend struct NodeDeleter;
  friend class NodeAccess;
  struct Activity;
  struct Attachments;

  template <class T>
  static bool IsA(const Node* node) {
    return dynamic_cast<const T*>(node) != nullptr;
  }

  void Adopt(Owned<Node> child);
  void Link(Owned<Node> child);
  Owned<Node> Unlink();
  void SortChildren() const;
  void Enter();
  void Exit();
  void Retire();
  void ApplyPlacement(Size parentSize);
  void ApplyPlacedPosition(Size parentSize);
  void Visit(Renderer& renderer, const Paint& parentPaint);
  Node* FindDescendant(std::string_view path, bool (*accepts)(const Node&)) const;
  Node& KeepStandIn(std::string_view path, Owned<Node> standIn) const;
  void HoldErased(std::shared_ptr<void> token);
  void ReleaseHeld();
  void KeepTimer(Token timer, std::string_view key);
  Activity& GetActivity();
  Attachments& GetAttachments() const;

  Vec2 position_;
  Vec2 anchor_;
  Vec2 scale_{1, 1};
  Size size_;
  double rotation_ = 0;
  Color color_;
  int zOrder_ = 0;
  int tag_ = kNoTag;
  bool visible_ = true;
  bool grey_ = false;
  bool cascadeOpacity_ = true;
  bool cascadeColor_ = true;
  bool clipping_ = false;
  bool frozen_ = false;
  bool isPart_ = false;
  bool running_ = false;
  bool retired_ = false;
  mutable bool childrenSorted_ = true;
  unsigned long long arrival_ = 0;   // breaks ties between equal z orders
  unsigned long long arrivals_ = 0;  // how many children it has been given
  Director* director_;
  Node* parent_ = nullptr;
  std::string name_;
  mutable std::vector<Owned<Node>> children_;
  // Made on first use: most nodes need none of these.
  mutable std::shared_ptr<const void> life_;
  std::unique_ptr<Placement> placement_;
  std::unique_ptr<Activity> activity_;
  mutable std::unique_ptr<Attachments> attachments_;
};

template <class T, class... Args>
Owned<T> Make(Args&&... args) {
  Owned<T> node(new T(std::forward<Args>(args)...));
  static_cast<Node&>(*node).onCreate();
  return node;
}

}  // namespace engine
