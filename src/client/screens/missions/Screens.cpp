/*
 * Pairs the mission, dungeon and mirror screen tags with their layer classes in the given table; a
 * new tag needs its own line.
 */
#include "client/app/Screens.h"

#include "client/app/ScreenTable.h"
#include "client/screens/missions/DungeonLayer.h"
#include "client/screens/missions/MirrorDlg.h"
#include "client/screens/missions/MissionLayer.h"

namespace client {

void AddMissionScreens(ScreenTable& table) {
  table.Add<screen::Mission, MissionLayer>();
  table.Add<screen::Dungeon, DungeonLayer>();
  table.Add<screen::MirrorDlg, MirrorDlg>();
}

}  // namespace client
