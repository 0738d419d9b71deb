/*
 * Shows the tier's chest by picture and name, and its contents only when the item id leads to a
 * chest; otherwise the card panel is hidden. The tier is kept by reference, so it has to outlive
 * the dialog.
 */
#include "client/screens/pvp/arena/ArenaSeeBoxDlg.h"

#include "client/ui/Toolkit.h"
#include "client/ui/widgets/ChestContents.h"
#include "rules/Chests.h"
#include "rules/tables/CommonInfoManager.h"

namespace client {

void ArenaSeeBoxDlg::onCreate() {
  LoadUI("ArenaSeeBoxDlg");
  CloseOnTouchOutside(Find("Image_bg"));
  Find<Sprite>("Image_chest").SetPicture(qz::GetItemIcon(tier_.item_id));
  Find<Sprite>("Image_boxName").SetPicture(qz::Png(tier_.name));
  const qz::ChestInfo* chest = qz::GetChestInfo(tier_.item_id);
  Find("Panel_cards").SetVisible(chest != nullptr);
  if (chest) ShowChestContents(*uiRoot, *chest);
}

void ArenaSeeBoxDlg::PlayEnterAni() { HopOntoPanel(Find("Image_chest")); }

}  // namespace client
