#include "client/screens/activity/signin/SignInCell.h"

#include "client/ui/Toolkit.h"
#include "client/ui/widgets/TapIcons.h"

namespace client {

void ShowSignInCell(Sprite& cell, const qz::ItemAmount& reward, bool isSigned) {
  cell.SetPicture(isSigned ? "UI/scale9/dikuang8.png" : "UI/scale9/dikuang7.png");
  cell.Find("Image_tick").SetVisible(isSigned);
  cell.Find<Label>("Text_count").SetText(reward.num > 0 ? fmt::format("x{}", reward.num) : "");
  Node& slot = cell.Find("Panel_icon");
  slot.RemoveAllChildren();
  qz::AddRelaPos(slot, Make<TouchIcon>(reward.itemId, true));
}

}  // namespace client
