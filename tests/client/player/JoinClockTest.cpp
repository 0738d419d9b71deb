// The time that a join is signed with, which the server refuses when it strays far from its clock.
#include <google/protobuf/text_format.h>

#include "protocol/pb/UserProto.pb.h"
#include "support/client/LinkTest.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// A base, so that the service has its port before the game is told of it.
struct WithService {
  test::ScriptedPeer service;
};

class JoinClock : public WithService, public test::LinkTest {
 protected:
  JoinClock()
      : LinkTest({.SERVER_URL = fmt::format("http://127.0.0.1:{}/war/", service.GetPort())}) {}

  // Plays on for a while with a server that is heard from now and then.
  void Play(int minutes) {
    for (int minute = 0; minute < minutes; ++minute) {
      Advance(60);
      Push(Id::Heartbeat);
    }
  }

  // The link is cut, and the game comes back with a join.
  war::UserLoginRequest Rejoin() {
    peer.HangUp();
    WaitUntil([] { return !g_Net->IsConnected(); });
    Advance(3);
    Accept();
    Advance(1);
    return TakeJoin();
  }

  war::UserLoginRequest TakeJoin() {
    war::UserLoginRequest join;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(Receive(Id::JoinGame), &join));
    return join;
  }

  void AnswerServerList(qz::TimeStamp time) {
    service.Listen();
    WaitUntil([this] { return service.Accept(); });
    std::string request;
    WaitUntil([&] {
      return (request += service.Read()).ends_with(fmt::format("version={}", qz::APP_VERSION));
    });
    EXPECT_THAT(request, StartsWith("POST /war/GetServers "));
    const std::string body = fmt::format(R"({{"servers": [], "time": {}}})", time);
    service.Write(fmt::format(
        "HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", body.size(), body));
  }

  qz::TimeStamp ServerNow() const { return static_cast<qz::TimeStamp>(now) + serverAhead; }
  qz::TimeStamp serverAhead = 0;
};

TEST_F(JoinClock, ARejoinGoesWithTheServersTimeWhenTheDevicesClockIsSetBack) {
  Join();
  Play(7);
  now -= 600;
  serverAhead = 600;
  const war::UserLoginRequest join = Rejoin();
  EXPECT_NEAR(join.now(), ServerNow(), 2);
}

TEST_F(JoinClock, ARejoinCountsTheTimeThatTheDeviceSlept) {
  Join();
  now += 400;  // no frame runs
  Push(Id::Heartbeat);
  const war::UserLoginRequest join = Rejoin();
  EXPECT_NEAR(join.now(), ServerNow(), 2);
}

// A device's clock can be set on, or the server's set back: the game learns the time again and
// tries once more before it tells the player that the join was refused.
TEST_F(JoinClock, ARejoinRefusedForItsTimeLearnsTheTimeAgainAndTriesOnce) {
  Join();
  Rejoin();
  prompts.Take();
  Push(Id::JoinGame, "state: 3011");
  AnswerServerList(kStart + 1000);
  EXPECT_NEAR(TakeJoin().now(), kStart + 1000, 1);
  EXPECT_THAT(prompts.Take(), IsEmpty());
  Push(Id::JoinGame, "state: 3011");
  EXPECT_THAT(prompts.Take(), ElementsAre("error 3011"));
}

// The refused join went with a time far ahead: the next goes with the time learned again.
TEST_F(JoinClock, ARejoinRefusedForATimeAheadTriesAgainWithTheServersTime) {
  Join();
  now += 1200;  // the device's clock is set on, the server's is not
  serverAhead = -1200;
  Push(Id::Heartbeat);
  const war::UserLoginRequest ahead = Rejoin();
  EXPECT_NEAR(ahead.now(), ServerNow() + 1200, 2);
  prompts.Take();
  Push(Id::JoinGame, "state: 3011");
  AnswerServerList(ServerNow());
  EXPECT_NEAR(TakeJoin().now(), ServerNow(), 2);
}

}  // namespace
}  // namespace client
