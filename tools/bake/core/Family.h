// Inheritance between the blocks of scripts, which start "kind name : parent parent".
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/core/Script.h"

namespace bake {

// Failures throw BakeError.
class Family {
 public:
  explicit Family(std::vector<Block> blocks);
  Family(const Family&) = delete;
  Family& operator=(const Family&) = delete;

  using Wanted = std::function<bool(const std::string& name)>;
  // The blocks that are baked, which is all but those of the kind "plan".
  std::vector<const Block*> Members(const Wanted& wanted = {}) const;

  // The statements of the block's ancestors, each ancestor once, and then its own. "set x=1"
  // statements are left out and every "$x" is filled in, with the youngest block's value.
  std::vector<Statement> StatementsOf(const Block& block,
                                      bool (*isInherited)(const Statement&) = nullptr) const;

 private:
  void Add(const Block& block);
  void Gather(const Block& block, std::vector<const Block*>& lineage, std::size_t depth) const;

  std::vector<Block> blocks_;
  std::map<std::string, const Block*> byName_;
};

inline const std::string& KindOf(const Block& block) { return block.head.words.front(); }
inline const std::string& NameOf(const Block& block) {
  return WordAt(block.head.words, 1, "the name");
}

}  // namespace bake
