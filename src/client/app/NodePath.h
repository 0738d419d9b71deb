// The way from a node to one of its descendants, as the tutorial gives it.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

namespace client {

// A text finds a descendant by name. A number takes the item at that index of a node named
// "ListView" or "PageView", and the child with that tag of any other.
using NodePath = std::vector<std::variant<int, std::string>>;

// Null when the path leads nowhere.
engine::Node* FollowPath(engine::Node& root, const NodePath& path);

}  // namespace client
