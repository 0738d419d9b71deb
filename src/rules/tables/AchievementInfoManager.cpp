/*
 * Fills the achievement map once, at construction, with name and description already looked up in
 * the texts, and derives the tutorial stage from a player's progress alone.
 */
#include "rules/tables/AchievementInfoManager.h"

#include "rules/tables/LanguageManager.h"
#include "rules/tables/TableSource.h"

namespace qz {

AchievementInfoManager::AchievementInfoManager(TableSource& source, const LanguageManager& texts) {
  achievements_ = source.ReadTable("achievement.csv", [&texts](const CsvRow& row) {
    return AchievementInfo{.id = row.Int("id"),
                           .name = texts.getBy(row.Text("name")),
                           .descrip = texts.getBy(row.Text("descrip")),
                           .image = row.Text("image"),
                           .type = row.Int("type"),
                           .get_type = Goal::Parse(row.Text("get_type")),
                           .award = ParseItemPairs(row.Text("award")),
                           .prepose = row.Int("prepose")};
  });
}

int AchievementInfoManager::GetGuideStatus(const PlayerProgress& player) {
  // Counting down from the last entry lets the highest achievement reached decide, even if an
  // earlier one is missing: with only 141 reached, the stage is 3.
  int stage = kGuideAchievements.size();
  while (stage > 0 && !player.IsAchieveReached(kGuideAchievements[stage - 1])) --stage;
  return stage;
}

}  // namespace qz
