#include "bake/rig/RigSources.h"

#include <algorithm>

#include "bake/core/BakeError.h"
#include "bake/core/Parallel.h"
#include "bake/rig/RigBuilder.h"

namespace bake {
namespace {

using Settings = std::map<std::string, std::string>;

constexpr std::size_t kFirstParent = 3;  // in "skeleton name : parent ..."
constexpr const char* kNameLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

const std::map<std::string, Rig::Kind> kKinds = {{"plan", Rig::Kind::Plan},
                                                 {"skeleton", Rig::Kind::Skeleton},
                                                 {"model", Rig::Kind::Model},
                                                 {"frames", Rig::Kind::Frames}};

Rig::Kind KindOf(const Block& block) { return LookUp(kKinds, block.head.words.front()); }
const std::string& NameOf(const Block& block) { return WordAt(block.head.words, 1, "the name"); }
std::string LeafOf(const Block& block) { return fs::path(NameOf(block)).filename().string(); }

class Family {
 public:
  explicit Family(const std::vector<Block>& blocks) {
    for (const Block& block : blocks) Blaming(block.head.Place(), [&] { Add(block); });
    for (const Block& block : blocks) byName_.emplace(LeafOf(block), &block);
  }

  // The block's ancestors, each once and after its own, and then the block.
  std::vector<const Block*> Lineage(const Block& block) const {
    std::vector<const Block*> lineage;
    Gather(block, lineage, 0);
    return lineage;
  }

 private:
  void Add(const Block& block) {
    const Words words = block.head.words;
    KindOf(block);
    if (words.size() >= kFirstParent && words[kFirstParent - 1] != ":") {
      RejectWord(words[kFirstParent - 1], "the ':' before the parents");
    }
    const auto [known, isNew] = byName_.emplace(NameOf(block), &block);
    if (!isNew) throw std::invalid_argument("this name is taken at " + known->second->head.Place());
  }

  void Gather(const Block& block, std::vector<const Block*>& lineage, std::size_t depth) const {
    if (std::ranges::count(lineage, &block) > 0) return;
    const Statement& head = block.head;
    if (depth > byName_.size()) throw BakeError(head.file, head.line, "inherits from itself");
    for (std::size_t word = kFirstParent; word < head.words.size(); ++word) {
      const auto parent = byName_.find(head.words[word]);
      if (parent == byName_.end()) {
        throw BakeError(head.file, head.line, "no rig is called " + head.words[word]);
      }
      Gather(*parent->second, lineage, depth + 1);
    }
    lineage.push_back(&block);
  }

  std::map<std::string, const Block*> byName_;
};

bool IsSetting(const Statement& statement) { return statement.words.front() == "set"; }

// The last word on each "$name" is the youngest rig's, and holds for its ancestors' lines too.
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

void FillIn(std::string& word, const Settings& settings) {
  for (auto sign = word.find('$'); sign != std::string::npos; sign = word.find('$', sign + 1)) {
    const auto end = std::min(word.find_first_not_of(kNameLetters, sign + 1), word.size());
    word.replace(sign, end - sign, LookUp(settings, word.substr(sign + 1, end - sign - 1)));
  }
}

// A portrait of a fixed name belongs to the rig that states it.
bool IsInheritable(const Statement& statement) {
  const Words words = statement.words;
  return words.front() != "portrait" || words.size() < 2 || words[1].find('$') != std::string::npos;
}

// The colours come first, so that an ancestor's tints take a descendant's colours.
std::vector<Statement> StatementsOf(const std::vector<const Block*>& lineage) {
  std::vector<Statement> statements;
  for (const Block* block : lineage) {
    for (const Statement& statement : block->body) {
      if (IsSetting(statement) || (block != lineage.back() && !IsInheritable(statement))) continue;
      statements.push_back(statement);
    }
  }
  std::ranges::stable_partition(statements,
                                [](const auto& line) { return line.words[0] == "color"; });
  return statements;
}

Rig Build(const std::vector<const Block*>& lineage, const ArtLibrary& library) {
  const Block& own = *lineage.back();
  const Settings settings = SettingsOf(lineage);
  RigBuilder builder(library, KindOf(own), NameOf(own), own.head.Place());
  for (Statement& statement : StatementsOf(lineage)) {
    Blaming(statement.Place() + ": " + NameOf(own), [&] {
      for (std::string& word : statement.words) FillIn(word, settings);
    });
    builder.Apply(statement);
  }
  return std::move(builder).Finish();
}

}  // namespace

std::vector<Rig> ReadRigs(const fs::path& content, const ArtLibrary& library,
                          const std::function<bool(const std::string&)>& wanted) {
  const std::vector<Block> blocks = ReadScripts(content / "rigs", ".rig");
  const Family family(blocks);
  std::vector<const Block*> chosen;
  for (const Block& block : blocks) {
    if (KindOf(block) == Rig::Kind::Plan || (wanted && !wanted(NameOf(block)))) continue;
    chosen.push_back(&block);
  }
  std::vector<Rig> rigs(chosen.size());
  ParallelFor(chosen.size(), [&](std::size_t index) {
    rigs[index] = Build(family.Lineage(*chosen[index]), library);
  });
  return rigs;
}

}  // namespace bake
