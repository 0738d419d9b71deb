// A unit and all that it evolves into, in rows.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "rules/tables/ActorInfo.h"

namespace qz {

inline constexpr int kMaxTreeRows = 3;
inline constexpr int kMaxTreeColumns = 3;

struct TreeNode {
  int id = 0;
  int father = 0;  // 0 for the root

  bool operator==(const TreeNode&) const = default;
};

// The root's row comes first. A unit's successors stand in the reverse order of its `next_id`.
using EvolutionTree = std::vector<std::vector<TreeNode>>;

// Leaves out the ids without a row. Nothing for a tree that is too deep, as every cycle is, or too
// wide.
std::optional<EvolutionTree> SearchTree(const std::map<int, ActorInfo>& units, int root);

}  // namespace qz
