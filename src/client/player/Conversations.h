// The private chats of this login. A conversation is known by its partner's account.
#pragma once

#include <span>

#include "client/player/FriendLists.h"

namespace client {

struct ChatMessage {
  std::string fid;  // the sender's account
  std::string text;
};

struct Conversation {
  FriendData partner;
  bool RP = false;  // has unread messages
};

class Conversations {
 public:
  explicit Conversations(const FriendLists& friends);

  // Most recent first, each friend with the status that they have now.
  std::vector<Conversation> GetDialog() const;
  // Oldest first.
  std::span<const ChatMessage> GetChat(const std::string& fid) const;

  // Starts the conversation, or moves it to the front. True when it is new and with a stranger.
  bool AddConversation(FriendData partner, bool unread);
  void AddChatMessage(const std::string& partnerFid, ChatMessage message);
  void MarkConversationRead(const std::string& fid);
  void DropEmptyConversations();

  // Whether messages wait on the server.
  bool IsNewChat() const { return isNewChat_; }
  void SetNewChat(bool waiting) { isNewChat_ = waiting; }

 protected:
  void Reset();

 private:
  void SendReceivedChatRequest();
  // The server hands messages out only once, so they are filed whether or not the chat is open.
  void OnMessages(const war::GetChatResponse& reply);

  const FriendLists& friends_;
  std::vector<Conversation> conversations_;
  std::map<std::string, std::vector<ChatMessage>> messages_;
  bool isNewChat_ = false;
  Subscriptions handlers_;
};

}  // namespace client
