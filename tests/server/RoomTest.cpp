/*
 * Drives Bot clients through battles on a TestServer, from the queue through loading and turns to
 * the verdict, and checks what reaches the clients, the player records, the logs and the replays.
 * Matched stops once ann and bob share a room; Battle goes on to make both ready, so its tests
 * start just before turn 1. A test sends commands, moves the clock and then takes the messages.
 * Take hands over what came in since the last Take, so later checks see new messages alone. The
 * tests outside the fixtures need their own server settings.
 */
#include <gmock/gmock.h>

#include "protocol/ActionFile.h"
#include "protocol/AllMessages.h"
#include "rules/BattleRecord.h"
#include "server/Content.h"
#include "server/Game.h"
#include "server/pb/PlayerRecord.pb.h"
#include "support/server/Bot.h"
#include "support/server/Web.h"

namespace test {
namespace {

using enum qz::RequestID;
using namespace std::chrono_literals;
namespace command = qz::command;
using qz::ErrorCode;
using qz::RoomType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Turns = std::vector<war::BattleResponse>;

// What the tables ask for a unit.
int Cost(int unitId) { return ServerContent().tables->actors.GetSoldierInfo(unitId)->cost; }

// One line per command: "turn: seat type values".
template <typename List>
std::vector<std::string> Commands(const List& turns) {
  // A turn without commands adds no line, so expectations name only the turns in which something
  // happened. AddUnit{100, 1000, 3} from seat 2 in the first turn becomes "1: 2 1 [100,1000,3]".
  // The template accepts both a vector of turns and the repeated field of a reconnect answer.
  std::vector<std::string> lines;
  for (const war::BattleResponse& turn : turns) {
    for (const war::ActionProto& action : turn.actionproto()) {
      lines.push_back(fmt::format("{}: {} {} [{}]", turn.id(), action.uid(), action.type(),
                                  fmt::join(action.data(), ",")));
    }
  }
  return lines;
}

class Matched : public testing::Test {
 protected:
  // Both bots queue before either waits, because ann's match needs bob in the queue.
  Matched() {
    for (Bot* bot : {&ann, &bob}) bot->StartMatch(RoomType::Single);
    for (Bot* bot : {&ann, &bob}) bot->AwaitMatch();
  }

  // The order of these members matters: accounts are created on the server and bots connect to it,
  // so it must be built first and destroyed last.
  TestServer server;
  Account annAccount = server.CreatePlayer("ann");
  Account bobAccount = server.CreatePlayer("bob");
  Bot ann{server, annAccount};
  Bot bob{server, bobAccount};
};

class Battle : public Matched {
 protected:
  // Runs after the Matched constructor, so the room already exists. No turn has been played yet;
  // the first 250ms bring turn 1.
  Battle() {
    for (Bot* bot : {&ann, &bob}) bot->Ready();
  }

  // Returns ann's turns alone. Bob's copies stay with his bot until a test takes them. At four
  // turns a second, 250ms gives one turn and 1s gives four.
  Turns Play(std::chrono::milliseconds time) {
    server.Advance(time);
    return ann.Take<GameLogic>();
  }

  // Enough commands that the history fills several frames.
  std::vector<std::string> PlayLong() {
    // 200 turns of ten chat lines make 2000 commands over 50 seconds of server time. The result is
    // what ann saw, used as the reference for what bob must get back.
    Turns played;
    for (int turn = 0; turn < 200; ++turn) {
      for (int line = 0; line < 10; ++line) {
        ann.Command(command::Chat{qz::ChatType::Phrase, 0, "很长很长很长很长很长很长很长很长的话"});
      }
      std::ranges::copy(Play(250ms), std::back_inserter(played));
    }
    return Commands(played);
  }
};

TEST_F(Matched, TurnsStartOnceAllAreReadyAndComeFourASecondEvenWhenEmpty) {
  // Other tests build on these seats: ann is 1 and bob is 2, the number that commands carry as
  // uid.
  EXPECT_EQ(ann.Seat(), 1);
  EXPECT_EQ(bob.Seat(), 2);
  ann.Ready();
  // Five seconds would be 20 turns if one ready player were enough to start.
  server.Advance(5s);
  EXPECT_THAT(ann.Take<GameLogic>(), IsEmpty());

  bob.Ready();
  // One second is four turns of 250ms, numbered from 1. Nobody has sent a command, so these turns
  // are empty and still arrive.
  server.Advance(1s);
  const Turns turns = bob.Take<GameLogic>();
  ASSERT_THAT(turns, SizeIs(4));
  EXPECT_EQ(turns.front().id(), 1);
  EXPECT_EQ(turns.back().id(), 4);
}

TEST_F(Matched, APlayerWhoLoadsTooLongIsNotWaitedForButCatchesUp) {
  // Leaving is refused while the room is still loading.
  EXPECT_EQ(bob.Order<CancelMatch>(), ErrorCode::LOADING);
  ann.Ready();
  // The first step uses up the time allowed for loading and the second plays. Ann then holds four
  // turns, not more, so none were played during the 30 seconds.
  server.Advance(30s);
  server.Advance(1s);
  EXPECT_THAT(ann.Take<GameLogic>(), SizeIs(4));
  // Turns are held back from bob until he is ready. His Ready then brings the same four without
  // the clock moving.
  EXPECT_THAT(bob.Take<GameLogic>(), IsEmpty());
  bob.Ready();
  EXPECT_THAT(bob.Take<GameLogic>(), SizeIs(4));
}

TEST_F(Matched, AReadyThatWentDownWithTheLinkDoesNotStrandThePlayer) {
  ann.Ready();
  // Bob comes back on a new link and never sends Ready on it. The false in Join marks a game that
  // kept running and rejoins, as opposed to the default, a game started afresh.
  bob.Connect();
  bob.Join(bobAccount, false);
  // The wait for bob ends within these two seconds, well before the 30 given to a player who is
  // loading. The four turns he gets are those of the last second.
  server.Advance(2s);
  server.Advance(1s);
  EXPECT_THAT(bob.Take<GameLogic>(), SizeIs(4));
}

TEST_F(Matched, ARoomThatNobodyEntersCountsForNothing) {
  // Neither player became ready, so the end of the loading time closes the room. The cancel
  // therefore succeeds instead of answering LOADING, and no battle is counted.
  server.Advance(30s);
  EXPECT_EQ(ann.Order<CancelMatch>(), ErrorCode::SUCCESS);
  EXPECT_EQ(server.Record(annAccount).single_stats().num(), 0);
}

TEST_F(Battle, BothSeatsGetTheSameCommandsInTheSameTurn) {
  // Bob sends first although his seat is the higher one: commands in a turn keep their order of
  // arrival, not that of the seats.
  bob.Command(command::AddUnit{100, 1000, 3});
  ann.Command(command::BuyFarmer{});
  const auto commands = Commands(Play(250ms));
  EXPECT_THAT(commands, ElementsAre("1: 2 1 [100,1000,3]", "1: 1 4 []"));
  EXPECT_EQ(Commands(bob.Take<GameLogic>()), commands);
}

TEST_F(Battle, DropsCommandsThatAreAnotherSeatsMalformedOrRepeated) {
  // Seat 2 belongs to bob and seat 7 does not exist; ann may command neither here.
  ann.Command(command::Yield{}, 2);
  ann.Command(command::Yield{}, 7);
  // The first value of AddUnit is the price, so a negative one must not get through.
  ann.Command(command::AddUnit{-5000, 1000, 1});
  ann.Command(command::Unknown{99});
  // The raw messages cover what the command types cannot express: an AddUnit with one value
  // instead of three, and a command addressed to another room.
  ann.Send<GameLogic>("room_id: 1 actionProto { uid: 1 type: 1 data: 5 }");
  ann.Send<GameLogic>("room_id: 2 actionProto { uid: 1 type: 0 }");
  // The same kill sent twice counts once. It is also the sole survivor of the turn, which shows
  // that the dropped commands before it did no harm to a good one.
  for (int resend = 0; resend < 2; ++resend) ann.Command(command::KillMonster{12, 3, 0, 1});
  EXPECT_THAT(Commands(Play(250ms)), ElementsAre("1: 1 14 [12,3,0,0,1]"));
}

TEST_F(Battle, AWaveEndPaysRewardPlusIncomeOnce) {
  const qz::GameTables& tables = *ServerContent().tables;
  const qz::MonBuyInfo& monster = tables.actors.GetMonBuyInfo().front();
  // The purchases are played in turn 1, ahead of the wave's end, so that their income counts in
  // the payment of turn 2.
  ann.Command(command::BuyMonster{monster.id});
  ann.Command(command::BuyMonster{tables.actors.GetMonBuyInfo().back().id});  // not on sale yet
  ann.Command(command::UpKing{});
  Play(250ms);

  // Ann claims 9999 and reports twice. The server puts in its own sum, reward plus income, and
  // keeps the first report alone, as the final 1 in the expected line shows. Bob claims 0, bought
  // nothing and gets the bare reward.
  for (const int report : {1, 2}) ann.Command(command::WaveEnd{2, 9999, 1, report});
  bob.Command(command::WaveEnd{2, 0, 1, 1});
  const int reward = tables.missions.GetTroopInfo().front().reward;
  const int income = monster.gold + tables.actors.GetKingLevelInfo()->gold;
  EXPECT_THAT(Commands(Play(250ms)),
              ElementsAre(fmt::format("2: 1 13 [2,{},0,1,1]", reward + income),
                          fmt::format("2: 2 13 [2,{},0,1,1]", reward)));
}

TEST_F(Battle, TheVerdictGoesToEveryoneOnceAndSettlesStarsExperienceAndAChest) {
  // Bob starts with 20 stars so that his loss shows as 19.
  server.SetStars(bobAccount, 20);
  for (const int tile : {1, 2, 3}) ann.Command(command::AddUnit{Cost(1000), 1000, tile});
  Play(250ms);
  // The sale comes a turn after the three units were placed. max_attack is still expected at three
  // times the price, so it records the peak and not what is left at the end.
  ann.Command(command::SellUnit{3});
  bob.Surrender();
  Play(1s);
  // Empties ann's messages, so that at(0) below is the first one caused by the results.
  ann.TakeIds();

  // Both claim to have won. Bob's surrender decides, not the claims: seat 1 gets state 1 and seat
  // 2 gets state 0. The second report must not produce a second verdict.
  ann.ReportResult(true);
  bob.ReportResult(true);
  EXPECT_EQ(ann.TakeIds().at(0), GameResult) << "the screen adds the experience before the push";
  const auto verdicts = bob.Take<GameResult>();
  ASSERT_THAT(verdicts, SizeIs(1));
  EXPECT_EQ(verdicts[0].result(0).state(), 1);
  EXPECT_EQ(verdicts[0].result(0).max_attack(), 3 * Cost(1000));
  EXPECT_EQ(verdicts[0].result(1).state(), 0);
  // Once the verdict is out the room sends no more turns.
  EXPECT_THAT(Play(1s), IsEmpty());

  const server::PlayerRecord winner = server.Record(annAccount);
  EXPECT_EQ(winner.single_stats().star(), 1);
  EXPECT_EQ(winner.units(0).ShortDebugString(), "role_id: 1000 level: 1 exp: 20 num: 2");
  EXPECT_NE(winner.boxes(0).item_id(), 0);
  EXPECT_EQ(server.Record(bobAccount).single_stats().star(), 19);
}

TEST_F(Battle, AForgedResultChangesNothing) {
  // The signature does not match, so the claim is ignored and the battle goes on: the next second
  // still brings its four turns.
  ann.Send<GameResult>("state: 1 sign: 'forged'");
  EXPECT_THAT(Play(1s), SizeIs(4));
  EXPECT_THAT(bob.Take<GameResult>(), IsEmpty());
}

// The list of recorded battles shows the length that the result screen shows: the turns played,
// four a second, rounded up, and not the loading before them.
TEST_F(Battle, LogsTheLengthOfTheTurnsPlayed) {
  // Ten seconds are 40 turns, and 40 / 4 = 10. The three seconds skipped afterwards must not make
  // the length 13.
  Play(10s);
  server.SkipTime(3s);
  bob.ReportResult(false, 37);
  const war::BattleLogProto log = bob.Ask<SelLogs>().battlelog().at(0);
  EXPECT_EQ(log.e_time() - log.c_time(), 10);
}

TEST_F(Battle, LeavesALogAndAReplayThatTheWebServiceHandsOut) {
  ann.Command(command::AddUnit{Cost(1003), 1003, 1});
  bob.Surrender();
  const auto played = Commands(Play(1s));
  bob.ReportResult(false);

  // Bob asks, yet the log names ann and says 1: it is told from the side of seat 1, not of whoever
  // reads it.
  const war::BattleLogProto log = bob.Ask<SelLogs>().battlelog().at(0);
  EXPECT_EQ(log.u_name(), "ann");
  EXPECT_EQ(log.result(), 1);
  EXPECT_EQ(qz::ParserRecord(log.u_roles()).at(1003).num, 1);
  // The same battle is offered for level 0 and not for level 15, so the requested level filters
  // the list.
  EXPECT_EQ(bob.Ask<VideoRecommend>("level: 0").battlelog_size(), 1);
  EXPECT_EQ(bob.Ask<VideoRecommend>("level: 15").battlelog_size(), 0);

  war::MatchSuccessResponse match;
  war::ReconnectedResponse turns;
  // A true result means that unpacking failed. On success match and turns have been filled in, and
  // the checks below read them.
  ASSERT_FALSE(protocol::UnpackActionFile(WebGet(server.WebUrl() + "battle/" + log.path()).body,
                                          match, turns));
  EXPECT_EQ(match.room_id(), ann.Match().room_id());
  EXPECT_EQ(turns.id(), 4);
  EXPECT_EQ(Commands(turns.battleresponse()), played);
}

TEST_F(Battle, ARejoinBringsTheMissedTurnsThenTheStreamAndAnyVerdict) {
  // The new link cuts the old one, so bob misses turns 1 to 4 until he joins again.
  bob.Connect();
  ann.Command(command::UpTech{});
  const auto missed = Commands(Play(1s));
  EXPECT_TRUE(qz::Is(bob.Join(bobAccount, false).status(), qz::BattleState::InBattle));
  EXPECT_EQ(Commands(bob.Ask<GameReconnect>().battleresponse()), missed);
  Play(250ms);
  // The stream goes on at turn 5, right after the last turn in the reconnect answer, with no gap
  // and no repeat.
  EXPECT_EQ(bob.Await<GameLogic>().id(), 5);

  bob.Connect();
  ann.ReportResult(true);
  bob.Join(bobAccount, false);
  bob.Ask<GameReconnect>();
  // The verdict fell while bob was away. Waiting five seconds more shows that it reaches him
  // exactly once.
  server.Advance(5s);
  EXPECT_THAT(bob.Take<GameResult>(), SizeIs(1));

  // The result screen asks for the new records: from then on the verdict is known to be seen.
  bob.Ask<GetBattleData>(fmt::format("uid: {}", bobAccount.number));
  bob.Connect();
  bob.Join(bobAccount, false);
  bob.Ask<GameReconnect>();
  EXPECT_THAT(bob.Take<GameResult>(), IsEmpty());
}

TEST_F(Battle, ARestartedGameGetsItsRoomItsOfferAndEveryTurnOnceHoweverLongTheHistory) {
  // refresh: 1 draws a new offer; refresh: 0 later must show that same offer and not draw another.
  const std::string offer = bob.Ask<RefreshUnit>("refresh: 1").DebugString();
  std::vector<std::string> played = PlayLong();

  bob.Connect();
  bob.Join(bobAccount);
  // A restarted game knows nothing of its battle and queues as usual. Instead of a new opponent it
  // is given the room it was in, with the same match message that ann holds.
  EXPECT_EQ(bob.StartMatch(RoomType::Single), ErrorCode::SUCCESS);
  EXPECT_EQ(bob.AwaitMatch().DebugString(), ann.Match().DebugString());
  EXPECT_EQ(bob.Ask<RefreshUnit>("refresh: 0").DebugString(), offer);
  const war::ReconnectedResponse history = bob.Ask<GameReconnect>();
  // The answer stops partway, between turns 50 and 200, because the long history does not fit in
  // one. The rest must follow once bob is ready.
  EXPECT_THAT(history.id(), testing::AllOf(testing::Gt(50), testing::Lt(200)));

  ann.Command(command::UpTech{});
  played.push_back(Commands(Play(5s)).at(0));
  EXPECT_THAT(bob.Take<GameLogic>(), IsEmpty()) << "a loading game would drop them";
  bob.Ready();
  // The history and the turns after Ready are joined and compared line by line, so a lost turn, a
  // repeated one or a wrong order would all fail.
  std::vector<std::string> received = Commands(history.battleresponse());
  std::ranges::copy(Commands(bob.Take<GameLogic>()), std::back_inserter(received));
  EXPECT_EQ(received, played);
}

TEST_F(Battle, ARejoinInALongBattleGetsTheLatestTurns) {
  const std::vector<std::string> played = PlayLong();
  bob.Connect();
  bob.Join(bobAccount, false);
  const war::ReconnectedResponse history = bob.Ask<GameReconnect>();
  // A game that kept running gets the end of the history, up to turn 200, unlike the restarted
  // one, which gets its beginning first. Hence only the last command is compared.
  EXPECT_EQ(history.id(), 200);
  EXPECT_EQ(Commands(history.battleresponse()).back(), played.back());
  EXPECT_THAT(bob.Take<GameLogic>(), IsEmpty());
}

TEST_F(Battle, AGameThatHasMovedOnIsSentNothingOfTheBattleWhenItRejoins) {
  Play(1s);
  bob.Connect();
  ann.ReportResult(true);
  // Joining afresh without asking for the battle is how bob moves on. The later rejoin must then
  // bring neither turns nor the verdict, even over ten seconds.
  bob.Join(bobAccount);
  bob.Connect();
  bob.Join(bobAccount, false);
  for (int second = 0; second < 10; ++second) server.Advance(1s);
  EXPECT_THAT(bob.TakeIds(), IsEmpty());
}

// While both Kings stand: a fallen King loses (CheatTest).
TEST_F(Battle, WhenEveryoneHasLeftTheFirstToLeaveLoses) {
  ann.Disconnect();
  server.Advance(10s);
  bob.Disconnect();
  // Bob's leaving settles nothing at once; the room waits, and the result is there two minutes
  // later. Ann left ten seconds earlier, so bob wins.
  EXPECT_EQ(server.Record(bobAccount).single_stats().num(), 0);
  server.Advance(2min);
  EXPECT_EQ(server.Record(bobAccount).single_stats().win(), 1);
  EXPECT_EQ(server.Record(annAccount).single_stats().num(), 1);
}

TEST_F(Battle, AGameWhoseBattleWasLostInARestartIsLetOut) {
  // The restart loses the running battle while ann's game still shows it. A result is sent so that
  // her game can leave, but no battle is counted.
  server.Stop();
  server.Start();
  ann.Connect();
  ann.Join(annAccount, false);
  ann.Ask<GameReconnect>();
  EXPECT_THAT(ann.Take<GameResult>(), SizeIs(1));
  EXPECT_EQ(server.Record(annAccount).single_stats().num(), 0);
}

TEST_F(Battle, AGameThatMissedTheEndOfItsBattleMayQueueAgain) {
  ann.ReportResult(true);
  // Signs the queue request over the number of battles the client believes it has played. Bob's
  // record now holds one: 2 is ahead of it and refused, while 0 is one behind, as for a game that
  // missed the verdict, and accepted.
  const auto queue = [this](int battlesKnown) {
    return bob.Order<StartMatch>(fmt::format(
        "type: {} sign: '{}'", qz::ToInt(RoomType::Single),
        bob.Signer().GetSignStr(protocol::StartMatchText(bobAccount.uid, battlesKnown))));
  };
  EXPECT_EQ(queue(2), ErrorCode::VERIFY_ABNORMAL);
  EXPECT_EQ(queue(0), ErrorCode::SUCCESS);
}

TEST_F(Battle, AVerdictThatCouldNotBeSavedStillReachesTheOtherPlayer) {
  // The trigger fails updates that leave a player with more than 0 single stars. It thus hits ann,
  // who wins her first, and spares bob, who loses with none.
  server.WithGame([](server::Game& game) {
    game.database.Run(
        "CREATE TRIGGER full_disk BEFORE UPDATE ON player WHEN new.single_star > 0 "
        "BEGIN SELECT raise(FAIL, 'disk full'); END");
  });
  ann.ReportResult(true);
  EXPECT_THAT(bob.Take<GameResult>(), SizeIs(1));
  EXPECT_FALSE(bob.IsClosed());
}

TEST(FullDisk, ABattleIsSettledAndLoggedWithoutItsReplayWhenTheDiskIsNearlyFull) {
  // With the largest possible reserve, whatever space is free counts as too little.
  TestServer server(
      [](auto& settings) { settings.diskReserve = std::numeric_limits<std::uintmax_t>::max(); });
  const Account annAccount = server.CreatePlayer("ann");
  const Account bobAccount = server.CreatePlayer("bob");
  Bot ann(server, annAccount);
  Bot bob(server, bobAccount);
  for (Bot* bot : {&ann, &bob}) bot->StartMatch(RoomType::Single);
  for (Bot* bot : {&ann, &bob}) bot->AwaitMatch();
  for (Bot* bot : {&ann, &bob}) bot->Ready();
  bob.Surrender();
  server.Advance(1s);

  // Capturing starts just before the result, so the warning has to come from settling the battle.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  ann.ReportResult(true);
  EXPECT_THAT(bob.Take<GameResult>(), SizeIs(1));
  const std::string console =
      testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  EXPECT_THAT(console, testing::HasSubstr("disk is nearly full"));
  const war::BattleLogProto log = bob.Ask<SelLogs>().battlelog().at(0);
  // The battle is logged and settled, but its path is empty, the recommended list leaves it out
  // and no replay folder is created.
  EXPECT_EQ(log.path(), "");
  EXPECT_EQ(log.result(), 1);
  EXPECT_EQ(ann.Ask<VideoRecommend>("level: 0").battlelog_size(), 0);
  EXPECT_FALSE(std::filesystem::exists(server.DataFolder() / "battle"));
}

TEST(LonePlayer, GetsAComputerOpponentAndPlaysItsSeatToo) {
  for (const auto& [opponent, type] : {std::pair(server::LoneOpponent::AI, RoomType::AI),
                                       std::pair(server::LoneOpponent::Mirror, RoomType::Mirror)}) {
    TestServer server([chosen = opponent](auto& settings) { settings.loneOpponent = chosen; });
    const Account account = server.CreatePlayer("ann");
    // A unit at level 7 makes the lineup recognisable: the opponent's last unit is expected at the
    // same level.
    server.GrantUnit(account, 1100, 7);
    Bot ann(server, account);
    ann.StartMatch(RoomType::Single);
    // Nothing after four seconds and a match after five: that is how long the server looks for a
    // human.
    server.Advance(4s);
    EXPECT_THAT(ann.Take<MatchSuccess>(), IsEmpty());
    server.Advance(1s);

    const war::MatchSuccessResponse& match = ann.AwaitMatch();
    EXPECT_TRUE(qz::Is(match.type(), type));
    EXPECT_EQ(ann.Seat(), 1);
    // The computer's seat carries uid 0, as no account stands behind it.
    EXPECT_EQ(match.arenaprotos(1).uid(), 0);
    EXPECT_EQ(match.arenaprotos(1).roleproto().rbegin()->level(), 7);
    EXPECT_EQ(ann.Ask<RefreshUnit>().roles_size(), 6);

    ann.Ready();
    // Ann commands seat 2, which is refused in a battle between two players but accepted here,
    // since her game plays both seats.
    ann.Command(command::UpTech{}, 2);
    server.Advance(250ms);
    EXPECT_THAT(Commands(ann.Take<GameLogic>()), ElementsAre("1: 2 5 []"));
    ann.Surrender();
    server.Advance(250ms);
    ann.ReportResult(false);
    const server::PlayerRecord record = server.Record(account);
    EXPECT_EQ(record.single_stats().num(), 1);
    EXPECT_EQ(record.single_stats().win(), 0);
  }
}

}  // namespace
}  // namespace test
