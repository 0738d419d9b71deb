// A game that cheats, over loopback: whatever it claims, the battle's own turns decide, and what it
// breaks costs it the battle.
#include <gmock/gmock.h>

#include <algorithm>
#include <deque>
#include <thread>

#include "battle/judge/FairPlay.h"
#include "battle/setup/LoadBattle.h"
#include "protocol/AllMessages.h"
#include "rules/GameTables.h"
#include "server/Content.h"
#include "server/Lists.h"
#include "server/pb/PlayerRecord.pb.h"
#include "server/player/Deed.h"
#include "support/server/Bot.h"
#include "support/server/ServerProcess.h"

namespace test {
namespace {

using enum qz::RequestID;
using namespace std::chrono_literals;
namespace command = qz::command;
using battle::FairPlay;
using qz::RoomType;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

constexpr int kUnit = 1000;  // every new player has it

int StateOf(const war::BattleResultResponse& verdict, const Account& account) {
  for (const war::BattleResultProto& result : verdict.result()) {
    if (result.uid() == account.number) return result.state();
  }
  return -1;
}

// Ann cheats, Bob plays as the game lets him.
class Cheat : public testing::Test {
 protected:
  Cheat() {
    for (Bot* bot : {&ann, &bob}) bot->StartMatch(RoomType::Single);
    for (Bot* bot : {&ann, &bob}) bot->AwaitMatch();
    for (Bot* bot : {&ann, &bob}) bot->Ready();
  }

  // The cheat's claim of a win, and what the server says and logs of it.
  std::string ClaimWin(std::optional<int> turn = std::nullopt) {
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    ann.ReportResult(true, turn);
    server.Step();
    return testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
  }

  void ExpectBobWon() {
    for (Bot* bot : {&ann, &bob}) {
      const auto verdicts = bot->Take<GameResult>();
      ASSERT_THAT(verdicts, SizeIs(1));
      EXPECT_EQ(StateOf(verdicts[0], annAccount), 0);
      EXPECT_EQ(StateOf(verdicts[0], bobAccount), 1);
      for (const war::BattleResultProto& result : verdicts[0].result()) {
        if (result.uid() == annAccount.number) {
          EXPECT_EQ(result.kill_role(), 0) << "as it is paid";
        }
      }
    }
    const server::PlayerRecord cheat = server.Record(annAccount);
    EXPECT_EQ(cheat.single_stats().win(), 0);
    EXPECT_EQ(cheat.single_stats().num(), 1);
    EXPECT_EQ(cheat.boxes(0).item_id(), 0) << "no chest";
    EXPECT_EQ(cheat.units(0).exp(), 0);
    const server::PlayerRecord honest = server.Record(bobAccount);
    EXPECT_EQ(honest.single_stats().win(), 1);
    EXPECT_EQ(honest.single_stats().star(), 1);
    EXPECT_NE(honest.boxes(0).item_id(), 0);
  }

  const qz::GameTables& tables = *ServerContent().tables;
  TestServer server;
  Account annAccount = server.CreatePlayer("ann");
  Account bobAccount = server.CreatePlayer("bob");
  Bot ann{server, annAccount};
  Bot bob{server, bobAccount};
};

TEST_F(Cheat, AWinThatTheBattleDoesNotShowLosesIt) {
  server.Advance(1s);
  const std::string log = ClaimWin(0);
  EXPECT_THAT(log, HasSubstr("seat 1 reports a win that its turns do not show by turn 0"));
  ExpectBobWon();
}

TEST_F(Cheat, AUnitBuiltForNothingLosesTheBattleThatItWouldHaveWon) {
  for (int tile = 1; tile <= 3; ++tile) ann.Command(command::AddUnit{0, kUnit, tile});
  server.Advance(250ms);
  bob.Surrender();
  server.Advance(1s);
  const std::string log = ClaimWin();
  const int price = tables.actors.GetSoldierInfo(kUnit)->cost;
  EXPECT_THAT(log,
              HasSubstr(fmt::format("player 1 breaks a rule in turn 1 with command 1 [0,{},1]: "
                                    "pays 0 for a unit that costs {}",
                                    kUnit, price)));
  ExpectBobWon();
}

TEST_F(Cheat, KillsThatNobodyMadeLoseTheBattleThatItWouldHaveWon) {
  ann.Command(command::KillMonster{390, 39, 0, 1});
  bob.Surrender();
  server.Advance(1s);
  EXPECT_THAT(ClaimWin(), HasSubstr("reports 390 coins of kills, where the battle has paid 0"));
  ExpectBobWon();
}

// Whoever leaves first loses a battle that everyone has left, unless a King has fallen by then.
TEST_F(Cheat, AKingThatFellLosesItsBattleThoughItsPlayerLeftLastWithoutAWord) {
  bob.Disconnect();
  server.Advance(1s);
  ann.Surrender();  // as the monsters would have it, and her game says nothing of it
  server.Advance(1s);
  ann.Disconnect();
  server.Advance(3min);
  server.Step();
  EXPECT_EQ(server.Record(annAccount).single_stats().win(), 0);
  EXPECT_EQ(server.Record(bobAccount).single_stats().win(), 1);
}

// As a hostile player found it paid: a made-up army, kills and a win on turn 0, twenty times.
TEST(CheatAlone, GainsNothingAgainstTheComputer) {
  TestServer server([](auto& settings) { settings.loneOpponent = server::LoneOpponent::AI; });
  const Account account = server.CreatePlayer("ann");
  const server::PlayerRecord before = server.Record(account);
  Bot ann(server, account);
  for (int battle = 0; battle < 3; ++battle) {
    ann.StartMatch(RoomType::Single);
    server.Advance(5s);
    ann.AwaitMatch();
    ann.Ready();
    for (int tile = 1; tile <= 60; ++tile) ann.Command(command::AddUnit{0, kUnit, tile});
    ann.Command(command::KillMonster{390, 39, 0, 1});
    server.Advance(250ms);
    ann.ReportResult(true, 0);
    server.Step();
    const auto verdicts = ann.Take<GameResult>();
    ASSERT_THAT(verdicts, SizeIs(1));
    EXPECT_EQ(StateOf(verdicts[0], account), 0);
    ann.Ask<GetBattleData>(fmt::format("uid: {}", account.number));
  }
  const server::PlayerRecord after = server.Record(account);
  EXPECT_EQ(after.single_stats().win(), 0);
  EXPECT_EQ(after.single_stats().star(), 0);
  EXPECT_EQ(after.boxes(0).item_id(), 0);
  EXPECT_EQ(after.units(0).exp(), before.units(0).exp());
  for (const server::Deed deed :
       {server::Deed::BattleWon, server::Deed::UnitBuilt, server::Deed::MonsterKilled}) {
    const int key = static_cast<int>(deed);
    EXPECT_EQ(server::CountIn(after.progress(), key), 0) << "no achievement is furthered";
    EXPECT_EQ(server::CountIn(after.today().progress(), key), 0) << "nor any task";
  }
}

// The person's game sends the computer's commands too, but never its surrender.
TEST(CheatAlone, LosesBySurrenderingForTheComputer) {
  for (const server::LoneOpponent opponent :
       {server::LoneOpponent::AI, server::LoneOpponent::Mirror}) {
    TestServer server([opponent](auto& settings) { settings.loneOpponent = opponent; });
    const Account account = server.CreatePlayer("ann");
    Bot ann(server, account);
    ann.StartMatch(RoomType::Single);
    server.Advance(5s);
    ann.AwaitMatch();
    ann.Ready();
    ann.Surrender(qz::RIGHT_SIDE_PLAYER_ID);
    server.Advance(250ms);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    ann.ReportResult(true);
    server.Step();
    const std::string log =
        testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
    EXPECT_THAT(log, HasSubstr("player 1 breaks a rule"));
    const auto verdicts = ann.Take<GameResult>();
    ASSERT_THAT(verdicts, SizeIs(1));
    EXPECT_EQ(StateOf(verdicts[0], account), 0);
    const server::PlayerRecord after = server.Record(account);
    EXPECT_EQ(after.single_stats().win(), 0);
    EXPECT_EQ(after.single_stats().star(), 0);
    EXPECT_EQ(after.boxes(0).item_id(), 0) << "no chest";
  }
}

// Alone against the computer or a mirror, whose commands the game sends as well. The game claims a
// win that the turns do not show either way; what matters here is what the referee says of the
// opponent's seat, and that a cheat is paid nothing for it.
class CheatOpponent : public testing::Test {
 protected:
  void Enter(server::LoneOpponent opponent) {
    ann.reset();
    server.emplace([opponent](auto& settings) { settings.loneOpponent = opponent; });
    account = server->CreatePlayer("ann");
    ann.emplace(*server, account);
    ann->StartMatch(RoomType::Single);
    server->Advance(5s);
    match = ann->AwaitMatch();
    ann->Ready();
  }

  // The first wave of the computer's action file, by the turn in which its game makes each.
  std::map<int, qz::BattleCommand::Data> FirstWave() const {
    battle::AIScript script;
    EXPECT_TRUE(battle::MakeReplayParams(*ServerContent().battle, match, {}, &script));
    std::map<int, qz::BattleCommand::Data> made;
    for (const battle::AIAction& action : script.at(0)) {
      EXPECT_EQ(action.type, qz::CommandType::AddUnit);
      const int price = tables.actors.GetSoldierInfo(action.id)->cost;
      made[1 + action.turnID] = command::AddUnit{price, action.id, action.pos};
    }
    return made;
  }

  // Sends each in the turn after the one that made it, as a game does.
  void PlayForTheComputer(const std::map<int, qz::BattleCommand::Data>& made) {
    for (int turn = 0; turn <= made.rbegin()->first; ++turn) {
      if (const auto* command = qz::FindIn(made, turn)) ann->Command(*command, 2);
      server->Advance(250ms);
    }
  }

  // A game's link closes as the turn `at` starts, and it comes back `away` later: it plays no turn
  // meanwhile, and once back it catches up, sending the computer's commands as it makes them. One
  // that it had sent as the link closed may be `lost` on the way. With `linkUp` the game only holds
  // the commands back. A link that `dies` does not close: the server sees it go only as the game
  // joins again on another, and a game that `pings` meanwhile has kept its heartbeats going.
  struct Outage {
    int at = 0;
    std::chrono::milliseconds away{};
    bool lost = false;
    bool linkUp = false;
    bool dies = false;
    bool pings = false;
  };
  void PlayForTheComputer(const std::map<int, qz::BattleCommand::Data>& made,
                          const Outage& outage) {
    const auto sendMadeIn = [&](int turn) {
      if (const auto* command = qz::FindIn(made, turn)) ann->Command(*command, 2);
    };
    int turn = 0;
    for (; turn < outage.at; ++turn) {
      sendMadeIn(turn);
      server->Advance(250ms);
    }
    if (outage.lost) ++turn;  // made and sent, but gone with the link
    if (!outage.linkUp && !outage.dies) ann->Disconnect();
    for (auto waited = 0ms; waited < outage.away; waited += 2s) {
      if (outage.pings) ann->Send<qz::RequestID::Heartbeat>();
      server->Advance(std::min<std::chrono::milliseconds>(2s, outage.away - waited));
    }
    if (!outage.linkUp) {
      outage.dies ? ann->Reconnect() : ann->Connect();
      ann->Join(account, false);
      ann->Ask<GameReconnect>();
    }
    // Played on until any command left out is overdue.
    const int back = outage.at + static_cast<int>(outage.away / 250ms);
    const int end = std::max({made.rbegin()->first, back, outage.at}) + FairPlay::kViewTurns + 1;
    for (; turn <= end; ++turn) {
      sendMadeIn(turn);
      if (turn >= back) server->Advance(250ms);
    }
  }

  // What the server logs as it rules.
  std::string End(bool won) {
    server->Advance(1s);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    if (!won) ann->Surrender();
    server->Advance(1s);
    ann->ReportResult(won);
    server->Step();
    return testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
  }

  void ExpectNothingPaid() {
    const auto verdicts = ann->Take<GameResult>();
    ASSERT_THAT(verdicts, SizeIs(1));
    EXPECT_EQ(StateOf(verdicts[0], account), 0);
    const server::PlayerRecord after = server->Record(account);
    EXPECT_EQ(after.single_stats().win(), 0);
    EXPECT_EQ(after.single_stats().star(), 0);
    EXPECT_EQ(after.boxes(0).item_id(), 0) << "no chest";
  }

  const qz::GameTables& tables = *ServerContent().tables;
  std::optional<TestServer> server;
  Account account;
  std::optional<Bot> ann;
  war::MatchSuccessResponse match;
};

TEST_F(CheatOpponent, LeavesTheComputerIdleAndLoses) {
  Enter(server::LoneOpponent::AI);
  server->Advance((FirstWave().rbegin()->first + FairPlay::kViewTurns + 2) * 250ms);
  EXPECT_THAT(End(true),
              HasSubstr("leaves out what the computer's action file has it send in turn"));
  ExpectNothingPaid();
}

TEST_F(CheatOpponent, AltersTheComputersCommandsAndLoses) {
  for (const auto& alter : std::vector<std::function<void(command::AddUnit&)>>{
           [](command::AddUnit& unit) { unit.coin /= 2; },
           [](command::AddUnit& unit) { unit.pos += 20; }}) {
    Enter(server::LoneOpponent::AI);
    auto made = FirstWave();
    alter(std::get<command::AddUnit>(made.begin()->second));
    PlayForTheComputer(made);
    EXPECT_THAT(End(true), HasSubstr("what its action file does not have it send"));
    ExpectNothingPaid();
  }
}

TEST_F(CheatOpponent, SkipsTheMirrorsCopiesAndLoses) {
  Enter(server::LoneOpponent::Mirror);
  ann->Command(command::AddUnit{tables.actors.GetSoldierInfo(kUnit)->cost, kUnit, 1});
  server->Advance(250ms);
  EXPECT_THAT(End(true), HasSubstr("leaves out the mirror's copy of its command of turn 1"));
  ExpectNothingPaid();
}

// Each gives up in the end: the computer never does, and a game wins only where a King falls.
TEST_F(CheatOpponent, AFairGameIsRuledAsItsBattleEnds) {
  Enter(server::LoneOpponent::AI);
  PlayForTheComputer(FirstWave());
  EXPECT_THAT(End(false), Not(HasSubstr("breaks a rule")));
  EXPECT_EQ(server->Record(account).single_stats().num(), 1);

  Enter(server::LoneOpponent::Mirror);
  const command::AddUnit unit{tables.actors.GetSoldierInfo(kUnit)->cost, kUnit, 1};
  ann->Command(unit);
  ann->Command(unit, 2);
  EXPECT_THAT(End(false), Not(HasSubstr("breaks a rule")));
}

// Its link down longer than a game's view may lag, or with one of the computer's commands on its
// way, a fair game sends them late or not at all; the same held back with the link up is called,
// and so is a game that keeps pinging on a link that it then drops without closing.
TEST_F(CheatOpponent, AGameWhoseLinkFellIsHeldToWhatItCouldSend) {
  const struct {
    const char* what;
    std::chrono::milliseconds away;
    bool lost;
    bool linkUp;
    bool dies;
    bool pings;
    bool fouls;
  } cases[] = {
      {"away for 20 s", 20s, false, false, false, false, false},
      {"a command on its way when the link closed", 2s, true, false, false, false, false},
      {"silent for 20 s on a link that died without closing", 20s, false, false, true, false,
       false},
      {"a command gone with a link that died without closing", 20s, true, false, true, false,
       false},
      {"the commands held back as long with the link up", 20s, false, true, false, true, true},
      {"the commands held back as long, pinging, on a link dropped without closing", 20s, false,
       false, true, true, true},
  };
  for (const auto& [what, away, lost, linkUp, dies, pings, fouls] : cases) {
    SCOPED_TRACE(what);
    Enter(server::LoneOpponent::AI);
    const auto made = FirstWave();
    ASSERT_GT(made.size(), 1u);
    PlayForTheComputer(made, {std::next(made.begin())->first, away, lost, linkUp, dies, pings});
    const std::string log = End(false);
    if (fouls) {
      EXPECT_THAT(log, HasSubstr("leaves out what the computer's action file has it send"));
      ExpectNothingPaid();
    } else {
      EXPECT_THAT(log, Not(HasSubstr("breaks a rule")));
      EXPECT_EQ(server->Record(account).single_stats().num(), 1);
    }
  }
}

// The others are paid as winners: the cheat's partner too, whose King stood with the cheat's.
TEST(CheatInATeam, LosesAloneWhileItsPartnerIsPaidAsAWinner) {
  TestServer server;
  std::vector<Account> accounts;
  std::deque<Bot> bots;
  for (const char* name : {"ann", "bob", "cat", "dan"}) {
    bots.emplace_back(server, accounts.emplace_back(server.CreatePlayer(name)));
  }
  for (Bot& bot : bots) bot.StartMatch(RoomType::Double);
  for (Bot& bot : bots) bot.AwaitMatch();
  for (Bot& bot : bots) bot.Ready();
  const auto seat = [&](int stand) -> Bot& {
    return *std::ranges::find_if(bots, [stand](Bot& bot) { return bot.Seat() == stand; });
  };
  seat(1).Command(command::AddUnit{0, kUnit, 1});
  server.Advance(250ms);
  seat(2).Surrender();
  server.Advance(1s);
  seat(1).ReportResult(true);
  server.Step();
  for (std::size_t player = 0; player < bots.size(); ++player) {
    const bool isCheat = bots[player].Seat() == 1;
    EXPECT_EQ(server.Record(accounts[player]).double_stats().win(), isCheat ? 0 : 1)
        << "seat " << bots[player].Seat();
  }
}

// The built server rules on its referees' threads, and its own game thread tells the verdict.
TEST(CheatOnAHostedServer, LosesOnceTheRefereeHasPlayedTheBattle) {
  TestServer setup;
  const Account annAccount = setup.CreatePlayer("ann");
  const Account bobAccount = setup.CreatePlayer("bob");
  setup.Stop();
  ServerProcess server(setup.DataFolder());
  Bot ann(server.GamePort(), server.SignKey());
  Bot bob(server.GamePort(), server.SignKey());
  ann.Join(annAccount);
  bob.Join(bobAccount);
  for (Bot* bot : {&ann, &bob}) bot->StartMatch(RoomType::Single);
  for (Bot* bot : {&ann, &bob}) bot->AwaitMatch();
  for (Bot* bot : {&ann, &bob}) bot->Ready();
  ann.Await<GameLogic>();  // the battle is on
  ann.Command(command::AddUnit{0, kUnit, 1});
  bob.Surrender();
  std::this_thread::sleep_for(1s);
  ann.ReportResult(true);
  const war::BattleResultResponse verdict = bob.Await<GameResult>();
  EXPECT_EQ(StateOf(verdict, annAccount), 0);
  EXPECT_EQ(StateOf(verdict, bobAccount), 1);
}

}  // namespace
}  // namespace test
