// A game without screens, on virtual time and small tables, whose server is a script.
// Messages are written in the text form of protocol buffers: "state: 1".
#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "client/app/App.h"
#include "client/app/Events.h"
#include "client/player/UserDataManager.h"
#include "support/Folders.h"
#include "support/client/RecordingPrompts.h"
#include "support/client/ScriptedPeer.h"

namespace test {

class LinkTest : public ::testing::Test {
 protected:
  using Id = qz::RequestID;

  // 2024-03-10, noon in the server's zone, which is the device's too.
  static constexpr qz::TimeStamp kStart = 1710043200;

  explicit LinkTest(client::Settings settings = {});

  void UseTables(std::map<std::string, std::string> files);

  void Advance(double seconds);
  // Runs frames that take no virtual time, until the sockets have made the condition true.
  void WaitUntil(const std::function<bool()>& condition);

  client::ServerInfo GetServer() const { return {.ip = "127.0.0.1", .port = peer.GetPort()}; }
  void Connect();
  // Waits for the connection that the game is making.
  void Accept();
  // Connects and logs in as player 7, with these further fields in the record.
  void Join(const std::string& recordFields = "");

  static std::string MakeFrame(Id id, const std::string& reply = "");
  // Each returns when the game has handled what was sent.
  void Push(Id id, const std::string& reply = "") { PushBytes(MakeFrame(id, reply)); }
  void PushBytes(const std::string& bytes);
  // Waits for the game's next request, which must have that id, and gives its text form.
  std::string Receive(Id id);

  template <class Event>
  const int& Count() {
    int& count = counts_.emplace_back();
    tokens.push_back(app.events->AddEventListener<Event>([&count] { ++count; }));
    return count;
  }

  double now = kStart;
  TempFolder folder;
  ScriptedPeer peer;
  client::App app;
  RecordingPrompts& prompts;
  std::vector<engine::Token> tokens;

 private:
  client::Settings Complete(client::Settings settings);
  void RunFrame(double seconds);

  protocol::FrameReader reader_{protocol::FrameReader::Delivery::AtOnce};
  std::deque<protocol::Frame> requests_;
  std::deque<int> counts_;
};

}  // namespace test
