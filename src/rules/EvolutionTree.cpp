/*
 * Builds the tree breadth first, each row from the successors of the row above; an unknown root
 * gives an empty tree, not nullopt.
 */
#include "rules/EvolutionTree.h"

namespace qz {

std::optional<EvolutionTree> SearchTree(const std::map<int, ActorInfo>& units, int root) {
  EvolutionTree tree;
  std::vector<TreeNode> row;
  if (units.contains(root)) row.push_back({root});
  while (!row.empty()) {
    // Checked before a row is added, so a fourth row or a fourth node in one row ends the search,
    // and a cycle cannot loop forever.
    if (std::ssize(tree) == kMaxTreeRows || std::ssize(row) > kMaxTreeColumns) return std::nullopt;
    tree.push_back(std::move(row));
    row.clear();
    for (const TreeNode& node : tree.back()) {
      const std::vector<int>& successors = units.at(node.id).next_id;
      for (auto next = successors.rbegin(); next != successors.rend(); ++next) {
        if (units.contains(*next)) row.push_back({*next, node.id});
      }
    }
  }
  return tree;
}

}  // namespace qz
