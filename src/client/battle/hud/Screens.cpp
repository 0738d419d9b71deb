/*
 * Links each battle interface screen to the class that shows it, so that other code can open one
 * by its tag, as PlayerUILayer does with screen::BuyMonster, without including that class.
 */
#include "client/app/Screens.h"

#include "client/app/ScreenTable.h"
#include "client/battle/BattleScreens.h"
#include "client/battle/hud/BattleGuideUILayer.h"
#include "client/battle/hud/BattleUILayer.h"
#include "client/battle/hud/BattleVideoUILayer.h"
#include "client/battle/hud/menus/BuyMonsterDlg.h"
#include "client/battle/hud/panels/RestrainDlg.h"

namespace client {

void AddHudScreens(ScreenTable& table) {
  table.Add<screen::BattleUI, BattleUILayer>();
  table.Add<screen::BattleGuideUI, BattleGuideUILayer>();
  table.Add<screen::BattleVideoUI, BattleVideoUILayer>();
  table.Add<screen::BuyMonster, BuyMonsterDlg>();
  table.Add<screen::CareerRes, RestrainDlg>();
}

}  // namespace client
