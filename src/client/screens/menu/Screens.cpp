#include "client/app/Screens.h"

#include "client/app/ScreenTable.h"
#include "client/screens/menu/MainMenuScene.h"
#include "client/screens/menu/NameDlg.h"
#include "client/screens/menu/SettingDlg.h"

namespace client {

void AddMenuScreens(ScreenTable& table) {
  table.Add<screen::MainMenu, MainMenuScene>();
  table.Add<screen::Name, NameDlg>();
  table.Add<screen::Setting, SettingDlg>();
}

}  // namespace client
