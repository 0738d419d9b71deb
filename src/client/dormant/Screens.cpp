/*
 * Registers how the ChestDetails screen is built: the request's item id is looked up, and an id
 * without chest info yields no dialog.
 */
#include "client/app/Screens.h"

#include "client/app/ScreenTable.h"
#include "client/dormant/dialogs/ChestDetailsDlg.h"
#include "rules/Chests.h"

namespace client {

void AddDormantScreens(ScreenTable& table) {
  table.Add<screen::ChestDetails>([](const screen::ChestDetails& request) -> Owned<Node> {
    const qz::ChestInfo* chest = qz::GetChestInfo(request.item_id);
    return chest ? Make<ChestDetailsDlg>(*chest) : nullptr;
  });
}

}  // namespace client
