/*
 * Records each member of the sound family in parallel, going through a cache keyed by what the
 * sound is made of.
 */
#include "bake/SoundStep.h"

#include <fmt/format.h>

#include "bake/core/Parallel.h"
#include "bake/sound/Recording.h"

namespace bake {

std::vector<Block> ReadSoundScripts(const fs::path& content) {
  return ReadScripts(content / "sound", ".sound");
}

void BakeSounds(StepContext& context) {
  const Family family(ReadSoundScripts(context.content()));
  const std::vector<const Block*> blocks = family.Members();
  ParallelFor(blocks.size(), [&](std::size_t index) {
    const Block& block = *blocks[index];
    const std::vector<Statement> statements = family.StatementsOf(block);
    // The recipe is the block's kind and its statements, one a line. The name is left out, so
    // renaming a sound keeps its key.
    std::string recipe = KindOf(block);
    for (const Statement& line : statements)
      recipe += fmt::format("\n{}", fmt::join(line.words, " "));
    const std::string key = Digest(recipe);
    context.cache().Ensure(key, [&] { return Record(block, statements).ToOgg(); });
    context.WriteFromCache(fmt::format("Sound/{}.ogg", NameOf(block)), key);
  });
}

}  // namespace bake
