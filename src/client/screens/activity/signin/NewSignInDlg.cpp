/*
 * Hosts the seven-day sign-in page in a pop-up that closes on a touch outside its background, and
 * dispatches CHECK_FIRST_ENTER on exit.
 */
#include "client/screens/activity/signin/NewSignInDlg.h"

#include "client/app/Events.h"
#include "client/screens/activity/signin/NewSignActivity.h"

namespace client {

void NewSignInDlg::onCreate() {
  LoadUI("NewSignInDlg");
  CloseOnTouchOutside(Find("Image_bg"));
  Find("Panel_page").Add<NewSignActivity>();
}

void NewSignInDlg::onExit() {
  BaseDlg::onExit();
  qz::dispatchEvent(qz::CHECK_FIRST_ENTER{});
}

}  // namespace client
