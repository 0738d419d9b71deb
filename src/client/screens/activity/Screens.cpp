/*
 * Registers the activity, seven-day sign-in and redeem dialogs in the screen table, each under the
 * request type that opens it.
 */
#include "client/app/ScreenTable.h"
#include "client/screens/activity/ActivityDlg.h"
#include "client/screens/activity/NewRedeemDlg.h"
#include "client/screens/activity/signin/NewSignInDlg.h"

namespace client {

void AddActivityScreens(ScreenTable& table) {
  table.Add<screen::Activity, ActivityDlg>();
  table.Add<screen::NewSignIn, NewSignInDlg>();
  table.Add<screen::NewRedeem, NewRedeemDlg>();
}

}  // namespace client
