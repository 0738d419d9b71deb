/*
 * Shows the chosen server's notice, decoded from its URL form; without a server the layout's own
 * text stays.
 */
#include "client/screens/activity/NoticeActivity.h"

#include "client/player/UserDataManager.h"
#include "engine/text/Label.h"
#include "protocol/Form.h"

namespace client {

NoticeActivity::NoticeActivity() : ActivityPage("NoticeActivity") {
  if (const auto& server = g_User->GetServerData()) {
    Find<Label>("Text_notice").SetText(protocol::UrlDecode(server->content));
  }
}

}  // namespace client
