// A game server that sends what no honest one would: numbers at the ends of their range, a stream
// that never stops, a flood of mail. The game must stay responsive and keep its numbers defined.
#include <atomic>
#include <thread>

#include "client/app/Services.h"
#include "protocol/pb/MessageProto.pb.h"
#include "support/client/LinkTest.h"

namespace client {
namespace {

using testing::ElementsAre;

constexpr int kDiamond = qz::ItemID::Diamond;
constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();
constexpr qz::TimeStamp kEarliest = std::numeric_limits<qz::TimeStamp>::min();
constexpr qz::TimeStamp kLatest = std::numeric_limits<qz::TimeStamp>::max();

class HostileServer : public test::LinkTest {
 protected:
  void Own(int itemId, int count) {
    Push(Id::GetItemList, fmt::format("itemProto {{ item_id: {} num: {} }}", itemId, count));
  }

  // Writes `bytes`, or what `next` makes, up to `rounds` times from another thread, until the game
  // has made `handled` true, and returns the writes made. The game reads on until the last write
  // has gone in, so that the writer can end.
  int Flood(const std::string& bytes, int rounds, const std::function<bool()>& handled,
            const std::function<std::string()>& next = {}) {
    std::atomic<bool> stop = false;
    std::atomic<bool> done = false;
    std::atomic<int> sent = 0;
    std::thread server([&] {
      while (!stop && sent < rounds) {
        peer.Write(next ? next() : bytes);
        ++sent;
      }
      done = true;
    });
    const auto stopServer = [&] {
      stop = true;
      WaitUntil([&] { return done.load(); });
      server.join();
    };
    try {
      WaitUntil(handled);
    } catch (...) {
      stopServer();
      throw;
    }
    stopServer();
    return sent;
  }
};

TEST_F(HostileServer, CountsAtTheEndsOfTheirRangeStopThere) {
  Join();
  Own(kDiamond, kMost);
  Own(kDiamond, kLeast);  // a fall of more than the type can hold
  EXPECT_EQ(g_User->GetUserLog(kDiamond, kEarliest, kLatest), kMost);
  Own(kDiamond, kMost);
  Own(kDiamond, 0);
  EXPECT_EQ(g_User->GetUserLog(kDiamond, kEarliest, kLatest), kMost) << "the sum stops at the top";

  Own(kDiamond, kMost);
  g_User->PublicGain({{kDiamond, kLeast}});
  EXPECT_EQ(g_User->GetItemNum(kDiamond), kMost);
  Own(kDiamond, kLeast);
  g_User->PublicConsume({{kDiamond, kMost}});
  EXPECT_EQ(g_User->GetItemNum(kDiamond), kLeast);
}

TEST_F(HostileServer, TimesAtTheEndsOfTheirRangeGiveDefinedAnswers) {
  Join();
  constexpr int kTimedChest = 40008;
  for (const qz::TimeStamp openTime : {kEarliest, kLatest}) {
    Push(Id::GetBoxList, fmt::format("boxProto {{ id: 1 type: 2 open_time: {} item_id: {} "
                                     "position: 1 }}",
                                     openTime, kTimedChest));
    const qz::TimeStamp left = g_User->GetBoxRemainingTime(1);
    EXPECT_GE(left, 0) << openTime;
    EXPECT_LE(left, 28800) << openTime;
  }
  EXPECT_EQ(g_User->GetBoxRemainingTime(1), 28800) << "a start in the far future leaves it all";

  for (const qz::TimeStamp serverTime : {kEarliest, kLatest}) {
    g_User->SetServerTime(serverTime);
    const qz::TimeStamp shown = g_User->GetServerTime();
    EXPECT_EQ(shown < 0, serverTime < 0) << serverTime;
    g_User->IsNewDaySince(kStart);
    g_User->GetBoxRemainingTime(1);
  }
}

TEST_F(HostileServer, AStreamThatNeverPausesIsHandledWhileItFlows) {
  Join();
  const int& updates = Count<qz::ITEM_UPDATE>();
  std::string flood;
  while (flood.size() < 64 * 1024) flood += MakeFrame(Id::GetItemList, "itemProto { num: 1 }");
  constexpr int kRounds = 4000;  // 256 MB, far more than a poll may take in
  EXPECT_LT(Flood(flood, kRounds, [&] { return updates > 0; }), kRounds)
      << "nothing was handled until the stream paused";
}

// Heartbeats of the longest kind, written 64 KB at a time: no read ends between two of them.
TEST_F(HostileServer, AStreamThatNeverEndsOnAFrameBoundaryIsStillHeard) {
  Join();
  int heard = 0;
  tokens.push_back(client::g_Net->Register<Id::Heartbeat>([&] { ++heard; }));
  constexpr std::size_t kPadding = protocol::kMaxBodySize - 4;  // less a field's tag and length
  war::HeartbeatResponse padded;
  padded.GetReflection()->MutableUnknownFields(&padded)->AddLengthDelimited(
      15, std::string(kPadding, 'h'));
  std::string stream;
  while (stream.size() < 2 * 1024 * 1024)
    ASSERT_TRUE(protocol::AppendFrame(stream, Id::Heartbeat, padded));
  const std::string write = stream.substr(0, 64 * 1024);
  ASSERT_NE(stream.size() % write.size(), 0u);
  constexpr int kRounds = 1024;  // 64 MB
  int written = 0;
  const int sent = Flood(
      "", kRounds, [&] { return heard > 0; },
      [&] {
        const std::size_t at = written++ * write.size() % stream.size();
        return stream.substr(at, write.size());
      });
  EXPECT_LT(sent, kRounds);
}

TEST_F(HostileServer, AFloodOfMailKeepsItsOrder) {
  Join();
  constexpr int kMails = 6000;
  std::string mails;
  for (int id = 1; id <= kMails; ++id) mails += fmt::format("mailProto {{ id: {} type: 1 }} ", id);
  Push(Id::GetMail, "mailProto { id: 9000 type: 1 }");
  Push(Id::GetMail, mails);
  const auto& box = g_User->GetMailsData();
  ASSERT_EQ(box.size(), kMails + 1u);
  EXPECT_THAT((std::vector{box.front().id, box[1].id, box[kMails - 1].id, box.back().id}),
              ElementsAre(kMails, kMails - 1, 1, 9000));
}

}  // namespace
}  // namespace client
