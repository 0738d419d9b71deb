/*
 * Files chat messages per channel and passes arriving ones to a display callback. Sent requests go
 * out through the ChannelService, and its answers come back in through getChatResponse, which
 * stores each message before showing it.
 */
#include "client/dormant/chat/ChatManager.h"

#include <nlohmann/json.hpp>

#include "client/app/LocalDataUtil.h"
#include "client/player/UserDataManager.h"
#include "engine/core/Log.h"

namespace client {

// The field names serve as JSON keys, so renaming one loses its stored value; a missing key takes
// the default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ChannelMessage, messages, uname, uid, date,
                                                reputation, index, isSelfSend)

namespace {

constexpr int kMillisecondsPerSecond = 1000;

}  // namespace

ChatManager::ChatManager(ChannelService& service)
    : GameControl(qz::GameControlType::Login), service_(service) {
  Restore();
}

void ChatManager::ClearValue(qz::GameControlType /*level*/) { Restore(); }

// The stored text is JSON: [[channel, [message, ...]], ...].
void ChatManager::Restore() {
  // Set before the stored text is read, so that an absent or unreadable text leaves three empty
  // channels. A readable one replaces the whole map.
  channels_ = {{1, {}}, {2, {}}, {3, {}}};
  const std::string stored = g_LD->GetStr("chat");
  if (stored.empty()) return;
  try {
    channels_ = nlohmann::json::parse(stored).get<Channels>();
  } catch (const nlohmann::json::exception& error) {
    LogWarning("the stored chat is unreadable: {}", error.what());
  }
}

ChannelMessage& ChatManager::insertMsg(int channel, ChannelMessage message) {
  // Creates the channel if it is new. The oldest messages go first, which leaves at most 49 before
  // the new one is added.
  auto& messages = channels_[channel];
  while (messages.size() >= MAX_MSG_CNT) messages.pop_front();
  return messages.emplace_back(std::move(message));
}

const ChannelMessage* ChatManager::getMsgData(int channel, int index) const {
  const auto* messages = qz::FindIn(channels_, channel);
  return messages ? qz::AtPosition(*messages, index) : nullptr;
}

ChannelMessage ChatManager::createSelfMsgData(std::string text,
                                              std::optional<std::string> name) const {
  return {.messages = std::move(text),
          .uname = std::move(name).value_or(g_User->GetNickname()),
          .uid = g_User->GetUId(),
          .date = g_User->GetServerTime() * kMillisecondsPerSecond,
          .reputation = service_.GetReputation(),
          .isSelfSend = true};
}

void ChatManager::getChatResponse(int channel, const std::vector<ChannelMessage>& messages) {
  for (const ChannelMessage& message : messages) {
    ChannelMessage& filed = insertMsg(channel, message);
    // Taken after insertion: the first message gets 1, and one that enters a full channel gets 50.
    filed.index = static_cast<int>(channels_[channel].size());
    filed.isSelfSend = false;
    // Without a callback the messages are still filed.
    if (appendContent_) appendContent_(filed, channel);
  }
}

}  // namespace client
