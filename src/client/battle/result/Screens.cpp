/*
 * Registers the screens that interrupt or end a battle. The pause and the vote to yield are each
 * tied to one class, while the end of a fight goes through a function that picks the class by room
 * type.
 */
#include "client/app/Screens.h"
#include "client/app/ScreenTable.h"
#include "client/battle/BattleScreens.h"
#include "client/battle/result/AskYieldDlg.h"
#include "client/battle/result/FightCompleteLayer.h"
#include "client/battle/result/FightCompleteMissionLayer.h"
#include "client/battle/result/FightStatisticsLayer.h"
#include "client/battle/result/FightVideoLayer.h"
#include "client/battle/result/PauseDlg.h"

namespace client {
namespace {

Owned<Node> MakeResultScreen(const screen::FightOver& request) {
  switch (request.data.type) {
    case qz::RoomType::Guide:
      return Make<FightCompleteLayer>(request.data);
    case qz::RoomType::Mission:
      return Make<FightCompleteMissionLayer>(request.data);
    case qz::RoomType::Video:
      return Make<FightVideoLayer>(request.data);
    // Takes the remaining rooms, ranked, arena and friend battles among them; a new room type
    // lands here too unless it gets a case.
    default:
      return Make<FightStatisticsLayer>(request.data);
  }
}

}  // namespace

void AddResultScreens(ScreenTable& table) {
  table.Add<screen::Pause, PauseDlg>();
  table.Add<screen::AskYield, AskYieldDlg>();
  table.Add<screen::FightOver>(MakeResultScreen);
}

}  // namespace client
