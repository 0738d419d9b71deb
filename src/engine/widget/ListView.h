// A scroll view that lines its items up, from the top or the left, by their bounding boxes. It
// follows when an item is resized or removes itself. Indices start at 0.
#pragma once

#include <functional>
#include <vector>

#include "engine/widget/ScrollView.h"

namespace engine {

class ListView : public ScrollView {
 public:
  using ScrollView::ScrollView;

  // Makes an item and appends it: `list.AddItem<FriendRow>(id)`.
  template <class T, class... Args>
  T& AddItem(Args&&... args) {
    return PushItem(Make<T>(std::forward<Args>(args)...));
  }
  // Appends a node made earlier: `list.PushItem(LoadLayout("FriendItem"))`.
  template <class T>
  T& PushItem(Owned<T> item) {
    return InsertItem(GetItemCount(), std::move(item));
  }
  template <class T>
  T& InsertItem(int index, Owned<T> item) {
    T& inserted = *item;
    Insert(index, std::move(item));
    return inserted;
  }
  void RemoveItem(int index);
  void RemoveAllItems();

  int GetItemCount() const { return static_cast<int>(items_.size()); }
  // Null when there is no such item.
  Node* GetItem(int index) const;
  std::vector<Node*> GetItems() const;
  // Brings the item to the start of the view, as far as the content allows.
  void ScrollToItem(int index, double seconds = 0);

  // The gap between items.
  ListView& SetSpacing(double spacing);
  ListView& SetPadding(const Insets& padding);
  // Where items lie across the axis: 0 left (or top), 0.5 centred, 1 right (or bottom); 0 at first.
  ListView& SetItemAlignment(double alignment);
  // Makes it a grid with this many items side by side.
  ListView& SetLanes(int lanes);
  // A touch began and ended on an item without scrolling, be it on a control of the item.
  ListView& OnItemTap(std::function<void(int index)> handler);

 protected:
  void onContentChanged() override;
  void onPress(PressPhase phase, const Touch& touch) override;

 private:
  struct Item {
    NodeRef<Node> node;
    Vec2 scale;  // as it was when added, so that animating it does not shake the list

    Size GetRoom() const;
  };

  void Insert(int index, Owned<Node> item);
  void Arrange();
  void PlaceItem(const Item& item, double along, int lane) const;

  std::vector<Item> items_;
  std::function<void(int)> itemTapHandler_;
  Insets padding_;
  double spacing_ = 0;
  double alignment_ = 0;
  int lanes_ = 1;
};

}  // namespace engine
