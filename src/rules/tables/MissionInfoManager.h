// The wave plan, tech levels, missions and map skins, and which missions a player may enter.
#pragma once

#include <array>
#include <map>

#include "rules/Lookup.h"
#include "rules/enums/ErrorCode.h"
#include "rules/tables/MissionInfo.h"
#include "rules/tables/PlayerProgress.h"

namespace qz {

class TableSource;

inline constexpr int kMissionModes = 3;
inline constexpr int kMissionsPerChapter = 4;

struct UnlockResult {
  bool IsUnlocked() const { return code == ErrorCode::SUCCESS; }

  ErrorCode code = ErrorCode::SUCCESS;
  int missingUnit = 0;  // with UNIT_LOCKED: its position in the mission's `units`, from 1
};

// An unknown id gives null.
class MissionInfoManager {
 public:
  // From chapter number to its mission ids, in file order.
  using Chapters = std::map<int, std::vector<int>>;

  explicit MissionInfoManager(TableSource& source);

  // The waves of every battle that is not a mission.
  const MonsterPlan& GetTroopInfo() const { return waves_; }

  const TechInfo* GetTechInfo(int level) const { return AtPosition(techLevels_, level); }
  int GetMaxTech() const { return static_cast<int>(techLevels_.size()); }

  const MissionInfo* GetMissionInfo(int id) const { return FindIn(missions_, id); }
  const std::map<int, MissionInfo>& GetMissionInfo() const { return missions_; }
  // A mode outside 1 to 3 has no chapters.
  const Chapters& GetChapterInfo(int mode) const;
  const std::array<Chapters, kMissionModes>& GetChapterInfo() const { return chapters_; }

  const MapSkinInfo* GetMapSkinInfo(int itemId) const { return FindIn(skins_, itemId); }
  const std::map<int, MapSkinInfo>& GetMapSkinInfo() const { return skins_; }

  UnlockResult IsMissionUnlock(const PlayerProgress& player, int missionId) const;
  UnlockResult IsChapterUnlock(const PlayerProgress& player, int chapter, int mode = 1) const;

 private:
  void LoadMissions(TableSource& source);

  MonsterPlan waves_;
  std::vector<TechInfo> techLevels_;
  std::map<int, MissionInfo> missions_;
  std::array<Chapters, kMissionModes> chapters_;
  std::map<int, MapSkinInfo> skins_;
};

}  // namespace qz
