// A node's geometry, its looks, and drawing.
#include <algorithm>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Turns a placement into the place of the anchor. With position 20, pivot 0, anchor 0.5 and a
// scaled extent of 100 the result is 70, which puts the low edge at 20.
double PlacedPosition(const AxisPlacement& axis, double parentExtent, double current, double anchor,
                      double scaledExtent) {
  if (!axis.position) return current;
  const double position = axis.position->Of(parentExtent);
  if (!axis.pivot) return position;
  // Mirroring swaps the box's edges: at anchor 0.25 and extent -100 the anchor lies 75 above the
  // low edge.
  const double anchorInBox = scaledExtent < 0 ? 1 - anchor : anchor;
  return position + (anchorInBox - *axis.pivot) * std::abs(scaledExtent);
}

// Never negative: "100%-20" in a parent of 10 gives 0.
double PlacedExtent(const AxisPlacement& axis, double parentExtent, double current) {
  return axis.extent ? std::max(0.0, axis.extent->Of(parentExtent)) : current;
}

}  // namespace

Node& Node::SetPosition(Vec2 position) {
  position_ = position;
  // Only the positions are dropped, so a size that follows the parent goes on doing so.
  if (placement_) placement_->x.position = placement_->y.position = std::nullopt;
  return *this;
}

Node& Node::PlaceAt(Vec2 ratio, Vec2 offset) {
  Placement placement = placement_ ? *placement_ : Placement();
  // Clearing the pivot puts the anchor itself at the point; an extent set earlier stays.
  placement.x = {Length{ratio.x, offset.x}, std::nullopt, placement.x.extent};
  placement.y = {Length{ratio.y, offset.y}, std::nullopt, placement.y.extent};
  return SetPlacement(placement);
}

Node& Node::SetPlacement(const Placement& placement) {
  placement_ = std::make_unique<Placement>(placement);
  if (parent_) ApplyPlacement(parent_->size_);
  return *this;
}

void Node::ApplyPlacement(Size parentSize) {
  if (!placement_) return;
  if (placement_->x.extent || placement_->y.extent) {
    // The size comes first, since a pivot's offset depends on it. The request is virtual and a
    // subclass may settle on another size, so the position is worked out from size_ afterwards.
    onSizeRequested({PlacedExtent(placement_->x, parentSize.width, size_.width),
                     PlacedExtent(placement_->y, parentSize.height, size_.height)});
  }
  ApplyPlacedPosition(parentSize);
}

void Node::ApplyPlacedPosition(Size parentSize) {
  if (!placement_) return;
  // Multiplies per axis and keeps the sign, by which PlacedPosition recognises mirroring.
  const Vec2 scaled = size_.At(scale_);
  position_ = {PlacedPosition(placement_->x, parentSize.width, position_.x, anchor_.x, scaled.x),
               PlacedPosition(placement_->y, parentSize.height, position_.y, anchor_.y, scaled.y)};
}

Node& Node::SetAnchor(Vec2 anchor) {
  anchor_ = anchor;
  return *this;
}

Node& Node::SetSize(Size size) {
  if (placement_) placement_->x.extent = placement_->y.extent = std::nullopt;
  onSizeRequested(size);
  return *this;
}

void Node::Resize(Size size) {
  // An unchanged size ends here, so a parent and child that react to each other's size stop once
  // both have settled.
  if (std::exchange(size_, size) == size) return;
  // Places only the position; applying the extent too would overwrite the size just given.
  if (parent_) ApplyPlacedPosition(parent_->size_);
  // Walks a copy, because a resized child calls this node's onChildrenChanged, which may alter the
  // list.
  for (Node* child : GetChildren()) child->ApplyPlacement(size_);
  onResize();
  if (parent_) parent_->onChildrenChanged();
}

Node& Node::SetScale(double x, double y) {
  scale_ = {x, y};
  return *this;
}

Node& Node::SetRotation(double degrees) {
  rotation_ = degrees;
  return *this;
}

Affine Node::GetTransform() const {
  Affine transform = Affine::Compose(position_, rotation_, scale_);
  // Compose puts the local origin at the position, but that is the anchor's place. Mapping minus
  // the anchor's offset finds the lower left corner: size 100x40, anchor 0.5, scale 2 and position
  // (200, 100) give (100, 60).
  const Vec2 origin = transform.Apply(-size_.At(anchor_));
  transform.tx = origin.x;
  transform.ty = origin.y;
  return transform;
}

Affine Node::GetWorldTransform() const {
  return parent_ ? parent_->GetWorldTransform() * GetTransform() : GetTransform();
}

bool Node::HitTest(Vec2 world) const {
  if (!Rect{{}, size_}.Contains(ToLocal(world))) return false;
  for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
    // The nearest clipping ancestor's own test continues upwards, so every clip above is checked.
    if (ancestor->clipping_) return ancestor->HitTest(world);
  }
  return true;
}

Node& Node::SetVisible(bool visible) {
  visible_ = visible;
  return *this;
}

bool Node::IsShown() const { return running_ && visible_ && (!parent_ || parent_->IsShown()); }

Node& Node::SetOpacity(int opacity) {
  color_ = color_.WithAlpha(std::clamp(opacity, 0, kOpaque));
  return *this;
}

Node& Node::SetColor(Color color) {
  // The alpha holds the opacity, so it is carried over.
  color_ = color.WithAlpha(color_.a);
  return *this;
}

Node& Node::SetGrey(bool grey) {
  grey_ = grey;
  return *this;
}

Node& Node::SetCascadeOpacity(bool cascade) {
  cascadeOpacity_ = cascade;
  return *this;
}

Node& Node::SetCascadeColor(bool cascade) {
  cascadeColor_ = cascade;
  return *this;
}

Node& Node::SetClipping(bool clipping) {
  clipping_ = clipping;
  return *this;
}

void Node::Visit(Renderer& renderer, const Paint& parentPaint) {
  // Opacity 0 skips the whole subtree only if it cascades; otherwise the children may still show.
  if (!visible_ || (color_.a == 0 && cascadeOpacity_)) return;
  Paint own = parentPaint.With(GetTransform(), color_);
  own.grey |= grey_;
  Paint inherited = own;
  // Tint and alpha are chosen separately. With a cascade off, the children take what this node was
  // given, so its ancestors' looks still reach them.
  inherited.color = (cascadeColor_ ? own.color : parentPaint.color)
                        .WithAlpha(cascadeOpacity_ ? own.color.a : parentPaint.color.a);
  if (clipping_) {
    renderer.Clip({{}, size_}, own.transform, [&] { DrawContent(renderer, own, inherited); });
  } else {
    DrawContent(renderer, own, inherited);
  }
}

void Node::DrawContent(Renderer& renderer, const Paint& own, const Paint& inherited) {
  SortChildren();
  auto child = children_.begin();
  const auto end = children_.end();
  // Relies on the sort: the walk stops at the first child not below 0, and the same iterator
  // resumes after Draw.
  for (; child != end && (*child)->zOrder_ < 0; ++child) (*child)->Visit(renderer, inherited);
  Draw(renderer, own);
  for (; child != end; ++child) (*child)->Visit(renderer, inherited);
}

}  // namespace engine
