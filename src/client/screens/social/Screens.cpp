/*
 * Pairs each social screen request with its dialog class, such as the screen::ChatDlg that a
 * friend's row opens.
 */
#include "client/app/ScreenTable.h"
#include "client/screens/social/FriendChatDlg.h"
#include "client/screens/social/FriendLayer.h"
#include "client/screens/social/MailBoxDlg.h"

namespace client {

void AddSocialScreens(ScreenTable& table) {
  table.Add<screen::Friend, FriendLayer>();
  table.Add<screen::ChatDlg, FriendChatDlg>();
  table.Add<screen::Mail, MailBoxDlg>();
}

}  // namespace client
