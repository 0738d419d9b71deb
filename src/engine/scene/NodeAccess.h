// The engine's own way into a node: for the director, input, layouts and containers.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/action/ActionRunner.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine {

struct Node::Activity {
  ActionRunner actions;
  Scheduler timers;
  std::map<std::string, Token, std::less<>> namedTimers;
};

struct Node::Attachments {
  std::vector<std::shared_ptr<void>> held;
  std::shared_ptr<const TouchListener> touchListener;
  std::shared_ptr<const LayoutSource> layoutSource;
  std::multimap<std::string, Owned<Node>> standIns;
};

class NodeAccess {
 public:
  static void Enter(Node& node) { node.Enter(); }
  static void Exit(Node& node) { node.Exit(); }
  // Advances the actions and timers of the node and of all under it.
  static void AdvanceTree(Node& root, double seconds);
  static void DrawTree(Node& root, Renderer& renderer, const Paint& paint) {
    root.Visit(renderer, paint);
  }
  // The visible nodes of the tree, those drawn last coming first.
  static std::vector<Node*> ListTopFirst(Node& root);

  static std::shared_ptr<const TouchListener> GetTouchListener(const Node& node) {
    return node.attachments_ ? node.attachments_->touchListener : nullptr;
  }
  static bool TurnWheel(Node& node, double notches) { return node.onWheel(notches); }

  static std::shared_ptr<const LayoutSource>& LayoutSourceOf(const Node& node) {
    return node.GetAttachments().layoutSource;
  }
  // Places the node as if its parent had this size.
  static void PlaceWithin(Node& node, Size parentSize) { node.ApplyPlacement(parentSize); }
  static void PlacePositionWithin(Node& node, Size parentSize) {
    node.ApplyPlacedPosition(parentSize);
  }
  static void ForgetPlacement(Node& node) { node.placement_.reset(); }

 private:
  static void CollectActive(Node& node, std::vector<Node*>& nodes);
  static void CollectTopFirst(Node& node, std::vector<Node*>& nodes);
};

}  // namespace engine
