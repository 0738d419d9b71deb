/*
 * Files private messages under the partner's account and keeps a list of conversations with the
 * latest in front. Incoming messages go through AddConversation, which moves the sender to the
 * front, and then AddChatMessage. Friend status is not kept current in the list but looked up in
 * the friend lists whenever GetDialog is called.
 */
#include "client/player/Conversations.h"

#include "client/app/Events.h"
#include "client/app/Prompts.h"
#include "protocol/pb/MessageProto.pb.h"
#include "rules/Lookup.h"
#include "rules/enums/ErrorCode.h"

namespace client {

Conversations::Conversations(const FriendLists& friends) : friends_(friends) {
  handlers_.Add<qz::RequestID::MessageCount>(this, &Conversations::SendReceivedChatRequest);
  handlers_.Add<qz::RequestID::GetChatWithFriend>(this, &Conversations::OnMessages);
}

std::vector<Conversation> Conversations::GetDialog() const {
  // Works on a copy, so the stored partners keep their old data. Someone who is no longer a friend
  // keeps the stored name and portrait.
  std::vector<Conversation> current = conversations_;
  for (Conversation& conversation : current) {
    if (const FriendData* entry = friends_.GetFriendForId(conversation.partner.fid)) {
      conversation.partner = *entry;
    } else {
      conversation.partner.status = qz::FriendStatus::NotFriend;
    }
  }
  return current;
}

std::span<const ChatMessage> Conversations::GetChat(const std::string& fid) const {
  // The span points into the stored messages: adding one for this partner, or Reset, can leave it
  // dangling.
  const auto* messages = qz::FindIn(messages_, fid);
  if (!messages) return {};
  return *messages;
}

bool Conversations::AddConversation(FriendData partner, bool unread) {
  // Asked before the partner is moved from below.
  const bool isStranger = friends_.GetFriendForId(partner.fid) == nullptr;
  // Erasing nothing means that there was no conversation yet. An old entry is replaced whole, its
  // unread flag included.
  const bool isNew = std::erase_if(conversations_, [&partner](const Conversation& conversation) {
                       return conversation.partner.fid == partner.fid;
                     }) == 0;
  conversations_.insert(conversations_.begin(), {std::move(partner), unread});
  return isNew && isStranger;
}

void Conversations::AddChatMessage(const std::string& partnerFid, ChatMessage message) {
  messages_[partnerFid].push_back(std::move(message));
}

void Conversations::MarkConversationRead(const std::string& fid) {
  for (Conversation& conversation : conversations_) {
    if (conversation.partner.fid == fid) conversation.RP = false;
  }
}

void Conversations::DropEmptyConversations() {
  std::erase_if(conversations_, [this](const Conversation& conversation) {
    return GetChat(conversation.partner.fid).empty();
  });
}

void Conversations::Reset() {
  conversations_.clear();
  messages_.clear();
  isNewChat_ = false;
}

void Conversations::SendReceivedChatRequest() {
  isNewChat_ = true;
  qz::dispatchEvent(qz::RECEIVED_CHAT{true});
}

void Conversations::OnMessages(const war::GetChatResponse& reply) {
  for (const war::ChatMessageProto& message : reply.messages()) {
    const FriendData sender{
        .fid = message.fid(), .uname = message.uname(), .image_id = message.image_id()};
    // Messages from A, B and A leave A in front. A stranger sets off the alert only with the first
    // message, since the conversation exists by the second.
    if (AddConversation(sender, true)) {
      Prompts::GetInstance().AlertErrorMsg(qz::ToInt(qz::ErrorCode::NO_FRIEND));
    }
    AddChatMessage(sender.fid, {sender.fid, message.messages()});
  }
}

}  // namespace client
