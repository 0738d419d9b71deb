/*
 * Plays the game server's end of the link and checks framing, caller data, heartbeats, losses and
 * rejoining. Requests sent through g_Net are read with Receive, and replies go in through Push or
 * PushBytes to the registered handlers. Advance steps the timers, which lets the tests name the
 * moment of a ping, a retry or a loss. A joined player's lost link is tried again after three
 * seconds, and JoinGame follows a second after the new connection.
 */
#include <thread>

#include "client/app/LocalDataUtil.h"
#include "client/app/Services.h"
#include "engine/scene/Director.h"
#include "protocol/PulibcFunc.h"
#include "protocol/pb/BoxProto.pb.h"
#include "protocol/pb/UserProto.pb.h"
#include "support/client/LinkTest.h"

namespace client {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Link : public test::LinkTest {
 protected:
  // The state of each OpenBox reply, and the slot that its caller data names (0 for none).
  using Answer = std::pair<int, int>;

  void ListenToBoxes() {
    tokens.push_back(g_Net->Register<Id::OpenBox>(
        [this](const war::OpenBoxResponse& reply, const war::OpenBoxRequest* sent) {
          // The request is null when no sent one is left to match the reply. Each call of
          // ListenToBoxes adds a handler, so two calls note every reply twice.
          answers.emplace_back(reply.state(), sent ? sent->id() : 0);
        }));
  }

  static void OpenBox(int slot) {
    war::OpenBoxRequest request;
    request.set_id(slot);
    g_Net->Send<Id::OpenBox>(request);
  }

  void CutLink() {
    peer.HangUp();
    // The game learns of the hang-up only as it runs, so the loss has to be awaited before a test
    // counts seconds from it.
    WaitUntil([] { return !g_Net->IsConnected(); });
  }

  std::vector<Answer> answers;
};

TEST_F(Link, FramesArriveOnceAndInOrderWhereverTheStreamIsCut) {
  Connect();
  ListenToBoxes();
  // The middle frame has no body and must still arrive, as state 0.
  const std::string stream = MakeFrame(Id::OpenBox, "state: 1") + MakeFrame(Id::OpenBox) +
                             MakeFrame(Id::OpenBox, "state: 3000");
  for (size_t cut = 1; cut < stream.size(); ++cut) {
    peer.Write(stream.substr(0, cut));
    // Lets the game read the first part by itself; otherwise both parts could come in one read and
    // the cut would test nothing.
    Advance(0.125);
    PushBytes(stream.substr(cut));
    EXPECT_THAT(std::exchange(answers, {}),
                ElementsAre(Answer{1, 0}, Answer{0, 0}, Answer{3000, 0}))
        << "cut at " << cut;
  }
}

TEST_F(Link, CallerDataGoesToTheRepliesOfItsIdInOrder) {
  // Its caller data goes with it, or the first reply would name slot 9.
  OpenBox(9);  // dropped: the link is down
  Connect();
  OpenBox(1);
  OpenBox(2);
  OpenBox(3);
  EXPECT_EQ(Receive(Id::OpenBox), "id: 1");

  Push(Id::OpenBox);  // nobody has ever listened, so the data stays
  ListenToBoxes();
  ListenToBoxes();
  Push(Id::OpenBox, "state: 1");
  tokens.clear();
  Push(Id::OpenBox);  // nobody listens any more, yet the data is taken
  ListenToBoxes();
  Push(Id::OpenBox, "state: 3");
  Push(Id::OpenBox, "state: 4");
  // The first reply heard hands slot 1 to both handlers and the unheard one uses up slot 2, so
  // state 3 meets slot 3 and state 4 finds nothing left.
  EXPECT_THAT(answers, ElementsAre(Answer{1, 1}, Answer{1, 1}, Answer{3, 3}, Answer{4, 0}));
}

TEST_F(Link, AHandlerMayRemoveTheHandlersOfItsMessage) {
  Connect();
  // Drops its own token and the later handler's while the message is still being handed out. The
  // later one must then not be called, though it was registered when the message came.
  tokens.push_back(g_Net->Register<Id::OpenBox>([this] { tokens.clear(); }));
  ListenToBoxes();
  Push(Id::OpenBox);
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Link, MoreThanTheSocketTakesAtOnceArrivesWholeAndATooLongBodyIsLeftOut) {
  Connect();
  constexpr int kMessages = 150;
  war::ChangeNameRequest request;
  // The text alone fills the largest body, so the field's tag and length take it over the limit.
  request.set_name(std::string(protocol::kMaxBodySize, 'x'));
  g_Net->Send<Id::ChangeName>(request);
  std::string expected;
  for (int index = 0; index < kMessages; ++index) {
    // 150 names of 60,000 bytes make 9 MB, and the changing letter shows up a block that is lost
    // or out of place.
    request.set_name(std::string(60'000, static_cast<char>('a' + index % 26)));
    g_Net->Send<Id::ChangeName>(request);
    ASSERT_TRUE(protocol::AppendFrame(expected, Id::ChangeName, request));
  }
  g_Net->WriteNow();

  std::string received;
  WaitUntil([&] { return (received += peer.Read()).size() >= expected.size(); });
  EXPECT_TRUE(received == expected);
}

// On POSIX systems a write to a broken pipe raises SIGPIPE, which ends the process unless it is
// ignored or suppressed.
TEST_F(Link, WritingToAServerThatHasGoneEndsInALostLinkAndKillsNothing) {
  Join();
  const int& losses = Count<qz::LOST_CONNECT>();
  peer.HangUp();
  // The first write draws a reset from the peer; the later ones meet a broken pipe.
  for (int write = 0; write < 3; ++write) {
    OpenBox(1);
    g_Net->WriteNow();
    // The reset comes back in real time, which stepping the timers would not provide.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  WaitUntil([&losses] { return losses > 0; });
  EXPECT_EQ(losses, 1);
  EXPECT_FALSE(g_Net->IsConnected());
}

TEST_F(Link, GarbageIsDroppedAndThePlayersDataStays) {
  Join("name: 'Ann'");
  Push(Id::GetItemList, "itemProto { item_id: 20002 num: 50 }");
  // The s suffix keeps the zero bytes; a string made from the plain literal would end before the
  // first of them.
  const std::string undecodableItems = "\x00\x05\x01\x91\xff\xff\xff"s;
  const std::string unknownId = "\x00\x03\x77\x77\x01"s;
  PushBytes(
      undecodableItems + unknownId + MakeFrame(Id::GetItemList, "itemProto { item_id: 5 num: 1 }") +
      MakeFrame(Id::JoinGame, "state: 1 userProto { name: 'Mallory' }") +
      MakeFrame(Id::HeroEvo, "state: 1") + MakeFrame(Id::GetBattleData, "arenaProtos { type: 1 }") +
      MakeFrame(Id::GetActivityAward, "state: 1"));
  EXPECT_TRUE(g_Net->IsConnected());
  // This item came behind the two bad frames, so it shows that they were skipped whole and the
  // stream stayed in step.
  EXPECT_EQ(g_User->GetItemNum(5), 1);

  const int& losses = Count<qz::LOST_CONNECT>();
  PushBytes("\x00\x01"s);  // too short for an id: the stream is out of step
  EXPECT_EQ(losses, 1);
  EXPECT_EQ(g_User->GetItemNum(qz::ItemID::Gold), 50);
  EXPECT_EQ(g_User->GetNickname(), "Ann");
  EXPECT_FALSE(g_User->HasBattleData(qz::BattleKind::Single));
}

TEST_F(Link, ASilentServerIsPingedTwiceAndThenGivenUp) {
  Join();
  const int& losses = Count<qz::LOST_CONNECT>();
  g_Net->StartHeartbeat();
  Advance(16);
  Receive(Id::Heartbeat);
  Receive(Id::Heartbeat);
  Push(Id::Heartbeat);  // starts the count again

  // Silence is counted from the last reply: 23 seconds leave the link up, and the 24th ends it.
  Advance(23);
  EXPECT_EQ(losses, 0);
  Advance(1);
  EXPECT_EQ(losses, 1);
  EXPECT_FALSE(g_Net->IsConnected());
}

TEST_F(Link, ALostLinkIsJoinedAgainWithNothingLeftOfTheOldStream) {
  Join();
  ListenToBoxes();
  const int& joins = Count<qz::JOIN_GAME>();
  OpenBox(1);
  Receive(Id::OpenBox);
  // If these three bytes were kept, the reply to the rejoin would be read as the rest of this
  // frame and joins would stay at 0.
  peer.Write(MakeFrame(Id::OpenBox, "state: 9").substr(0, 3));
  CutLink();

  Advance(2.5);
  EXPECT_FALSE(peer.Accept());
  Advance(0.5);
  Accept();
  Advance(1);
  const qz::TimeStamp time = g_User->GetServerTime();
  // The signature covers the time with ann0 behind it, so a time of 1000 is signed as 1000ann0.
  EXPECT_EQ(Receive(Id::JoinGame),
            fmt::format(R"(isLogin: 0 uid: "ann" now: {} sign: "{}")", time,
                        protocol::PulibcFunc("key").GetSignStr(fmt::format("{}ann0", time))));
  Push(Id::JoinGame, "state: 1 status: 4 userProto { id: 7 uid: 'ann' }");
  EXPECT_EQ(joins, 1);
  EXPECT_EQ(g_User->GetStatus(), qz::BattleState::InBattle);

  // This test never calls StartHeartbeat, yet the pings run after the rejoin.
  Advance(16);
  Receive(Id::Heartbeat);
}

TEST_F(Link, ARejoinThatTheServerNeverAnswersIsLostInTurn) {
  Join();
  const int& losses = Count<qz::LOST_CONNECT>();
  CutLink();
  Advance(3);
  Accept();
  Advance(1);
  Receive(Id::JoinGame);

  Advance(16);
  Receive(Id::Heartbeat);
  Receive(Id::Heartbeat);
  EXPECT_EQ(losses, 1);
  // Completes 24 seconds of silence since the rejoin was sent, the same limit as for a link in
  // play.
  Advance(8);
  EXPECT_EQ(losses, 2);
  EXPECT_FALSE(g_Net->IsConnected());
}

TEST_F(Link, TheCallerDataOfSentRequestsOutlivesALostLink) {
  Join();
  ListenToBoxes();
  OpenBox(1);
  Receive(Id::OpenBox);
  CutLink();
  Advance(3);
  Accept();
  Advance(1);
  Receive(Id::JoinGame);
  Push(Id::JoinGame, "state: 1 userProto { id: 7 uid: 'ann' }");

  OpenBox(2);
  Receive(Id::OpenBox);
  // Slot 1 was read over the old link and is answered over the new one. Its data still stands
  // ahead of slot 2.
  Push(Id::OpenBox, "state: 1");
  Push(Id::OpenBox, "state: 2");
  EXPECT_THAT(answers, ElementsAre(Answer{1, 1}, Answer{2, 2}));
}

TEST_F(Link, WhatWasUnwrittenAtALossGoesOutAheadOfTheRejoin) {
  Join();
  ListenToBoxes();
  // The frame and the hang-up reach the game together, so this request is queued on a link that
  // goes before anything writes it.
  tokens.push_back(g_Net->Register<Id::NeedUpdate>([] { OpenBox(4); }));
  peer.Write(MakeFrame(Id::NeedUpdate));
  peer.HangUp();
  while (g_Net->IsConnected()) app.director->GetRealTimers().Advance(0);  // no scene pumps

  Advance(3);
  Accept();
  Advance(1);
  EXPECT_EQ(Receive(Id::OpenBox), "id: 4");
  Receive(Id::JoinGame);
  Push(Id::OpenBox, "state: 1");
  EXPECT_THAT(answers, ElementsAre(Answer{1, 4}));
}

TEST_F(Link, ALossLogsOutAfterALongSilenceOrBeforeTheInitialData) {
  Join();
  // Moves the clock without running the timers, so the loss comes after 300 seconds of silence.
  now += 300;
  CutLink();
  EXPECT_THAT(prompts.Take(), ElementsAre("logout"));

  GameControl::ClearValueForType(qz::GameControlType::Login);
  Connect();
  CutLink();
  Advance(3);
  prompts.Confirm();
  EXPECT_THAT(prompts.Take(), ElementsAre("box offline", "logout"));
}

TEST_F(Link, ALogoutLeavesTheLinkAndClosingItKeepsWhatIsQueued) {
  Join();
  GameControl::ClearValueForType(qz::GameControlType::Login);
  EXPECT_TRUE(g_Net->IsConnected());

  OpenBox(1);
  g_Net->Close();
  EXPECT_FALSE(g_Net->IsConnected());
  // Slot 1 was queued while the link was up and outlasts the close. This one is never queued, so
  // the next link carries 1 and then 3.
  OpenBox(2);  // dropped: the link is down
  Connect();
  OpenBox(3);
  EXPECT_EQ(Receive(Id::OpenBox), "id: 1");
  EXPECT_EQ(Receive(Id::OpenBox), "id: 3");
}

TEST_F(Link, ClosingASocketThatIsStillConnectingLetsTheAttemptRunOn) {
  // Declared ahead of the socket so as to be destroyed after it, since the callback writes here by
  // reference.
  std::vector<QZSocketTcp::Event> events;
  QZSocketTcp socket(
      "127.0.0.1", peer.GetPort(),
      [&events](QZSocketTcp::Event event, std::string_view) { events.push_back(event); });
  peer.Listen();
  socket.connect();
  // Does not cancel the attempt, so an owner must be ready for Connected after closing.
  socket.close();
  WaitUntil([&events] { return events.size() == 2; });
  EXPECT_THAT(events, ElementsAre(QZSocketTcp::Event::Connecting, QZSocketTcp::Event::Connected));
  EXPECT_TRUE(peer.Accept());
}

TEST_F(Link, TwoRoundsOfRefusedAttemptsEndInALogout) {
  // 18 seconds of attempts, 15 of pauses and 2 to spare make 35.
  constexpr double kRound = 6 * 3 + 5 * 3 + 2;  // attempts, pauses and their odd frames
  std::vector<int> attempts;
  tokens.push_back(app.events->AddEventListener<qz::RECONNECT>(
      [&attempts](const qz::RECONNECT& event) { attempts.push_back(event.attempt); }));
  const int& failedRounds = Count<qz::RECONNECT_FAILED>();

  g_Net->Connect(GetServer());
  Advance(2.875);
  EXPECT_THAT(attempts, IsEmpty());
  Advance(kRound);
  prompts.Confirm();
  Advance(kRound);
  prompts.Confirm();
  Advance(kRound);

  // The attempt made by Connect raises no event, so the first round reports 1 to 5. The first
  // confirmation starts a round at 0; the second logs out, and the last 35 seconds add nothing.
  EXPECT_THAT(attempts, ElementsAre(1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5));
  EXPECT_EQ(failedRounds, 2);
  EXPECT_THAT(prompts.Take(), ElementsAre("box offline", "box offline", "logout"));
}

TEST_F(Link, ARetryReachesAServerThatHasComeUpButAClosedAttemptReportsNothing) {
  const int& retries = Count<qz::RECONNECT>();
  g_Net->Connect(GetServer());
  g_Net->Close();
  // A live attempt has retried by 6.25 seconds, as the second half shows, so 10 are enough to
  // prove that none comes.
  Advance(10);
  EXPECT_EQ(retries, 0);

  g_Net->Connect(GetServer());
  Advance(4);
  peer.Listen();
  Advance(2.25);
  Accept();
  EXPECT_EQ(retries, 1);
}

TEST_F(Link, AServerNamedByItsHostIsLookedUp) {
  peer.Listen();
  g_Net->Connect({.ip = "localhost", .port = peer.GetPort()});
  Accept();
  WaitUntil([] { return g_Net->IsConnected(); });
}

TEST_F(Link, AKickClosesTheLinkForGoodAndForgetsTheAccount) {
  Join();
  ListenToBoxes();
  g_LD->SetWXUId("ann");
  // Both frames go out in one write, so the box reply may already have been read when the kick is
  // handled, and still must reach no handler.
  PushBytes(MakeFrame(Id::BeKicked) + MakeFrame(Id::OpenBox));
  Advance(10);

  EXPECT_FALSE(peer.Accept());
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_EQ(g_LD->GetWXUId(), "");
  prompts.Confirm();
  EXPECT_THAT(prompts.Take(), ElementsAre("box kicked", "logout"));
}

}  // namespace
}  // namespace client
