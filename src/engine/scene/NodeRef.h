// The two ways to keep a node: Owned until it has a parent, NodeRef from then on.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class Node;

// Puts off the destruction until the end of the frame, so a callback may drop its own node.
struct NodeDeleter {
  void operator()(Node* node) const;
};

// A node without a parent, as Make gives it.
template <class T = Node>
using Owned = std::unique_ptr<T, NodeDeleter>;

// A weak reference, which turns null once the node, or an ancestor, is removed. A plain pointer or
// reference is fine for a child that lives as long as its holder; use this for all the rest.
template <class T = Node>
class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(std::nullptr_t) {}
  NodeRef(T& node) : node_(&node), life_(node.GetLife()) {}
  NodeRef(T* node) {
    if (node) *this = NodeRef(*node);
  }
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) NodeRef(const NodeRef<U>& other)
      : NodeRef(other.Get()) {}

  T* Get() const { return life_.expired() ? nullptr : node_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const NodeRef& other) const { return Get() == other.Get(); }

  // Removes the node from its parent if it is still there.
  void Remove() const {
    if (T* node = Get()) node->RemoveFromParent();
  }

 private:
  T* node_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace engine
