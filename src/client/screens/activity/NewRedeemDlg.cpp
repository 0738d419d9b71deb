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
  constexpr Vec2 kCodePlace{0.5, 0.41};
  Node& code = page.Find("Edit_code");
  code.SetPosition(code.GetParent()->ToLocal(frame.ToWorld(frame.GetSize().At(kCodePlace))));
}

}  // namespace client
