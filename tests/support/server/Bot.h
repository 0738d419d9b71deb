// A bare client on a real socket: for testing the server, or as another player in a client's test.
// Include the .pb.h of the messages you use.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "protocol/FrameReader.h"
#include "protocol/MessageTable.h"
#include "protocol/PulibcFunc.h"
#include "protocol/pb/BattleProto.pb.h"
#include "protocol/pb/MessageProto.pb.h"
#include "rules/BattleCommand.h"
#include "rules/enums/ErrorCode.h"
#include "support/server/TestServer.h"

namespace test {

class Bot {
 public:
  // Connected, but not joined.
  explicit Bot(TestServer& server);
  // Logged in, with the login's messages already cleared away.
  Bot(TestServer& server, const Account& account);
  // For a server that runs by itself; Ask then waits in real time.
  Bot(int gamePort, const std::string& signKey);
  ~Bot();
  Bot(const Bot&) = delete;
  Bot& operator=(const Bot&) = delete;

  // The reply; the pushes stay to be taken. Signed with the account's key, at the server's time or
  // a second after the account's last join, whichever is later.
  war::UserLoginResponse Join(const Account& account, bool isLogin = true);
  // The frame of a join, for sending as it stands or altered.
  war::UserLoginRequest MakeJoin(const Account& account, bool isLogin = true);
  void Disconnect();
  void Connect();
  // Connects afresh, leaving the old link open and silent, as one that died without closing.
  void Reconnect();
  bool IsClosed();

  // Requests are written in the text format of protocol buffers: Ask<BuyStore>("id: 7").
  template <qz::RequestID Id>
  void Send(const std::string& request = "") {
    protocol::Request<Id> message;
    SendText(Id, request, message);
  }
  void SendMessage(qz::RequestID id, const google::protobuf::Message& message);
  // False when the socket took less than all of it.
  bool SendBytes(std::string_view bytes);

  // Sends, and takes the next message of that id; the test fails when none comes.
  template <qz::RequestID Id>
  protocol::Response<Id> Ask(const std::string& request = "") {
    Send<Id>(request);
    return Await<Id>();
  }
  // The `state` of the answer.
  template <qz::RequestID Id>
  qz::ErrorCode Order(const std::string& request = "") {
    return static_cast<qz::ErrorCode>(Ask<Id>(request).state());
  }
  template <qz::RequestID Id>
  protocol::Response<Id> Await() {
    protocol::Response<Id> message;
    message.ParseFromString(AwaitBody(Id));
    return message;
  }
  // All messages of that id that have arrived, oldest first.
  template <qz::RequestID Id>
  std::vector<protocol::Response<Id>> Take() {
    std::vector<protocol::Response<Id>> messages;
    Receive();
    while (const auto body = TakeBody(Id)) messages.emplace_back().ParseFromString(*body);
    return messages;
  }
  // The ids of all that has arrived and was not taken, which is then forgotten.
  std::vector<qz::RequestID> TakeIds();

  // The steps of an online battle.
  qz::ErrorCode StartMatch(qz::RoomType type);
  // Takes the room that was pushed.
  const war::MatchSuccessResponse& AwaitMatch();
  void Ready();
  // For the own seat, unless another is named.
  void Command(const qz::BattleCommand::Data& command, std::optional<int> seat = std::nullopt);
  // The own seat, unless another is named, gives up: its King falls in the next turn.
  void Surrender(std::optional<int> seat = std::nullopt) { Command(qz::command::Yield{}, seat); }
  // With the turn on which the game saw its battle end, or without one, as older games do.
  void ReportResult(bool won, std::optional<int> turn = std::nullopt);

  const war::MatchSuccessResponse& Match() const { return match_; }
  int Seat() const;
  const protocol::PulibcFunc& Signer() const { return signer_; }
  int Socket() const { return socket_; }

 private:
  void SendText(qz::RequestID id, const std::string& text, google::protobuf::Message& message);
  void Receive();
  std::optional<std::string> TakeBody(qz::RequestID id);
  std::string AwaitBody(qz::RequestID id);

  TestServer* server_ = nullptr;
  int port_;
  protocol::PulibcFunc signer_;
  int socket_ = -1;
  std::vector<int> deadSockets_;
  bool closed_ = false;
  protocol::FrameReader reader_{protocol::FrameReader::Delivery::AtOnce};
  std::deque<protocol::Frame> inbox_;
  Account account_;
  war::MatchSuccessResponse match_;
};

}  // namespace test
