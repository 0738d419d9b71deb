// The table of screens. Each folder adds its own rows, in its Screens.cpp.

#include "client/app/ScreenTable.h"

namespace client {

// Declared here by hand, without a header; each must match its definition in the folder's
// Screens.cpp, or the link fails.
void AddActivityScreens(ScreenTable& table);
void AddShopScreens(ScreenTable& table);
void AddBattleScenes(ScreenTable& table);
void AddCollectionScreens(ScreenTable& table);
void AddCommonScreens(ScreenTable& table);
void AddDormantScreens(ScreenTable& table);
void AddHudScreens(ScreenTable& table);
void AddLoginScreens(ScreenTable& table);
void AddMenuScreens(ScreenTable& table);
void AddPvpScreens(ScreenTable& table);
void AddSocialScreens(ScreenTable& table);
void AddMissionScreens(ScreenTable& table);
void AddResultScreens(ScreenTable& table);

// Every folder is called by name, so nothing depends on static objects that register themselves. A
// new folder needs both a declaration above and a call here; without the call its screens are
// absent from the returned table.
ScreenTable AllScreens() {
  ScreenTable table;
  AddActivityScreens(table);
  AddShopScreens(table);
  AddBattleScenes(table);
  AddCollectionScreens(table);
  AddCommonScreens(table);
  AddDormantScreens(table);
  AddHudScreens(table);
  AddLoginScreens(table);
  AddMenuScreens(table);
  AddPvpScreens(table);
  AddSocialScreens(table);
  AddMissionScreens(table);
  AddResultScreens(table);
  return table;
}

}  // namespace client
