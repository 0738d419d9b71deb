/*
 * Registers how a request for an item's details becomes a dialog; an unknown item id gives null,
 * as the dialog is built from the item's record.
 */
#include "client/app/Screens.h"

#include "client/app/ScreenTable.h"
#include "client/app/Services.h"
#include "client/ui/popups/ItemDetailDlg.h"
#include "rules/GameTables.h"

namespace client {

void AddCommonScreens(ScreenTable& table) {
  table.Add<screen::ItemDetail>([](const screen::ItemDetail& request) -> Owned<Node> {
    const qz::ItemInfo* item = qz::Tables().items.GetItemInfo(request.itemId);
    return item ? Make<ItemDetailDlg>(*item) : nullptr;
  });
}

}  // namespace client
