#include <thread>

#include "protocol/Frame.h"
#include "rules/Log.h"
#include "server/net/Listener.h"
#include "server/web/GuardedHttp.h"
#include "support/server/Caller.h"
#include "support/server/MenuGame.h"
#include "support/server/ServerProcess.h"
#include "support/server/Web.h"

namespace test {
namespace {

using server::ConnectionLimits;
using server::HttpLimits;
using Time = std::chrono::steady_clock;

// Callers who never join, or never finish what they send, must not keep a player out.
class Crowd : public MenuGame {
 protected:
  Crowd() { qz::SetLogLevel(qz::LogLevel::Error); }
  ~Crowd() override { qz::SetLogLevel(qz::LogLevel::Info); }

  // Each from a loopback address of its own, from 127.0.0.2 on.
  std::vector<Caller> CallFrom(int addresses, std::size_t callersEach, int port) {
    std::vector<Caller> callers;
    for (std::size_t count = 0; count < callersEach; ++count) {
      for (int address = 0; address < addresses; ++address) {
        callers.emplace_back(port, fmt::format("127.0.0.{}", 2 + address));
        server.Step();
      }
    }
    return callers;
  }

  bool Joins(const Account& someone) {
    Bot bot(server);
    return qz::IsSuccess(bot.Join(someone).state());
  }

  Account bob = server.CreatePlayer("bob");
};

TEST_F(Crowd, TheOldestOfTooManyStrangersMakeRoomForNewcomers) {
  struct Case {
    int addresses;
    std::size_t callersEach;
    std::size_t closed;  // the first ones
  };
  constexpr std::size_t kEach = ConnectionLimits::kStrangersPerAddress;
  constexpr int kAddresses = ConnectionLimits::kStrangers / kEach;
  // Bob's own connection is a stranger as well until he has joined.
  for (const Case& test : {Case{1, kEach + 5, 5}, Case{kAddresses + 1, kEach, kEach + 1}}) {
    std::vector<Caller> callers = CallFrom(test.addresses, test.callersEach, server.GamePort());
    EXPECT_TRUE(Joins(bob));
    for (std::size_t caller = 0; caller < callers.size(); ++caller) {
      EXPECT_EQ(callers[caller].IsClosed(), caller < test.closed) << caller;
    }
  }
}

// A crowd larger than the files the server may open, from many addresses, all waiting to be
// taken: the oldest go at once, as many as it takes, and the port does not spin meanwhile.
TEST_F(Crowd, AServerOutOfFilesShedsTheOldestStrangersAtOnceSoThatAPlayerJoinsInHisUsualTime) {
  constexpr int kFileLimit = 256;
  constexpr int kAddresses = 40;
  constexpr std::size_t kEach = 15;
  server.Stop();
  ServerProcess process(server.DataFolder());
  process.LimitFiles(kFileLimit);
  std::vector<Caller> callers = CallFrom(kAddresses, kEach, process.GamePort());

  const Time::time_point start = Time::now();
  Bot bot(process.GamePort(), process.SignKey());
  EXPECT_TRUE(qz::IsSuccess(bot.Join(bob).state()));
  EXPECT_LT(Time::now() - start, 1s);

  const double before = process.CpuSeconds();
  std::this_thread::sleep_for(1s);
  EXPECT_LT(process.CpuSeconds() - before, 0.3);
  EXPECT_TRUE(callers.front().IsClosed());
  EXPECT_FALSE(callers.back().IsClosed());  // only as many went as the newcomers needed
}

// However many callers wait, the port takes only a few each time it holds the game, and the rest
// in the next rounds without another caller to wake it.
TEST(GamePort, TakesAFewWaitingCallersEachTimeItHoldsTheGameAndTheRestInTheNextRounds) {
  struct Opened final : server::PeerObserver {
    void OnOpened(server::Peer&) override { ++count; }
    void OnFrame(server::Peer&, const protocol::Frame&) override {}
    void OnClosed(server::Peer&) override {}
    std::size_t count = 0;
  } opened;
  std::size_t mostAtOnce = 0;
  const server::SystemClock clock;
  server::Listener port(
      "127.0.0.1", 0, opened, clock,
      [&](const std::function<void()>& work) {
        const std::size_t before = opened.count;
        work();
        mostAtOnce = std::max(mostAtOnce, opened.count - before);
      },
      2, false);
  constexpr std::size_t kCallers = 3 * ConnectionLimits::kCallersPerRound;
  std::vector<Caller> callers;
  for (std::size_t caller = 0; caller < kCallers; ++caller) {
    callers.emplace_back(port.Port(), fmt::format("127.0.0.{}", 2 + caller % 8));
  }

  for (const Time::time_point end = Time::now() + 5s;
       opened.count < kCallers && Time::now() < end;) {
    port.Wait(10ms);
    port.Poll();
  }
  EXPECT_EQ(opened.count, kCallers);
  EXPECT_LE(mostAtOnce, ConnectionLimits::kCallersPerRound);
}

TEST_F(Crowd, AFrameThatNeverArrivesWholeEndsItsConnectionButATrickleOfWholeFramesDoesNot) {
  std::string heartbeat;
  protocol::AppendFrame(heartbeat, Heartbeat);
  Bot eve(server, server.CreatePlayer("eve"));
  constexpr std::size_t kAnnounced = 100;
  std::string head;
  protocol::AppendShort(head, kAnnounced);
  eve.SendBytes(head + "xx");

  ann.SendBytes(heartbeat.substr(0, 2));
  const auto step = ConnectionLimits::kFrameTime / 10;
  for (int second = 0; second < 12; ++second) {
    ann.SendBytes(heartbeat.substr(2) + heartbeat.substr(0, 2));  // always ends inside a frame
    eve.SendBytes("x");
    server.Advance(step);
  }
  EXPECT_TRUE(eve.IsClosed());
  EXPECT_FALSE(ann.IsClosed());
}

// Slow callers from one address hold only a few workers, and none of them for long.
TEST_F(Crowd, SlowWebCallersNeitherBlockALoginNorStayPastTheirDeadline) {
  const std::string url = server.WebUrl();
  const int port = std::stoi(url.substr(url.rfind(':') + 1));
  std::vector<Caller> slow = CallFrom(1, 2 * HttpLimits::kRequestsPerAddress, port);
  const std::string request = "POST /war/UserServlet HTTP/1.1\r\nHost: x\r\n";
  std::atomic<std::size_t> sent = 0;
  const std::jthread trickle([&](const std::stop_token& stop) {
    for (; !stop.stop_requested() && sent < request.size(); ++sent) {
      for (Caller& caller : slow) caller.Send(request.substr(sent, 1));
      std::this_thread::sleep_for(250ms);
    }
  });

  std::this_thread::sleep_for(500ms);
  const Time::time_point start = Time::now();
  const WebAnswer login =
      WebPost(url + "UserServlet", {{"username", bob.username}, {"pwd", bob.password}});
  EXPECT_LT(Time::now() - start, 2s);
  ASSERT_EQ(login.status, 200);
  EXPECT_EQ(login.Field("id"), bob.id);

  std::this_thread::sleep_until(start + HttpLimits::kRequestTime + 500ms);
  for (Caller& caller : slow) EXPECT_TRUE(caller.IsClosed(1s));
  EXPECT_LT(sent, request.size());  // still sending when cut off
}

}  // namespace
}  // namespace test
