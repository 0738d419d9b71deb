/*
 * Plays online battles between clients that share one World and its server, and checks that their
 * lock-step battles stay equal through stalls, lost links and a return to a running match. The
 * fixture creates the players, starts the room and sorts them by id, so that Seat(n) is player n.
 * Advancing one client carries the others along, which is why the tests often advance seat 1
 * alone. State hashes logged by the players are compared with those of seat 1, and many tests end
 * with seat 1 surrendering to see that the result arrives once.
 */
#include <gmock/gmock.h>

#include "battle/actor/ActorManager.h"
#include "battle/driver/NetworkDriver.h"
#include "client/app/EventDispatcher.h"
#include "client/app/Services.h"
#include "client/battle/BattleEvents.h"
#include "client/battle/scene/BattleScene.h"
#include "client/battle/scene/WaitingSyncLayer.h"
#include "client/net/NetManager.h"
#include "client/ui/toolkit/Scaling.h"
#include "protocol/pb/BattleProto.pb.h"
#include "support/client/HashLog.h"
#include "support/client/ResultCatcher.h"

namespace client {
namespace {

using qz::RoomType;
using test::BattleOf;

// A client that has joined, with what the tests watch of it.
struct Player : test::OnlineGame {
  // Joining happens in the body, after log and catcher have been built, so both already watch when
  // the client goes online.
  Player(test::World& world, const test::Account& account) : OnlineGame(world, account) { Join(); }

  int GetId() { return *BattleOf(*this).room.playerId; }
  int GetTurn() { return BattleOf(*this).turns.GetLockStepTurnID(); }
  // Turns that the server has announced and this client has not yet played.
  int GetTurnsBehind() { return BattleOf(*this).turns.GetServerLockStepTurnID() - GetTurn(); }
  // The cast throws when the running scene is not a BattleScene, so call this only while the
  // battle itself is on screen, not during loading.
  battle::NetworkDriver& GetDriver() { return dynamic_cast<BattleScene&>(GetScene()).GetDriver(); }
  void Send(qz::BattleCommand::Data command) { BattleOf(*this).SendCommand(std::move(command)); }
  void Build(int tile) {
    Send(test::BuildAtPrice(BattleOf(*this).seat.GetCampRole().front(), tile));
  }

  test::HashLog log{*this};
  test::ResultCatcher catcher{*this};
};

// The wave banners and countdown digits on the screen.
int CountWaveNotices(test::Game& game) {
  return static_cast<int>(std::ranges::count_if(game.GetShownNodes(), [](engine::Node* node) {
    const std::string& name = node->GetName();
    return name == "Node_prepare" || name == "Node_reward" || name == "Node_start" ||
           name == "Text_countdown";
  }));
}

class NetworkScene : public testing::Test {
 protected:
  void Start(int count, RoomType type = RoomType::Single) {
    std::vector<test::OnlineGame*> games;
    for (int number = 1; number <= count; ++number) {
      const test::Account account = world_.server.CreatePlayer(fmt::format("Player{}", number));
      // The run has to be set before the Player is built on the next line, because building one
      // already joins the server.
      if (type == RoomType::Arena) world_.server.SetArenaRun(account, 1, 0);
      games.push_back(players_.emplace_back(std::make_unique<Player>(world_, account)).get());
    }
    test::StartNetworkBattle(games, type);
    // Ids come from the match, not from the order of creation. After the sort the player with id n
    // stands at index n - 1, which Seat counts on. GetId reads the battle, so this can only follow
    // its start.
    std::ranges::sort(players_, {}, [](const auto& player) { return player->GetId(); });
  }

  // The number is the player id only after Start has sorted the list; tests that fill players_
  // themselves get their players in the order they were added. A seat that does not exist throws.
  Player& Seat(int playerId) { return *players_.at(playerId - 1); }

  void PlayIntoTheFirstWave() {
    for (const auto& player : players_) {
      for (const int tile : {2, 3, 4}) player->Build(tile);
    }
    Seat(1).Advance(qz::Rules().INIT_PREPARE_TIME + 12);
  }

  // The least number of frames keeps two logs from passing merely because they are short. The
  // second check bounds the lag: with a buffer of 1 a client may be at most 2 turns behind the
  // server.
  void ExpectInStep(int leastFrames) {
    for (const auto& player : players_) {
      EXPECT_GE(player->log.Compare(Seat(1).log.hashes), leastFrames);
      EXPECT_LE(player->GetTurnsBehind(), player->GetDriver().GetBuffer() + 1);
    }
  }

  // Odd ids fight on one side and even ids on the other, so when player 1 yields, 1 and 3 lose
  // while 2 and 4 win. With a computer opponent only seat 1 is in the list. The count of one also
  // catches a result reported twice.
  void ExpectLeftToLoseBySurrender() {
    Seat(1).Send(qz::command::Yield{});
    Seat(1).Advance(10);
    for (const auto& player : players_) {
      ASSERT_EQ(player->catcher.count, 1);
      EXPECT_EQ(player->catcher.result->bWin, player->GetId() % 2 == 0);
      EXPECT_TRUE(g_MC->GetEnableUI());
    }
  }

  // The server is silent for that long, and then sends all the turns that it owes.
  void Stall(Player& player, double seconds, const std::function<void()>& atTheEnd) {
    player.GetApp();
    world_.HoldServer(true);
    player.Advance(seconds);
    // Runs while the server is still held, so it sees the client in the middle of the stall.
    atTheEnd();
    world_.HoldServer(false);
    // The server stood still while the client's time went on. Moving it on by the same number of
    // seconds makes it produce the overdue turns at once, and the two seconds after that let the
    // client play them.
    world_.server.Advance(std::chrono::duration<double>(seconds));
    player.Advance(2);
  }

  test::World world_;
  // Held by pointer so that sorting moves only the pointers: log and catcher are tied to the
  // Player they were built with. Declared after world_, so the clients are destroyed before the
  // world they live in.
  std::vector<std::unique_ptr<Player>> players_;
};

TEST_F(NetworkScene, TwoPlayersStayInStepToTheResult) {
  Start(2);
  Seat(2).Look("battle-right-seat", 3);
  PlayIntoTheFirstWave();
  ExpectInStep(1000);
  // Read from seat 2's copy of the battle: player 1's three builds are of one unit, so they make a
  // single entry.
  EXPECT_EQ(BattleOf(Seat(2)).economy[1].vUnitNum.size(), 1);
  EXPECT_EQ(Seat(1).GetDriver().GetBuffer(), 1);
  ExpectLeftToLoseBySurrender();
}

TEST_F(NetworkScene, AComputerOpponentBuildsAndItsRoomEnds) {
  Start(1);
  EXPECT_EQ(BattleOf(Seat(1)).room.roomType, RoomType::AI);
  PlayIntoTheFirstWave();
  EXPECT_GT(BattleOf(Seat(1)).economy[2].iTotalPower, 0);
  ExpectLeftToLoseBySurrender();
}

TEST_F(NetworkScene, AnArenaHidesTheOtherWorldInFog) {
  Start(2, RoomType::Arena);
  for (const int playerId : {1, 2}) {
    Player& player = Seat(playerId);
    const battle::GameMap& map = BattleOf(player).gameMap;
    MapView& view = test::SceneOf(player).GetMap();
    const Rect fog = player.Find("Fog").GetBoundingBox();
    EXPECT_FALSE(fog.Contains(ToVec2(*map.GetTroopTilePos(playerId, 1))));
    // 3 - playerId is the opponent: 2 for player 1 and 1 for player 2.
    for (const auto& [index, tile] : map.GetTroopTiles(3 - playerId)) {
      EXPECT_TRUE(fog.Contains(ToVec2(tile.centre)));
    }
    view.SetZoom(0.3);
    player.Advance(3);
    player.Screenshot(fmt::format("battle-fog-{}", playerId));
  }
  ExpectLeftToLoseBySurrender();
}

TEST_F(NetworkScene, FourPlayersStayInStepThroughLostLinks) {
  Start(4, RoomType::Double);
  PlayIntoTheFirstWave();
  // One player of each side loses the link, and fifteen seconds are left for both to return and
  // catch up.
  world_.server.DropLink(Seat(2).account);
  world_.server.DropLink(Seat(3).account);
  Seat(1).Advance(15);
  test::SceneOf(Seat(1)).GetMap().LookAt({500, 1100});
  Seat(1).Screenshot("battle-2v2");
  ExpectInStep(1100);
  ExpectLeftToLoseBySurrender();
}

TEST_F(NetworkScene, OnlyThePartnerHearsOfAWishToSurrender) {
  Start(4, RoomType::Double);
  std::vector<int> asked;
  for (const auto& player : players_) {
    // Replaces the question's dialog on every client. The handler notes whose battle asked, and
    // returning nullptr opens nothing, so the battle runs on without an answer from the screen.
    player->GetApp().router->GetScreens().Add<screen::AskYield>([&](const auto&) -> Owned<> {
      asked.push_back(*qz::gdMng->room.playerId);
      return nullptr;
    });
  }
  Seat(1).Send(qz::command::AskYield{true});
  Seat(1).Advance(1.2);
  // Player 3 shares the odd side with player 1. The opponents 2 and 4 must not be asked, and
  // neither must player 1.
  EXPECT_THAT(asked, testing::ElementsAre(3));
  Seat(3).Send(qz::command::AskYield{false});
  Seat(1).Advance(1.2);
  for (const auto& player : players_) {
    EXPECT_EQ(player->Shows(qz::w("a00264")), player->GetId() == 1);
  }
}

TEST_F(NetworkScene, AStallSwitchesInputOffWarnsWhenItLastsAndWidensTheBuffer) {
  Start(2);
  Player& ann = Seat(1);
  // One second without turns is enough to switch input off but too short for the warning; the two
  // seconds further down bring it up.
  Stall(ann, 1, [&] {
    EXPECT_FALSE(g_MC->GetEnableUI());
    EXPECT_FALSE(ann.Shows(qz::w("a00252")));
  });
  EXPECT_TRUE(g_MC->GetEnableUI());
  EXPECT_FALSE(ann.Shows(qz::w("a00252")));

  Stall(ann, 2, [&] { EXPECT_TRUE(ann.Shows(qz::w("a00252"))); });
  EXPECT_TRUE(g_MC->GetEnableUI());
  // On a steady link the buffer stays at 1, as the two-player test shows; the stalls have raised
  // it by one turn.
  EXPECT_EQ(ann.GetDriver().GetBuffer(), 2);
  ExpectInStep(50);
}

TEST_F(NetworkScene, ALostLinkPausesTheBattleWhichThenFetchesWhatItMissed) {
  Start(2);
  PlayIntoTheFirstWave();
  Player& ben = Seat(2);
  world_.server.DropLink(ben.account);
  ASSERT_TRUE(ben.AdvanceUntil([&] { return ben.GetDriver().IsLinkLost(); }));
  EXPECT_FALSE(BattleSession::GetInstance().CanSendCommands());
  const int turn = ben.GetTurn();
  // Sent while Ben is cut off, so his battle must stand still now and learn of the refresh later.
  // Once he is back, his copy counts one refresh more for player 1 than for himself.
  Seat(1).Send(qz::command::RefreshUnit{BattleOf(Seat(1)).economy.GetRefreshCost(1)});
  ben.Advance(2);
  EXPECT_EQ(ben.GetTurn(), turn);

  ben.Advance(10);
  EXPECT_EQ(BattleOf(ben).economy[1].iRefreshUnitTime,
            BattleOf(ben).economy[2].iRefreshUnitTime + 1);
  ExpectInStep(1100);
  ExpectLeftToLoseBySurrender();
}

TEST_F(NetworkScene, AVerdictThatWasLostWithTheLinkIsReportedAgain) {
  Start(1);
  Player& ann = Seat(1);
  ann.Send(qz::command::Yield{});
  // Stops as soon as the client's own battle has a loser, so the link is cut before the result has
  // been reported.
  ASSERT_TRUE(ann.AdvanceUntil([] { return qz::gdMng->outcome.GetLoser().has_value(); }));
  world_.server.DropLink(ann.account);
  ann.Advance(15);
  EXPECT_EQ(ann.catcher.count, 1);
}

TEST_F(NetworkScene, ALinkLostWhileLoadingMissesNoTurn) {
  for (const char* name : {"Ann", "Ben"}) {
    players_.push_back(std::make_unique<Player>(world_, world_.server.CreatePlayer(name)));
  }
  // The match is made by hand instead of through Start, so that the link can be dropped one second
  // into loading.
  const auto records = test::FindMatch({&Seat(1), &Seat(2)});
  for (const int seat : {1, 2})
    Seat(seat).GetApp().router->RunScene(screen::Battle{records[seat - 1]});
  Seat(1).Advance(1);
  world_.server.DropLink(Seat(2).account);
  Seat(1).Advance(20);
  ExpectInStep(200);
}

TEST_F(NetworkScene, ARoomThatIsLostWhileLoadingLeadsBackToTheMenu) {
  for (const char* name : {"Ann", "Ben"}) {
    players_.push_back(std::make_unique<Player>(world_, world_.server.CreatePlayer(name)));
  }
  const auto records = test::FindMatch({&Seat(1), &Seat(2)});
  Player& ann = Seat(1);
  ann.GetApp().router->RunScene(screen::Battle{records[0]});
  // Ben never enters the battle, so Ann is still loading when the server restarts and the room is
  // gone.
  ann.Advance(10);
  world_.server.Stop();
  world_.server.Start();
  ASSERT_TRUE(ann.AdvanceUntil([&] { return ann.Shows(qz::w("pvp_battle_ended")); }));
  EXPECT_TRUE(ann.AdvanceUntil([] { return !qz::gdMng; }));
}

TEST_F(NetworkScene, APlayerWhoComesBackCatchesUpBehindAnOverlay) {
  Start(2);
  PlayIntoTheFirstWave();
  // A copy, because pop_back destroys the player that the account belongs to.
  const test::Account account = Seat(2).account;
  players_.pop_back();
  Seat(1).Advance(20);

  Player& ben = *players_.emplace_back(std::make_unique<Player>(world_, account));
  battle::LoadingParams params = test::FindMatch({&ben}).front();
  // Registered before the request goes out, so the answer cannot be missed. The token is emptied
  // once the turns have arrived, which ends the listening before the battle starts.
  Token history = g_Net->Register<qz::RequestID::GameReconnect>(
      [&](const war::ReconnectedResponse& turns) { params.battleData = turns; });
  g_Net->Send<qz::RequestID::GameReconnect>();
  ASSERT_TRUE(ben.AdvanceUntil([&] { return params.battleData.has_value(); }));
  history = {};
  g_MC->RunScene(screen::Battle{params});
  int goneLive = 0;
  const Token live =
      EventDispatcher::GetInstance().AddEventListener<qz::BATTLE_LIVE>([&] { ++goneLive; });

  ASSERT_TRUE(ben.AdvanceUntil([&] { return ben.FindByType<WaitingSyncLayer>(); }));
  // Stops at the first frame past one half, and the look that follows adds no time, so the text
  // must still read between 50% and 59%.
  EXPECT_TRUE(ben.AdvanceUntil([&] { return ben.GetDriver().GetSyncProgress() > 0.5; }));
  ben.Look("battle-catching-up", 0);
  EXPECT_THAT(ben.GetText("Text_progress"), testing::ContainsRegex("5[0-9]%"));
  // The spinner above the middle of the screen, the percentage below it.
  const double middle = engine::SceneSize().height / 2;
  // The design height scaled to this screen; the two offsets below are shares of it.
  const double design = qz::kDesignSize.height * qz::GetAutoScale();
  EXPECT_NEAR(ben.Find("Node_spinner").GetWorldPosition().y, middle + 0.05 * design, 0.5);
  EXPECT_NEAR(ben.Find("Text_progress").GetWorldPosition().y, middle - 0.1 * design, 0.5);
  ASSERT_TRUE(ben.AdvanceUntil([&] { return !ben.FindByType<WaitingSyncLayer>(); }, 20));
  int mostNotices = 0;
  // Three seconds in steps of a tenth. Announcing the missed waves again would put several banners
  // or digits up together, so the highest count of a single look matters.
  for (int look = 0; look < 30; ++look) {
    ben.Advance(0.1);
    mostNotices = std::max(mostNotices, CountWaveNotices(ben));
  }
  EXPECT_LE(mostNotices, 1) << "what was missed is not announced again";
  EXPECT_EQ(goneLive, 1) << "the battle says once that it plays live again";
  for (int slot = 1; slot <= qz::kUnitSlots; ++slot) {
    const engine::Node* button = ben.Find(fmt::format("SoldierBtn_{}", slot)).GetChildByTag(1);
    ASSERT_NE(button, nullptr);
    EXPECT_LT(button->GetWorldBox().Top(), engine::SceneSize().height / 4)
        << "slot " << slot << " slides back to the bottom edge, not over the map";
  }
  ben.Screenshot("battle-caught-up");
  ExpectInStep(100);
  ExpectLeftToLoseBySurrender();
}

}  // namespace
}  // namespace client
