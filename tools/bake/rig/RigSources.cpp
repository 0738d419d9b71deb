/*
 * Reads the rig scripts as one family, picks the wanted members and builds them in parallel, each
 * into its own slot, so that the rigs keep the members' order. For one rig, its own and its
 * inherited statements are gathered, the colours are brought forward, and a builder applies the
 * lines one by one.
 */
#include "bake/rig/RigSources.h"

#include <algorithm>

#include "bake/core/BakeError.h"
#include "bake/core/Parallel.h"
#include "bake/rig/RigBuilder.h"

namespace bake {
namespace {

const std::map<std::string, Rig::Kind> kKinds = {
    {"skeleton", Rig::Kind::Skeleton}, {"model", Rig::Kind::Model}, {"frames", Rig::Kind::Frames}};

// A portrait of a fixed name belongs to the rig that states it.
bool IsInheritable(const Statement& statement) {
  // Needs a statement of at least one word. A portrait without a name, or with a $ in it, is still
  // inherited.
  const Words words = statement.words;
  return words.front() != "portrait" || words.size() < 2 || words[1].find('$') != std::string::npos;
}

Rig Build(const Family& family, const Block& block, const ArtLibrary& library) {
  const std::string place = block.head.Place();
  const Rig::Kind kind = Blaming(place, [&] { return LookUp(kKinds, KindOf(block)); });
  std::vector<Statement> statements = family.StatementsOf(block, IsInheritable);
  // The colours come first, so that an ancestor's tints take a descendant's colours.
  std::stable_partition(statements.begin(), statements.end(),
                        [](const auto& line) { return line.words[0] == "color"; });

  // The partition was stable, so the colours among themselves, and likewise the other lines, are
  // applied in the order the family gave them.
  RigBuilder builder(library, kind, NameOf(block), place);
  for (const Statement& statement : statements) builder.Apply(statement);
  return std::move(builder).Finish();
}

}  // namespace

std::vector<Rig> ReadRigs(const fs::path& content, const ArtLibrary& library,
                          const Family::Wanted& wanted) {
  const Family family(ReadScripts(content / "rigs", ".rig"));
  const std::vector<const Block*> blocks = family.Members(wanted);
  std::vector<Rig> rigs(blocks.size());
  ParallelFor(blocks.size(),
              [&](std::size_t index) { rigs[index] = Build(family, *blocks[index], library); });
  return rigs;
}

}  // namespace bake
