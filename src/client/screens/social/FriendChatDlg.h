// Private messages with friends: the conversations on the left, the open one on the right.
#pragma once

#include <optional>
#include <string>

#include "client/app/Screens.h"
#include "client/ui/BaseDlg.h"

namespace client {

struct ChatMessage;
struct FriendData;

class FriendChatDlg final : public BaseDlg {
 public:
  explicit FriendChatDlg(const screen::ChatDlg& request);

 private:
  void onCreate() override;
  void onEnter() override;

  // Draws the open conversation or, when none is open, opens the most recent one.
  void Refresh();
  void ShowConversations();
  void ShowMessages(const FriendData& partner);
  void AddRow(const ChatMessage& message, int portraitId);
  void SendTypedLine();

  std::optional<std::string> openFid_;
};

}  // namespace client
