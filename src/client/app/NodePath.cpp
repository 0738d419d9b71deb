/*
 * Walks from a node to a descendant one step at a time, stopping at the first step that finds
 * nothing; an empty path gives the root itself.
 */
#include "client/app/NodePath.h"

#include "client/app/Prelude.h"
#include "engine/widget/ListView.h"

namespace client {
namespace {

Node* StepInto(Node& node, const std::string& name) { return node.TryFind(name); }

Node* StepInto(Node& node, int number) {
  const auto* list = dynamic_cast<const ListView*>(&node);
  // Class and name must both fit: a ListView with another name is searched by tag.
  const bool indexed = list && (node.GetName() == "ListView" || node.GetName() == "PageView");
  return indexed ? list->GetItem(number) : node.GetChildByTag(number);
}

}  // namespace

Node* FollowPath(Node& root, const NodePath& path) {
  Node* node = &root;
  for (const auto& step : path) {
    node = std::visit([node](const auto& key) { return StepInto(*node, key); }, step);
    if (!node) break;
  }
  return node;
}

}  // namespace client
