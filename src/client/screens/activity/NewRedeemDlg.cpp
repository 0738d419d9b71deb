#include "client/screens/activity/NewRedeemDlg.h"

#include "client/screens/activity/RedeemActivity.h"
#include "client/ui/Toolkit.h"

namespace client {

void NewRedeemDlg::onCreate() {
  LoadUI("NewRedeemDlg");
  Node& frame = Find("Image_bg");
  CloseOnTouchOutside(frame);
  auto& page = Find("Panel_page").Add<RedeemActivity>(RedeemActivity::Host::Dialog);
  // The code box stands by the dialog's own frame, not by the page's.
  Node& code = page.Find("Edit_code");
  code.SetPosition(code.GetParent()->ToLocal(frame.Find("Node_code").GetWorldPosition()));
}

}  // namespace client
