/*
 * Ties the menu's request types to the screens that answer them.
 */
#include "client/app/Screens.h"

#include "client/app/ScreenTable.h"
#include "client/screens/menu/MainMenuScene.h"
#include "client/screens/menu/NameDlg.h"
#include "client/screens/menu/OpenBoxDlg.h"
#include "client/screens/menu/OpenBoxLayer.h"
#include "client/screens/menu/SettingDlg.h"

namespace client {

void AddMenuScreens(ScreenTable& table) {
  table.Add<screen::MainMenu, MainMenuScene>();
  table.Add<screen::Name, NameDlg>();
  table.Add<screen::Setting, SettingDlg>();
  // Goes through Create because that can answer with null, for an item that is not a chest.
  table.Add<screen::OpenBox>(OpenBoxDlg::Create);
  table.Add<screen::BoxReveal, OpenBoxLayer>();
}

}  // namespace client
