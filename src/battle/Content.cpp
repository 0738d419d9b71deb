#include "battle/Content.h"

#include "battle/effect/EffectConfigManager.h"
#include "rules/GameTables.h"

namespace battle {

std::shared_ptr<const Content> Content::Load(const std::filesystem::path& resourceFolder,
                                             std::shared_ptr<const qz::GameTables> tables) {
  if (!tables) tables = qz::GameTables::Load(resourceFolder);
  auto effects = std::make_shared<EffectConfigManager>(EffectConfigManager::Load(resourceFolder));
  return std::make_shared<Content>(std::move(tables), std::move(effects), resourceFolder);
}

Content::Content(std::shared_ptr<const qz::GameTables> tables,
                 std::shared_ptr<const EffectConfigManager> effects,
                 std::filesystem::path resourceFolder)
    : tables_(std::move(tables)),
      effects_(std::move(effects)),
      folder_(std::move(resourceFolder)) {}

}  // namespace battle
