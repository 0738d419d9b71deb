/*
 * Draws one reward card: the signed state picks the frame and shows the tick, and a tap on the
 * award opens its details.
 */
#include "client/screens/activity/signin/SignInCell.h"

#include "client/ui/Toolkit.h"
#include "client/ui/widgets/AwardRow.h"

namespace client {

void ShowSignInCell(Sprite& cell, const qz::ItemAmount& reward, bool isSigned) {
  cell.SetPicture(isSigned ? "UI/scale9/dikuang8.png" : "UI/scale9/dikuang7.png");
  cell.Find("Image_tick").SetVisible(isSigned);
  ShowAward(cell, reward, AwardTap::OpensDetails);
}

}  // namespace client
