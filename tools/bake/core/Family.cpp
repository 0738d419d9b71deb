/*
 * Resolves the parents named in block heads and flattens a block with its ancestors into one list
 * of statements. The constructor indexes the blocks by name; StatementsOf then has Gather order
 * the lineage, collects the settings from it and fills them into copies of the statements. The
 * index and the lineages point into blocks_, which therefore must not change after construction.
 */
#include "bake/core/Family.h"

#include <algorithm>

#include "bake/core/BakeError.h"

namespace bake {
namespace {

using Settings = std::map<std::string, std::string>;

constexpr std::size_t kFirstParent = 3;  // in "skeleton name : parent ..."
constexpr const char* kNameLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string LeafOf(const Block& block) { return fs::path(NameOf(block)).filename().string(); }

bool IsSetting(const Statement& statement) { return statement.words.front() == "set"; }

// The lineage runs from the oldest ancestor to the block itself, so later values overwrite
// inherited ones. "name" starts as the block's own leaf and can be set like the others.
Settings SettingsOf(const std::vector<const Block*>& lineage) {
  Settings settings = {{"name", LeafOf(*lineage.back())}};
  for (const Block* block : lineage) {
    for (const Statement& statement : block->body) {
      if (!IsSetting(statement)) continue;
      for (const std::string& word : Words(statement.words).subspan(1)) {
        const Option option(word);
        settings[option.name] = option.value;
      }
    }
  }
  return settings;
}

// A name ends at the first character that is no letter or digit: with n=3, "arm_$n.png" becomes
// "arm_3.png". LookUp rejects names that are not set.
void FillIn(std::string& word, const Settings& settings) {
  for (auto sign = word.find('$'); sign != std::string::npos; sign = word.find('$', sign + 1)) {
    const auto end = std::min(word.find_first_not_of(kNameLetters, sign + 1), word.size());
    word.replace(sign, end - sign, LookUp(settings, word.substr(sign + 1, end - sign - 1)));
  }
}

}  // namespace

Family::Family(std::vector<Block> blocks) : blocks_(std::move(blocks)) {
  // Full names go in first and must be unique. The leaves follow in a second pass, where emplace
  // keeps what is there: a full name wins over a leaf, and of two equal leaves the first block's
  // counts.
  for (const Block& block : blocks_) Blaming(block.head.Place(), [&] { Add(block); });
  for (const Block& block : blocks_) byName_.emplace(LeafOf(block), &block);
}

std::vector<const Block*> Family::Members(const Wanted& wanted) const {
  std::vector<const Block*> members;
  for (const Block& block : blocks_) {
    if (KindOf(block) != "plan" && (!wanted || wanted(NameOf(block)))) members.push_back(&block);
  }
  return members;
}

std::vector<Statement> Family::StatementsOf(const Block& block,
                                            bool (*isInherited)(const Statement&)) const {
  std::vector<const Block*> lineage;
  Gather(block, lineage, 0);
  const Settings settings = SettingsOf(lineage);
  std::vector<Statement> statements;
  for (const Block* member : lineage) {
    // Taken by value, because each descendant fills in its own settings.
    for (Statement statement : member->body) {
      // The filter applies to ancestors alone; the block's own statements all stay.
      if (IsSetting(statement) || (member != &block && isInherited && !isInherited(statement)))
        continue;
      // An inherited line may fail for one descendant and not for another, so the report names
      // both the line and the block.
      Blaming(statement.Place() + ": " + NameOf(block), [&] {
        for (std::string& word : statement.words) FillIn(word, settings);
      });
      statements.push_back(std::move(statement));
    }
  }
  return statements;
}

void Family::Add(const Block& block) {
  const Words words = block.head.words;
  if (words.size() >= kFirstParent && words[kFirstParent - 1] != ":") {
    RejectWord(words[kFirstParent - 1], "the ':' before the parents");
  }
  const auto [known, isNew] = byName_.emplace(NameOf(block), &block);
  if (!isNew) throw std::invalid_argument("this name is taken at " + known->second->head.Place());
}

void Family::Gather(const Block& block, std::vector<const Block*>& lineage,
                    std::size_t depth) const {
  // Parents are added before their children, and a shared ancestor once: if D has the parents B
  // and C, and both have A, the lineage is A, B, C, D.
  if (std::ranges::count(lineage, &block) > 0) return;
  const Statement& head = block.head;
  // A block joins the lineage only after its parents, so the test above does not stop a cycle. A
  // chain without one cannot be deeper than the number of names.
  if (depth > byName_.size()) throw BakeError(head.file, head.line, "inherits from itself");
  for (std::size_t word = kFirstParent; word < head.words.size(); ++word) {
    const auto parent = byName_.find(head.words[word]);
    if (parent == byName_.end()) {
      throw BakeError(head.file, head.line, "nothing is called " + head.words[word]);
    }
    Gather(*parent->second, lineage, depth + 1);
  }
  lineage.push_back(&block);
}

}  // namespace bake
