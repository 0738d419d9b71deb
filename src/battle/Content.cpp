#include "battle/Content.h"

#include "battle/effect/EffectConfigManager.h"
#include "rules/GameTables.h"

namespace battle {

std::shared_ptr<const Content> Content::Load(const std::filesystem::path& resourceFolder,
                                             std::shared_ptr<const qz::GameTables> tables) {
  if (!tables) tables = qz::GameTables::Load(resourceFolder);
  return Load(InFolder(resourceFolder), std::move(tables));
}

std::shared_ptr<const Content> Content::Load(FileLocator locate,
                                             std::shared_ptr<const qz::GameTables> tables) {
  auto effects = std::make_shared<EffectConfigManager>(EffectConfigManager::Load(locate));
  return std::make_shared<Content>(std::move(tables), std::move(effects), std::move(locate));
}

Content::Content(std::shared_ptr<const qz::GameTables> tables,
                 std::shared_ptr<const EffectConfigManager> effects, FileLocator locate)
    : tables_(std::move(tables)), effects_(std::move(effects)), locate_(std::move(locate)) {}

}  // namespace battle
