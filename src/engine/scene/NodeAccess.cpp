/*
 * Walks the tree in two orders: parents before children to advance time, and last drawn first to
 * find what lies on top. Each walk finishes its list before anything acts on it.
 */
#include "engine/scene/NodeAccess.h"

namespace engine {

void NodeAccess::AdvanceTree(Node& root, double seconds) {
  // Listed first, as callbacks change the tree; removed nodes last until the end of the frame.
  std::vector<Node*> nodes;
  CollectActive(root, nodes);
  for (Node* node : nodes) {
    if (node->running_) node->activity_->actions.Advance(seconds);
    // Asked again, as a callback from the actions may have made the node exit.
    if (node->running_) node->activity_->timers.Advance(seconds);
  }
}

void NodeAccess::CollectActive(Node& node, std::vector<Node*>& nodes) {
  if (node.frozen_) return;
  if (node.activity_) nodes.push_back(&node);
  for (const auto& child : node.children_) CollectActive(*child, nodes);
}

std::vector<Node*> NodeAccess::ListTopFirst(Node& root) {
  std::vector<Node*> nodes;
  CollectTopFirst(root, nodes);
  return nodes;
}

void NodeAccess::CollectTopFirst(Node& node, std::vector<Node*>& nodes) {
  if (!node.visible_) return;
  node.SortChildren();
  auto child = node.children_.rbegin();
  const auto end = node.children_.rend();
  // Children at 0 or above cover the node, so they precede it: z orders 2, 0 and -1 give 2, 0, the
  // node, -1.
  for (; child != end && (*child)->zOrder_ >= 0; ++child) CollectTopFirst(**child, nodes);
  nodes.push_back(&node);
  for (; child != end; ++child) CollectTopFirst(**child, nodes);
}

}  // namespace engine
