/*
 * Replays each build order against the game's tables and packs the resulting player and actions
 * into one file.
 */
#include "bake/OpponentStep.h"

#include "bake/ai/BuildOrder.h"
#include "bake/core/BakeError.h"
#include "protocol/ActionFile.h"

namespace bake {

void BakeOpponents(StepContext& context) {
  const Catalogue catalogue(context.content());
  for (const fs::path& file : ListFiles(context.content() / "ai", ".txt")) {
    const Opponent opponent = ReadBuildOrder(catalogue, ReadFile(file), file);
    const auto bytes = protocol::PackActionFile(opponent.player(), opponent.actions());
    if (!bytes) throw BakeError(file, "the player is too large for an action file");
    // Only the stem is kept: ai/easy.txt becomes AI/easy.ai.
    context.Write("AI/" + file.stem().string() + ".ai", *bytes);
  }
}

}  // namespace bake
