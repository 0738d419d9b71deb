/*
 * Plays the ways into and out of a match with a game client and a server in one test world, and
 * checks both ends: what the screens show, and what the server's matchmaker, rooms and battle logs
 * hold. The other player is often a bot that asks for a match, awaits it and reports ready, after
 * which the client enters the battle. The three fixtures differ in whom a lone player meets:
 * nobody, the opponent of the default settings, or the one given as the test's parameter. The
 * order of taps, server holds and time advances decides each race, so these lines cannot be
 * swapped freely.
 */
#include <gmock/gmock.h>

#include "battle/GameDataManager.h"
#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "protocol/pb/FriendProto.pb.h"
#include "rules/Players.h"
#include "server/Game.h"
#include "server/battle/Room.h"
#include "server/storage/BattleLogStore.h"
#include "support/client/Battles.h"
#include "support/client/Lobby.h"
#include "support/client/ResultCatcher.h"
#include "support/server/Bot.h"

namespace client {
namespace {

using qz::RequestID;
using qz::UIModule;

// Switches the lone opponent off, so a queued player stays queued until a test's bot asks for a
// match. The world is declared before the game that is built on it, and so also outlives it.
class Matchmaking : public testing::Test {
 protected:
  // Asks the server's matchmaker rather than the screen, so a screen that closes without leaving
  // the queue is noticed. The answer leaves the lambda through a captured local.
  bool IsQueued() {
    bool queued = false;
    world.server.WithGame(
        [&](server::Game& game) { queued = game.matchmaker.IsQueued(ann.account.number); });
    return queued;
  }

  // Returns once the server has the player queued, not merely once the screen is open. A failed
  // ASSERT ends this helper alone; the calling test goes on unless it checks for that.
  void Queue() {
    ann.GetApp();
    g_MC->OpenModule(screen::BattleReady{});
    ASSERT_TRUE(test::Eventually(ann, [this] { return IsQueued(); }));
  }

  // The battle goes on on the server after Ann's game has gone.
  void LeaveABattleAgainst(test::Bot& opponent, int& roomId) {
    ann.Join();
    Queue();
    opponent.StartMatch(qz::RoomType::Single);
    // The room id goes out through a parameter because a function that uses ASSERT macros has to
    // return void.
    roomId = opponent.AwaitMatch().room_id();
    opponent.Ready();
    ASSERT_TRUE(test::EntersBattle(ann));
    ann.Advance(3);
    g_Net->Close();
  }

  void Challenge(test::Bot& challenger) {
    // The two accounts have to be friends already; the tests that call this make them so first.
    ASSERT_EQ(challenger.Order<RequestID::FriendFight>("fid: '" + ann.account.uid + "'"),
              qz::ErrorCode::SUCCESS);
    ASSERT_TRUE(test::Opens(ann, UIModule::BattleFriendReady));
  }

  test::World world{
      [](server::Settings& settings) { settings.loneOpponent = server::LoneOpponent::None; }};
  test::OnlineGame ann{world, "Ann"};
  const test::Account bob = world.server.CreatePlayer("Bob");
};

TEST_F(Matchmaking, AnEarlyCancelNeverReachesTheServer) {
  ann.Join();
  g_MC->OpenModule(screen::BattleReady{});
  ann.Look("match-1v1", 1.92);
  // The clock shows whole seconds that have passed: at 1.92 it still reads 00:01, with no rounding
  // up.
  EXPECT_EQ(ann.GetText("Text_clock"), "00:01");
  // The clock stands over the box at half its width, a little above half its height, enlarged.
  Node& box = ann.Find("Image_bg");
  Node& clock = ann.Find("Text_clock");
  // Going through world coordinates makes the check independent of the clock's parent. In a box
  // 400 wide and 200 high the clock would have to stand at (200, 110), give or take 1.
  const Vec2 place = box.ToLocal(clock.GetWorldPosition());
  EXPECT_NEAR(place.x, 0.5 * box.GetWidth(), 1);
  EXPECT_NEAR(place.y, 0.55 * box.GetSize().height, 1);
  EXPECT_DOUBLE_EQ(clock.GetScale(), 1.5);
  test::TapAndSettle(ann, "Button_connect");
  EXPECT_TRUE(g_MC->IsAllModuleClose());
  EXPECT_FALSE(IsQueued());
}

TEST_F(Matchmaking, EveryWayOutLeavesTheQueue) {
  ann.Join();
  // Cancel button, closing from code, a trip to the background, and a lost link. The lost link
  // stands last, so no later round has to queue after it.
  const std::function<void()> ways[] = {
      [&] { ann.Tap("Button_connect"); },
      [] { g_MC->CloseTopModule(); },
      [&] {
        ann.GetDirector().SetInBackground(true);
        ann.GetDirector().SetInBackground(false);
      },
      [&] { world.server.DropLink(ann.account); },
  };
  for (const auto& leave : ways) {
    Queue();
    leave();
    // The queue is read once, right after the screen has closed, so the server must have let the
    // player go by then.
    EXPECT_TRUE(test::Closes(ann, UIModule::BattleReady));
    EXPECT_FALSE(IsQueued());
  }
  EXPECT_TRUE(ann.Shows(qz::w("a00253")));
}

TEST_F(Matchmaking, ACancelThatComesTooLateStillLeadsIntoTheBattle) {
  ann.Join();
  Queue();
  test::Bot opponent(world.server, bob);
  // The opponent's request goes out before the cancel, which is what makes the cancel late. With
  // these two swapped, the player would have left an empty queue and no match would follow.
  opponent.StartMatch(qz::RoomType::Single);
  g_MC->CloseTopModule();
  opponent.AwaitMatch();
  opponent.Ready();
  EXPECT_TRUE(test::EntersBattle(ann));
}

// Alone in the queue, the player meets the computer after the server's lone wait.
class MatchmakingAlone : public testing::Test {
 protected:
  // Runs the given question on the server's own state and carries the answer out, so the two
  // checks below differ just in what they ask.
  bool Has(const std::function<bool(server::Game&)>& test) {
    bool holds = false;
    world.server.WithGame([&](server::Game& game) { holds = test(game); });
    return holds;
  }
  bool IsQueued() {
    return Has([this](server::Game& game) { return game.matchmaker.IsQueued(ann.account.number); });
  }
  bool IsInRoom() {
    return Has([this](server::Game& game) { return game.rooms.IsPlaying(ann.account.number); });
  }

  // Joins as well, unlike the helper of the same name in the other fixture, so a test here calls
  // it without joining first.
  void Queue() {
    ann.Join();
    g_MC->OpenModule(screen::BattleReady{});
    ASSERT_TRUE(test::Eventually(ann, [this] { return IsQueued(); }));
  }

  test::World world;
  test::OnlineGame ann{world, "Ann"};
};

// The tap comes just before the server pairs the player: the server lets go, and so does the
// screen.
TEST_F(MatchmakingAlone, ACancelJustBeforeTheComputerIsFoundLeavesForGood) {
  Queue();
  // 4.5 has to stay just short of the server's lone wait. If that wait is changed, this number has
  // to move with it.
  ann.Advance(4.5);
  // Held, the server cannot answer the tap for 0.2 seconds, so the cancel is still open close to
  // the moment of pairing. The 3 seconds after the release give a wrongly made battle time to
  // appear.
  world.HoldServer(true);
  ann.Tap("Button_connect");
  ann.Advance(0.2);
  world.HoldServer(false);
  ann.Advance(3);
  EXPECT_FALSE(IsInRoom());
  EXPECT_TRUE(g_MC->IsAllModuleClose());
  EXPECT_FALSE(test::EntersBattle(ann));
}

// The tap comes just after: the player is told, and taken into the battle that is waiting.
TEST_F(MatchmakingAlone, ACancelJustAfterTheComputerIsFoundSaysSoAndLeadsIn) {
  Queue();
  while (!IsInRoom()) ann.Step();
  // Single steps end at the first one after which the server has the player in a room, so the tap
  // falls between the pairing and the opening of the battle. A longer advance could miss that gap.
  ann.Tap("Button_connect");
  EXPECT_TRUE(test::ComesToShow(ann, qz::w("pvp_cancel_too_late")));
  EXPECT_TRUE(test::EntersBattle(ann));
}

// A lone player's game is closed in the battle against the computer, and opened again.
class ComputerRejoin : public testing::TestWithParam<server::LoneOpponent> {
 protected:
  // The computer's seat as a game shows it.
  struct Opponent {
    std::string name;
    int portrait = 0;
    std::vector<int> heroes;
    // Compares name, portrait and hero ids, the ids in order as well, so one EXPECT_EQ covers the
    // whole seat.
    bool operator==(const Opponent&) const = default;
  };
  // Reads the seat from the client's battle data, not from the server, so that what two games show
  // of the same battle can be compared.
  static Opponent OpponentIn(const battle::GameDataManager& battle) {
    const int seat = qz::RIGHT_SIDE_PLAYER_ID;
    Opponent opponent{battle.players[seat].name, battle.players[seat].head, {}};
    for (const auto& [id, hero] : battle.players.GetHeroData(seat)) opponent.heroes.push_back(id);
    return opponent;
  }
  // Of the two seats: power, the coins in the units that stand, and kills.
  static std::pair<int, int> Highest(const battle::GameDataManager& battle) {
    // Each figure is the higher of the two seats on its own, so they may come from different
    // seats: powers 5 and 9 with kills 3 and 1 give {9, 3}.
    const auto& [own, other] = std::pair(battle.economy[1], battle.economy[2]);
    return {static_cast<int>(std::max(own.iTotalPower, other.iTotalPower)),
            std::max(own.iKillNum, other.iKillNum)};
  }

  void StartAgainstTheComputer() {
    ann.Join();
    g_MC->OpenModule(screen::BattleReady{});
    ASSERT_TRUE(test::EntersBattle(ann));
    battle::GameDataManager& battle = test::BattleOf(ann);
    // One command for the player's own side, then the preparation time and 12 seconds more, so
    // that both sides have units and may have fought before a test looks at the figures.
    battle.SendUnitCommand(test::BuildAtPrice(battle.seat.GetCampRole().front(), 2));
    ann.Advance(qz::Rules().INIT_PREPARE_TIME + 12);
  }

  std::vector<server::BattleLog> History() {
    std::vector<server::BattleLog> logs;
    world.server.WithGame(
        [&](server::Game& game) { logs = game.battleLogs.History(ann.account.number, 2, 10); });
    return logs;
  }

  // The parameter is set before the fixture is constructed, so it can be read here, while the
  // world is being built.
  test::World world{[this](server::Settings& settings) { settings.loneOpponent = GetParam(); }};
  test::OnlineGame ann{world, "Ann"};
};

// The battle goes on against the same opponent, and its result and its record count all that both
// sides did, before the game was closed and after.
TEST_P(ComputerRejoin, KeepsTheOpponentAndTheFiguresOfTheBattle) {
  // Without this wrapper a failed ASSERT in the helper would not stop the test, which would then
  // read a battle that never opened.
  ASSERT_NO_FATAL_FAILURE(StartAgainstTheComputer());
  const Opponent opponent = OpponentIn(test::BattleOf(ann));
  const auto [powerBeforeLeaving, killsBeforeLeaving] = Highest(test::BattleOf(ann));
  ASSERT_GT(test::BattleOf(ann).economy[2].iTotalPower, 0) << "the opponent has built nothing";
  g_Net->Close();

  test::OnlineGame again(world, ann.account);
  // No screen is opened after this: logging in has to be enough to lead the player back into the
  // running battle.
  again.LogIn();
  ASSERT_TRUE(test::EntersBattle(again));
  EXPECT_EQ(OpponentIn(test::BattleOf(again)), opponent);
  again.Advance(20);

  test::ResultCatcher results(again);
  // The bests cover the whole battle, so they may exceed what was seen at these two moments but
  // not fall below it. With 300 before leaving and 250 now, the result must report at least 300.
  const int power = std::max(powerBeforeLeaving, Highest(test::BattleOf(again)).first);
  test::Concede(again);
  ASSERT_TRUE(test::Eventually(again, [&] { return results.count > 0; }));
  const battle::RoomBests& bests = results.result->bests;
  EXPECT_GE(bests.max_attack.value, power);
  EXPECT_GE(bests.kill_role.value, killsBeforeLeaving);

  const std::vector<server::BattleLog> logs = History();
  // Leaving and coming back must still give one record, not one for each game that took part.
  ASSERT_EQ(logs.size(), 1u);
  for (const war::DoubleBattleLogProto& seat : logs.front().battle.doublebattlelog()) {
    EXPECT_NE(seat.roles(), "{}") << "the army of uid " << seat.uid();
    // Uid 0 marks the computer's seat, which has to be recorded under the name and portrait the
    // player saw.
    if (seat.uid() == 0) {
      EXPECT_EQ(seat.name(), opponent.name);
      EXPECT_EQ(seat.image(), opponent.portrait);
    }
  }
}

// The link falls as the computer builds its first wave, and the server plays on for longer than a
// game's view may lag; back in the battle scene, the game catches up and sends the opponent's
// commands of those turns late, and the referee holds none of it against the game.
TEST_P(ComputerRejoin, AGameAwayForLongIsRuledWithoutAFoul) {
  ann.Join();
  g_MC->OpenModule(screen::BattleReady{});
  ASSERT_TRUE(test::EntersBattle(ann));
  world.server.DropLink(ann.account);
  // Moves the server alone; the client's 10 seconds after it are for linking up again and catching
  // up.
  world.server.Advance(std::chrono::seconds(20));
  ann.Advance(10);
  ASSERT_FALSE(test::BattleOf(ann).seat.bIsChasingFrame) << "the game has caught up";

  test::ResultCatcher results(ann);
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  test::Concede(ann);
  const bool ruled = test::Eventually(ann, [&] { return results.count > 0; });
  // The captures are ended before the next ASSERT, since a return with one still open would break
  // the next test that captures. The check below depends on the wording of the log, so a change
  // there has to be made here too.
  const std::string log =
      testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
  ASSERT_TRUE(ruled);
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("breaks a rule")));
}

INSTANTIATE_TEST_SUITE_P(Opponents, ComputerRejoin,
                         testing::Values(server::LoneOpponent::AI, server::LoneOpponent::Mirror),
                         [](const auto& info) {
                           return info.param == server::LoneOpponent::AI ? "AI" : "Mirror";
                         });

TEST_F(Matchmaking, ARestartedGameIsBackInItsBattle) {
  test::Bot opponent(world.server, bob);
  int roomId = 0;
  ASSERT_NO_FATAL_FAILURE(LeaveABattleAgainst(opponent, roomId));

  test::OnlineGame again(world, ann.account);
  again.Join();
  g_MC->OpenModule(screen::BattleReady{.isReconnect = true});
  ASSERT_TRUE(test::EntersBattle(again));
  // The same room id shows that the player is back in the old battle and not in a new one.
  EXPECT_EQ(test::BattleOf(again).room.roomId, roomId);
  EXPECT_EQ(g_User->GetStatus(), qz::BattleState::Idle);
}

TEST_F(Matchmaking, AWaitForARunningMatchThatOpensOfflineTakesThePlayerBackOnceJoinedAgain) {
  test::Bot opponent(world.server, bob);
  int roomId = 0;
  ASSERT_NO_FATAL_FAILURE(LeaveABattleAgainst(opponent, roomId));

  test::OnlineGame again(world, ann.account);
  again.Join();
  g_MC->RunScene(screen::MainMenu{});
  again.Step();
  world.server.DropLink(ann.account);
  // Waits until the client itself has noticed the loss; a screen opened sooner would still find a
  // link that seems to stand.
  ASSERT_TRUE(test::Eventually(again, [] { return !g_Net->IsConnected(); }));
  g_MC->OpenModule(screen::BattleReady{.isReconnect = true});
  EXPECT_TRUE(test::Closes(again, UIModule::BattleReady)) << "it waited for an answer offline";
  EXPECT_TRUE(test::EntersBattle(again));
}

TEST_F(Matchmaking, RefusingADuelLeavesTheScreenBelowListening) {
  world.server.MakeFriends(ann.account, bob);
  test::Bot opponent(world.server, bob);
  ann.EnterMainMenu();
  ann.Tap("Button_battle");
  Challenge(opponent);
  ann.Look("match-duel-asked", 0.5);
  EXPECT_TRUE(ann.Shows("好友Bob邀请"));
  g_MC->CloseTopModule();
  ASSERT_TRUE(test::Eventually(ann, [this] { return IsQueued(); }));
  // 0 is the refusal, against the 1 with which a bot accepts a duel further down. Closing the
  // invitation is thus an answer that reaches the challenger.
  EXPECT_EQ(opponent.Await<RequestID::FriendFightReplyPush>().result(), 0);

  opponent.StartMatch(qz::RoomType::Single);
  opponent.AwaitMatch();
  opponent.Ready();
  EXPECT_TRUE(test::EntersBattle(ann));
}

TEST_F(Matchmaking, ADuelAcceptedOverTheWaitingScreenLoadsOnce) {
  world.server.MakeFriends(ann.account, bob);
  test::Bot opponent(world.server, bob);
  ann.EnterMainMenu();
  int offers = 0;
  // Counts the RefreshUnit messages that reach the client; more than one would betray a battle
  // loaded twice. The counter is declared before the token, so it outlives the callback that
  // writes to it.
  const Token counter = g_Net->Register<RequestID::RefreshUnit>([&offers] { ++offers; });
  ann.Tap("Button_battle");
  Challenge(opponent);
  ann.Tap("Button_confirm");
  ann.Step(2);
  opponent.AwaitMatch();
  opponent.Ready();
  ASSERT_TRUE(test::EntersBattle(ann));
  EXPECT_EQ(test::BattleOf(ann).room.roomType, qz::RoomType::Friend);
  EXPECT_EQ(offers, 1);
}

TEST_F(Matchmaking, ADuelWithdrawnJustTooLateStartsAnywayAndCanStillBeEntered) {
  world.server.MakeFriends(ann.account, bob);
  test::Bot opponent(world.server, bob);
  ann.Join();
  g_MC->OpenModule(screen::BattleFriendReady{.bSend = true, .fid = bob.uid});
  ann.Advance(0.5);
  opponent.Order<RequestID::FriendFightReply>("result: 1");
  const int roomId = opponent.AwaitMatch().room_id();
  opponent.Ready();
  // The bot has accepted and the match is made, so this withdrawal comes too late. The long wait
  // that follows must open nothing by itself; the ordinary match screen then leads into the same
  // room.
  g_MC->CloseTopModule();
  world.HoldServer(true);
  ann.Advance(0.5);
  world.HoldServer(false);
  ann.Advance(35);
  ASSERT_TRUE(g_MC->IsAllModuleClose());

  g_MC->OpenModule(screen::BattleReady{});
  ASSERT_TRUE(test::EntersBattle(ann));
  EXPECT_EQ(test::BattleOf(ann).room.roomId, roomId);
  // A turn number above 0 proves that the battle is running and not just displayed.
  EXPECT_TRUE(
      test::Eventually(ann, [this] { return test::BattleOf(ann).turns.GetLockStepTurnID() > 0; }));
}

TEST_F(Matchmaking, ADuelIsOffWhenEitherSideVanishes) {
  world.server.MakeFriends(ann.account, bob);
  test::Bot opponent(world.server, bob);
  ann.EnterMainMenu();
  Challenge(opponent);
  opponent.Disconnect();
  EXPECT_TRUE(test::Closes(ann, UIModule::BattleFriendReady));
  EXPECT_TRUE(ann.Shows(qz::w("a00137")));

  test::Bot challenged(world.server, bob);
  ann.Advance(3);
  g_MC->OpenModule(screen::BattleFriendReady{.bSend = true, .fid = bob.uid});
  ann.Advance(0.5);
  // The invitation must have arrived before the bot goes, or its leaving would not end a duel it
  // knows of.
  challenged.Await<RequestID::FriendFightPush>();
  challenged.Disconnect();
  EXPECT_TRUE(test::Closes(ann, UIModule::BattleFriendReady));
  EXPECT_TRUE(ann.Shows(qz::w("a00136")));
}

TEST_F(Matchmaking, ADuelLeftAndEnteredAgainEndsWithItsOwnStatistics) {
  world.server.MakeFriends(ann.account, bob);
  test::Bot opponent(world.server, bob);
  ann.EnterMainMenu();
  Challenge(opponent);
  ann.Tap("Button_confirm");
  ann.Step(2);
  opponent.AwaitMatch();
  opponent.Ready();
  ASSERT_TRUE(test::EntersBattle(ann));
  ann.Advance(3);
  g_Net->Close();

  // Built while the player is away, so the game that comes back has to learn of it on rejoining.
  // Its price must turn up as the best power in the result.
  const qz::command::AddUnit unit = test::BuildAtPrice(1000, 1);
  opponent.Command(unit);
  test::OnlineGame again(world, ann.account);
  again.Join();
  // Holding the server keeps the waiting screen open long enough to see that it neither names the
  // single mode nor claims to search.
  world.HoldServer(true);
  g_MC->OpenModule(screen::BattleReady{.isReconnect = true});
  again.Look("match-rejoin", 0.5);
  EXPECT_FALSE(again.Shows(std::string(qz::GetRoomTypeStr(qz::RoomType::Single))));
  EXPECT_FALSE(again.Shows(qz::w("pvp_searching")));
  world.HoldServer(false);
  ASSERT_TRUE(test::EntersBattle(again));
  EXPECT_EQ(test::BattleOf(again).room.roomType, qz::RoomType::Friend);

  test::ResultCatcher results(again);
  opponent.Surrender();
  world.server.Advance(std::chrono::milliseconds(250));
  opponent.ReportResult(false);
  ASSERT_TRUE(test::Eventually(again, [&] { return results.count > 0; }));
  // The extra seconds give a second result time to arrive, so the count of 1 means something.
  again.Advance(3);
  EXPECT_EQ(results.count, 1);
  const battle::BestValue& power = results.result->bests.max_attack;
  EXPECT_EQ(power.value, unit.coin);
  // Seats count from 1 and the list from 0: seat 2 is entry 1.
  EXPECT_EQ(power.uid, opponent.Match().arenaprotos(opponent.Seat() - 1).uid());
}

}  // namespace
}  // namespace client
