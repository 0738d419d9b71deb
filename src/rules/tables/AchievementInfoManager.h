// The achievement table, and the stage of the tutorial that follows from it.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "rules/Items.h"
#include "rules/Lookup.h"
#include "rules/tables/Goal.h"
#include "rules/tables/PlayerProgress.h"

namespace qz {

class LanguageManager;
class TableSource;

// Reached by winning the training battles 101 to 106.
inline constexpr std::array kGuideAchievements{139, 140, 141, 142, 143, 144};

struct AchievementInfo {
  int id = 0;
  std::string name;
  std::string descrip;
  std::string image;  // without ".png"
  int type = 0;       // 0 counts up to its goal; any other is done in one step
  Goal get_type;
  std::vector<ItemAmount> award;
  int prepose = 0;  // listed once this one is claimed; 0 is none
};

class AchievementInfoManager {
 public:
  AchievementInfoManager(TableSource& source, const LanguageManager& texts);

  // Null for an unknown id.
  const AchievementInfo* GetInfo(int id) const { return FindIn(achievements_, id); }
  const std::map<int, AchievementInfo>& GetInfos() const { return achievements_; }

  // The last stage of the tutorial that the player has reached, 1 to 6; 0 for none.
  static int GetGuideStatus(const PlayerProgress& player);

 private:
  std::map<int, AchievementInfo> achievements_;
};

}  // namespace qz
