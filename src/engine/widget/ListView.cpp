/*
 * Lays the items out in rows of lanes_ along the scrolling axis. items_ lists them in order, while
 * the content node owns them as children. Changes to those children arrive in onContentChanged,
 * which first drops entries that have left the content and then arranges the rest; the layout
 * setters take the same path.
 */
#include "engine/widget/ListView.h"

#include <algorithm>
#include <utility>

#include "engine/scene/NodeAccess.h"

namespace engine {

Size ListView::Item::GetRoom() const {
  return {node->GetWidth() * std::abs(scale.x), node->GetHeight() * std::abs(scale.y)};
}

void ListView::Insert(int index, Owned<Node> item) {
  // An item measures itself against the view: the content's size depends on the items.
  NodeAccess::PlaceWithin(*item, GetSize());
  NodeAccess::ForgetPlacement(*item);
  // The entry is listed before the child is added, as adding it makes the content report a change,
  // which arranges whatever items_ holds. An index below 0 inserts at the front, one too large at
  // the end.
  items_.insert(items_.begin() + std::clamp(index, 0, GetItemCount()),
                {*item, {item->GetScaleX(), item->GetScaleY()}});
  GetContent().AddChild(std::move(item));
}

void ListView::RemoveItem(int index) {
  if (Node* item = GetItem(index)) item->RemoveFromParent();
}

void ListView::RemoveAllItems() {
  // The list is emptied first, so that changes reported during the removals find no entries and
  // cannot alter the vector being looped over.
  for (const Item& item : std::exchange(items_, {})) item.node.Remove();
}

Node* ListView::GetItem(int index) const {
  return index >= 0 && index < GetItemCount() ? items_[index].node.Get() : nullptr;
}

std::vector<Node*> ListView::GetItems() const {
  std::vector<Node*> nodes;
  for (const Item& item : items_) {
    if (item.node) nodes.push_back(item.node.Get());
  }
  return nodes;
}

void ListView::ScrollToItem(int index, double seconds) {
  const Node* item = GetItem(index);
  if (!item) return;
  // With a padding of 10 the first item starts at 10, and taking the margin off scrolls to 0,
  // which keeps the padding in sight.
  const double margin = GetAxis() == Axis::Vertical ? padding_.top : padding_.left;
  ScrollTo(OffsetOf(item->GetBoundingBox()) - margin, seconds);
}

ListView& ListView::SetSpacing(double spacing) {
  spacing_ = spacing;
  onContentChanged();
  return *this;
}

ListView& ListView::SetPadding(const Insets& padding) {
  padding_ = padding;
  onContentChanged();
  return *this;
}

ListView& ListView::SetItemAlignment(double alignment) {
  alignment_ = alignment;
  onContentChanged();
  return *this;
}

ListView& ListView::SetLanes(int lanes) {
  lanes_ = std::max(1, lanes);
  onContentChanged();
  return *this;
}

ListView& ListView::OnItemTap(std::function<void(int)> handler) {
  itemTapHandler_ = std::move(handler);
  return *this;
}

void ListView::onContentChanged() {
  // Arrange uses each node without a null check, so entries whose node is gone must be dropped
  // before it runs.
  std::erase_if(items_, [this](const Item& item) {
    return !item.node || item.node->GetParent() != &GetContent();
  });
  Arrange();
}

void ListView::onPress(PressPhase phase, const Touch& touch) {
  ScrollView::onPress(phase, touch);
  const auto handler = itemTapHandler_;
  if (phase != PressPhase::Ended || HasDragged() || !handler) return;
  for (int index = 0; index < GetItemCount(); ++index) {
    const Node* item = GetItem(index);
    // The handler is a copy and its call ends the loop, so it may remove items or set another
    // handler.
    if (item && item->HitTest(touch.start) && item->HitTest(touch.position)) return handler(index);
  }
}

void ListView::Arrange() {
  const bool vertical = GetAxis() == Axis::Vertical;
  std::vector<double> rowStarts;
  double end = vertical ? padding_.top : padding_.left;
  for (int index = 0; index < GetItemCount(); ++index) {
    // With two lanes, a spacing of 10, a top padding of 5 and heights 20, 30 and 40, the first row
    // starts at 5 and ends at 35 with its tallest item; the second runs from 45 to 85.
    if (index % lanes_ == 0) rowStarts.push_back(index == 0 ? end : end + spacing_);
    end = std::max(end, rowStarts.back() + Along(items_[index].GetRoom()));
  }
  // The content is sized before any item is placed, since PlaceItem measures from its top edge.
  SetContentSize(vertical ? Size{0, end + padding_.bottom} : Size{end + padding_.right, 0});
  for (int index = 0; index < GetItemCount(); ++index) {
    PlaceItem(items_[index], rowStarts[index / lanes_], index % lanes_);
  }
}

void ListView::PlaceItem(const Item& item, double along, int lane) const {
  const bool vertical = GetAxis() == Axis::Vertical;
  const Size room = item.GetRoom();
  const double breadth = vertical ? GetWidth() - padding_.left - padding_.right
                                  : GetHeight() - padding_.top - padding_.bottom;
  // Lanes have one gap fewer than their number, hence the added spacing. A breadth of 210 with a
  // spacing of 10 and two lanes gives a pitch of 110 and cells 100 wide; an item 60 wide has 40 of
  // slack, so centred in lane 1 it starts at 130.
  const double lanePitch = (breadth + spacing_) / lanes_;
  const double slack = lanePitch - spacing_ - (vertical ? room.width : room.height);
  const double across = lane * lanePitch + slack * alignment_;

  const Vec2 fromTopLeft =
      vertical ? Vec2{padding_.left + across, along} : Vec2{along, padding_.top + across};
  const Rect box{{fromTopLeft.x, GetContent().GetHeight() - fromTopLeft.y - room.height}, room};
  const Vec2 anchor = item.node->GetAnchor();
  // A negative scale mirrors the item about its anchor, so an anchor at 0.25 lies at 0.75 of the
  // box.
  item.node->SetPosition(box.At(
      {item.scale.x < 0 ? 1 - anchor.x : anchor.x, item.scale.y < 0 ? 1 - anchor.y : anchor.y}));
}

}  // namespace engine
