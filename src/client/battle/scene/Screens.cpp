/*
 * Registers LoadingScene for both battle requests, so that either kind enters its battle through
 * the loader.
 */
#include "client/app/Screens.h"

#include "client/app/ScreenTable.h"
#include "client/battle/scene/LoadingScene.h"

namespace client {

void AddBattleScenes(ScreenTable& table) {
  table.Add<screen::Battle, LoadingScene>();
  table.Add<screen::GuideBattle, LoadingScene>();
}

}  // namespace client
