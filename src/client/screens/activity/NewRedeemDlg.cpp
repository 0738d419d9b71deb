#include "client/screens/activity/NewRedeemDlg.h"

#include "client/screens/activity/RedeemActivity.h"

namespace client {

void NewRedeemDlg::onCreate() {
  LoadUI("NewRedeemDlg");
  CloseOnTouchOutside(Find("Image_bg"));
  Find("Panel_page").Add<RedeemActivity>(RedeemActivity::Host::Dialog);
}

}  // namespace client
