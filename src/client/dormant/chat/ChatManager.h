// Keeps the latest messages of numbered chat channels. Its owner supplies the way to a server.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/app/GameControl.h"

namespace client {

struct ChannelMessage {
  std::string messages;
  std::string uname;
  std::string uid;
  std::int64_t date = 0;  // in milliseconds
  int reputation = 0;
  int index = 0;  // its place in its channel when it arrived, from 1
  bool isSelfSend = false;
};

class ChannelService {
 public:
  virtual ~ChannelService() = default;

  virtual int GetReputation() const = 0;
  virtual void SendChatMsg_req(int channel, const std::string& text) = 0;
  // The answer goes to ChatManager::getChatResponse.
  virtual void GetChatList_req(int channel) = 0;
};

class ChatManager final : public GameControl {
 public:
  using Channels = std::map<int, std::deque<ChannelMessage>>;
  // Shows a message that has arrived.
  using AppendContent = std::function<void(const ChannelMessage& message, int channel)>;

  static constexpr std::size_t MAX_MSG_CNT = 50;

  explicit ChatManager(ChannelService& service);
  // Starts again from the stored channels, or from three empty ones.
  void ClearValue(qz::GameControlType level) override;

  ChannelMessage& insertMsg(int channel, ChannelMessage message);
  void addSelfMsg(int channel, ChannelMessage message) { insertMsg(channel, std::move(message)); }
  const Channels& getMsgData() const { return channels_; }
  // Counts from 1; null when there is no such message.
  const ChannelMessage* getMsgData(int channel, int index) const;
  ChannelMessage createSelfMsgData(std::string text, std::optional<std::string> name = {}) const;

  void sendChatMsgRequest(int channel, const std::string& text) {
    service_.SendChatMsg_req(channel, text);
  }
  void sendGetChatRequest(int channel) { service_.GetChatList_req(channel); }
  void getChatResponse(int channel, const std::vector<ChannelMessage>& messages);

  void setChatDlg(AppendContent appendContent) { appendContent_ = std::move(appendContent); }
  void setUseStroke(bool use) { useStroke_ = use; }
  bool UsesStroke() const { return useStroke_; }

 private:
  void Restore();

  ChannelService& service_;
  Channels channels_;
  AppendContent appendContent_;
  bool useStroke_ = false;
};

}  // namespace client
