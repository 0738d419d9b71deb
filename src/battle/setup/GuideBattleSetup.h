// The starting situation of every tutorial battle.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "rules/Point.h"
#include "rules/tables/HeroData.h"
#include "rules/tables/SkillInfo.h"

namespace qz {
class GameTables;
}
namespace war {
class BattleArenaProto;
}

namespace battle {

inline constexpr int kDebugGuideId = 0;
// Its tech level and farmers are those of every mission.
inline constexpr int kMissionDefaultsGuideId = 1;
// The first lesson; the other tutorial battles follow it in order.
inline constexpr int kFirstLessonGuideId = 101;

// On the soldier buttons of a new player.
inline constexpr std::array kStartingUnits{1000, 1003, 1006, 1008, 1011, 1014};

struct GuidePlayer {
  struct OnTile {
    int id;
    int pos;  // a build tile
  };
  struct OnPoint {
    int id;
    qz::Point pos;
  };

  int image_id = 1;
  std::string name;
  std::optional<int> map_id;
  int kingLevel = 0;  // upgrades of each kind
  std::vector<qz::HeroRecord> heroProto;
  std::vector<qz::SkillRecord> skillProto;
  std::vector<int> units;  // on the soldier buttons
  std::vector<OnTile> herosInBattle;
  std::vector<OnTile> unitsInBattle;
  std::vector<OnPoint> monstersInBattle;
};

struct GuideBattleSetup {
  // Player 1's.
  int coin = 0;
  int wood = 0;
  int power = 0;
  int tech = 0;
  int farmer = 0;

  int startWave = 0;  // the wave just cleared
  int unitLevel = 1;  // of all units of player 2
  qz::Point cameraPos{0, 950};
  std::vector<std::string> hideUI;      // controls of the interface
  bool bCopyOp = false;                 // player 2 mirrors player 1
  bool bShowStart = false;              // the soldier buttons and the banner show at once
  bool bInBattle = false;               // starts in the middle of a wave
  std::vector<GuidePlayer> playerData;  // one for each world that plays
};

// Null for an id without a setup.
const GuideBattleSetup* guide_data(int missionId);

// The battle's players; empty for an id without a setup. The first takes the user's name and
// portrait and, except in the debug battle, the user's heroes, skills and units.
std::vector<war::BattleArenaProto> GetGuidePlayerData(int missionId,
                                                      const war::BattleArenaProto* user,
                                                      const qz::GameTables& tables);

}  // namespace battle
