// Every table of the game. It never changes once loaded, so battles, screens and the server of
// one process share it, across threads too.
#pragma once

#include <filesystem>
#include <memory>

#include "rules/WordFilter.h"
#include "rules/tables/AchievementInfoManager.h"
#include "rules/tables/ActivityInfoManager.h"
#include "rules/tables/ActorInfoManager.h"
#include "rules/tables/BuffInfoManager.h"
#include "rules/tables/CommanderInfoManager.h"
#include "rules/tables/CommonInfoManager.h"
#include "rules/tables/ItemInfoManager.h"
#include "rules/tables/LanguageManager.h"
#include "rules/tables/MissionInfoManager.h"
#include "rules/tables/SkillInfoManager.h"
#include "rules/tables/StoreInfoManager.h"
#include "rules/tables/StrongInfoManager.h"
#include "rules/tables/TableProblem.h"
#include "rules/tables/TaskInfoManager.h"

namespace qz {

class GameTables {
 public:
  // Reads the files under Config/ of a resource folder, and logs its problems.
  static std::shared_ptr<const GameTables> Load(const std::filesystem::path& resourceFolder);
  // Takes the files' texts by name, such as "hero.csv"; a table that is left out is empty.
  static std::shared_ptr<const GameTables> FromTexts(
      const std::map<std::string, std::string>& files);

  explicit GameTables(TableSource& source);
  GameTables(const GameTables&) = delete;
  GameTables& operator=(const GameTables&) = delete;

  const LanguageManager texts;
  const WordFilter words;
  const ActorInfoManager actors;
  const StrongInfoManager strong;
  const SkillInfoManager skills;
  const BuffInfoManager buffs;
  const ItemInfoManager items;
  const StoreInfoManager store;
  const TaskInfoManager tasks;
  const AchievementInfoManager achievements;
  const ActivityInfoManager activities;
  const MissionInfoManager missions;
  const CommanderInfoManager commanders;
  const CommonInfoManager common;
  // Declared last, as it is complete only when all the others have loaded.
  const std::vector<TableProblem> problems;
};

}  // namespace qz
