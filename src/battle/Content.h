// All that battles read and never change: the tables, the effects, and the way to the maps and
// the action files. Any number of battles can share one.
#pragma once

#include <memory>

#include "battle/FileLocator.h"

namespace qz {
class GameTables;
}

namespace battle {

class EffectConfigManager;

class Content {
 public:
  // Reads the effects from the resource folder, and the tables too unless they are given.
  static std::shared_ptr<const Content> Load(const std::filesystem::path& resourceFolder,
                                             std::shared_ptr<const qz::GameTables> tables = {});
  static std::shared_ptr<const Content> Load(FileLocator locate,
                                             std::shared_ptr<const qz::GameTables> tables);

  Content(std::shared_ptr<const qz::GameTables> tables,
          std::shared_ptr<const EffectConfigManager> effects, FileLocator locate);

  const qz::GameTables& tables() const { return *tables_; }
  const EffectConfigManager& effects() const { return *effects_; }
  std::filesystem::path PathOf(const std::string& name) const { return locate_(name); }

 private:
  std::shared_ptr<const qz::GameTables> tables_;
  std::shared_ptr<const EffectConfigManager> effects_;
  FileLocator locate_;
};

}  // namespace battle
