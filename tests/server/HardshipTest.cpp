#include <climits>
#include <random>
#include <thread>

#include "rules/Log.h"
#include "server/Game.h"
#include "support/server/FullDisk.h"
#include "support/server/MenuGame.h"
#include "support/server/ServerProcess.h"

namespace test {
namespace {

using namespace std::string_literals;

// Ann and Bob are in a battle that must not suffer from anything Eve does.
class Hostile : public MenuGame {
 protected:
  Hostile() {
    qz::SetLogLevel(qz::LogLevel::Error);
    for (Bot* bot : {&ann, &bob}) bot->StartMatch(qz::RoomType::Single);
    for (Bot* bot : {&ann, &bob}) bot->AwaitMatch();
    for (Bot* bot : {&ann, &bob}) bot->Ready();
  }

  ~Hostile() override {
    ann.TakeIds();
    ann.Command(qz::command::UpTech{});
    server.Advance(1s);
    const auto turns = ann.Take<GameLogic>();
    EXPECT_THAT(turns, SizeIs(4));
    EXPECT_EQ(turns.at(0).actionproto_size(), 1);
    EXPECT_THAT(ann.TakeIds(), IsEmpty());
    qz::SetLogLevel(qz::LogLevel::Info);
  }

  Bot bob{server, server.CreatePlayer("bob")};
  Account eveAccount = server.CreatePlayer("eve");
  Bot eve{server, eveAccount};
};

// Well-formed fields with small or extreme numbers reach much further into a handler than noise.
std::string RandomBody(std::mt19937& random) {
  constexpr int kNumbers[] = {0, 1, 2, 3, -1, 110, 139, 1100, 2010, 10001, 50003, INT_MAX, INT_MIN};
  google::protobuf::UnknownFieldSet fields;
  for (int field = 1; field <= 3; ++field) {
    fields.AddVarint(field, kNumbers[random() % std::size(kNumbers)]);
  }
  std::string body;
  fields.SerializeToString(&body);
  if (random() % 4 == 0) body[random() % body.size()] = static_cast<char>(random());
  return body;
}

TEST_F(Hostile, RandomBodiesUnderEveryIdAreSurvived) {
#define TC_ID(id, request, response) id,
  constexpr qz::RequestID kIds[] = {TC_MESSAGE_TABLE(TC_ID) qz::RequestID{7}};
#undef TC_ID
  server.Grant(eveAccount, {{Gold, 5000}, {Diamond, 500}});
  std::mt19937 random(1);
  for (int round = 0; round < 40; ++round) {
    for (const qz::RequestID id : kIds) {
      const std::string body = RandomBody(random);
      std::string frame;
      protocol::AppendShort(frame, static_cast<std::uint16_t>(protocol::kShortSize + body.size()));
      protocol::AppendShort(frame, static_cast<std::uint16_t>(id));
      eve.SendBytes(frame + body);
    }
    eve.TakeIds();
  }
  EXPECT_FALSE(eve.IsClosed());
  const server::PlayerRecord record = server.Record(eveAccount);
  for (const auto& [item, count] : record.items()) EXPECT_GE(count, 0);
}

TEST_F(Hostile, AStreamOutOfStepOrAFloodBeforeJoiningEndsOnlyThatConnection) {
  eve.SendBytes("\x00\x01garbage"s);
  EXPECT_TRUE(eve.IsClosed());
  eve.Connect();
  eve.SendBytes("\xFF\xFF" + std::string(protocol::kMaxShort, 'x'));
  EXPECT_TRUE(eve.IsClosed());
}

TEST_F(Hostile, AnOutsiderCannotTouchTheRoom) {
  eve.Send<GameLogic>("room_id: 1 actionProto { uid: 1 type: 0 }");
  const std::vector<int> uids = {account.number, account.number + 1};
  eve.Send<GameResult>(fmt::format(
      "state: 1 sign: '{}'", eve.Signer().GetSignStr(protocol::GameResultText(1, uids, true))));
}

TEST_F(Hostile, AnOpponentsFloodCannotBurstATurn) {
  war::BattleRequest flood;
  flood.set_room_id(bob.Match().room_id());
  const qz::command::Chat line{qz::ChatType::Phrase, 0, "𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀𠀀"};
  for (int count = 0; count < 600; ++count) *flood.add_actionproto() = qz::MakeAction({2, line});
  for (int request = 0; request < 3; ++request) bob.SendMessage(GameLogic, flood);
  ann.Command(qz::command::UpTech{});
  server.Advance(250ms);
  EXPECT_EQ(ann.Await<GameLogic>().actionproto().rbegin()->uid(), 1);
}

TEST_F(Hostile, AClientThatStopsReadingIsDropped) {
  for (int mail = 0; mail < 50; ++mail) server.SendMail(eveAccount, "", std::string(1000, 'x'));
  bool online = true;
  for (int request = 0; online && request < 2000; ++request) {
    eve.Send<GetMail>();
    server.WithGame(
        [&](server::Game& game) { online = game.sessions.IsOnline(eveAccount.number); });
  }
  EXPECT_FALSE(online);
}

// A disk that takes no more: every row that would be added or changed is refused as SQLite
// refuses it on a full disk.
class Durability : public MenuGame {
 protected:
  void FillDisk() {
    server.WithGame([](server::Game& game) {
      for (const std::string& table : Names(game, "table")) {
        for (const char* change : {"INSERT", "UPDATE"}) {
          game.database.Run(
              fmt::format("CREATE TRIGGER full_{0}_{1} BEFORE {1} ON {0} "
                          "BEGIN SELECT raise(FAIL, 'database or disk is full'); END",
                          table, change));
        }
      }
    });
  }
  void FreeDisk() {
    server.WithGame([](server::Game& game) {
      for (const std::string& trigger : Names(game, "trigger")) {
        game.database.Run("DROP TRIGGER " + trigger);
      }
    });
  }

 private:
  static std::vector<std::string> Names(server::Game& game, std::string_view type) {
    std::vector<std::string> names;
    for (auto rows = game.database.Query("SELECT name FROM sqlite_master WHERE type = ?", type);
         rows.Next();) {
      names.push_back(rows.Bytes(0));
    }
    return names;
  }
};

// Each order fails alone, with its own answer, and the link stays for what needs no room.
TEST_F(Durability, OnAFullDiskAnOrderIsAnsweredWithFailureAndLeavesNoTrace) {
  Grant({{Diamond, 5000}, {Gold, 100'000}});
  server.GrantChest(account, 40003);
  server.SendMail(account, "gift", "", {{WarGold, 77}});
  const std::string purchase =
      fmt::format("store_id: 9 id: {}", tables.store.GetCommodityOfItem(50003)->id);
  FillDisk();

  ExpectRefused<ChangeName>("name: 'anne'", ErrorCode::FAIL);
  ExpectRefused<BuyStore>(purchase, ErrorCode::FAIL);
  ExpectRefused<OpenBox>("id: 1", ErrorCode::FAIL);
  ExpectRefused<ReceiveAllMail>("", ErrorCode::FAIL);
  EXPECT_FALSE(ann.IsClosed());
  EXPECT_EQ(ann.Ask<GetMail>().mailproto_size(), 1)
      << "a question changes nothing, and is answered";

  FreeDisk();
  ExpectDone<ChangeName>("name: 'anne'");
  ExpectDone<BuyStore>(purchase);
  ExpectDone<OpenBox>("id: 1");
  ExpectDone<ReceiveAllMail>();
  EXPECT_EQ(Record().user().name(), "anne");
  EXPECT_EQ(Owned(WarGold), 77);
}

// The first join of a day brings the record up to it, which needs room; the game is told, and may
// send the same join again.
TEST_F(Durability, OnAFullDiskAJoinThatCannotBeSavedIsAnsweredWithFailure) {
  const Account newcomer = server.CreateAccount("cid");
  Bot cid(server);
  server.SkipTime(24h);
  const war::UserLoginRequest join = cid.MakeJoin(newcomer);
  FillDisk();
  cid.SendMessage(JoinGame, join);
  EXPECT_EQ(cid.Await<JoinGame>().state(), qz::ToInt(ErrorCode::FAIL));
  EXPECT_FALSE(cid.IsClosed());
  FreeDisk();
  cid.SendMessage(JoinGame, join);
  EXPECT_EQ(cid.Await<JoinGame>().state(), qz::ToInt(ErrorCode::SUCCESS));
}

// Ann beats Bob on a disk that takes nothing from the verdict on; both see it at once.
class FullDiskBattle : public Durability {
 protected:
  void Fight() {
    for (Bot* bot : {&ann, &bob}) bot->StartMatch(qz::RoomType::Single);
    for (Bot* bot : {&ann, &bob}) bot->AwaitMatch();
    for (Bot* bot : {&ann, &bob}) bot->Ready();
    bob.Surrender();
    server.Advance(1s);
    FillDisk();
    ann.ReportResult(true);
    for (Bot* bot : {&ann, &bob}) {
      EXPECT_THAT(bot->Take<GameResult>(), SizeIs(1));
      EXPECT_FALSE(bot->IsClosed());
    }
  }

  // Battles played, won, stars and chests of each.
  std::vector<int> Awards() {
    std::vector<int> awards;
    for (const Account& player : {account, bobAccount}) {
      const server::PlayerRecord record = server.Record(player);
      const war::BattleStatsProto& stats = record.single_stats();
      const auto chests = std::ranges::count_if(
          record.boxes(), [](const war::BoxProto& box) { return box.item_id() != 0; });
      awards.insert(awards.end(),
                    {stats.num(), stats.win(), stats.star(), static_cast<int>(chests)});
    }
    return awards;
  }

  Account bobAccount = server.CreatePlayer("bob");
  Bot bob{server, bobAccount};
};

// What the battle earned is kept while the disk is full, through retries that fail too, and is
// granted once as soon as there is room: before the player's next request, or else a little later.
TEST_F(FullDiskBattle, ItsAwardsAreGrantedOnceWhenTheDiskHasRoomAgain) {
  for (const int battles : {1, 2}) {
    const std::vector<int> before = Awards();
    Fight();
    ann.Ask<GetMail>();
    server.Advance(30s);
    EXPECT_EQ(Awards(), before) << "the disk is still full";
    FreeDisk();
    if (battles == 1) {
      ann.Ask<GetMail>();
    } else {
      server.Advance(10s);
    }
    const std::vector<int> earned = {battles, battles, battles, battles, battles, 0, 0, 0};
    EXPECT_EQ(Awards(), earned);
    EXPECT_EQ(bob.Ask<SelLogs>().battlelog_size(), battles);
    ann.Ask<GetMail>();
    server.Advance(30s);
    EXPECT_EQ(Awards(), earned) << "once only";
  }
}

// A room asked for while the disk is full goes with the rest of the undone work: nobody is seated
// in it, queued or busy for it, and the next room takes a number of its own.
TEST_F(FullDiskBattle, ARoomThatCannotBeSavedIsUndoneWithItsQueue) {
  int lastSaved = 0;
  server.WithGame(
      [&](server::Game& game) { lastSaved = game.database.Number("SELECT max(id) FROM battle"); });
  ASSERT_EQ(ann.StartMatch(qz::RoomType::Single), ErrorCode::SUCCESS);
  FullDisk::Fill();
  EXPECT_EQ(bob.StartMatch(qz::RoomType::Single), ErrorCode::FAIL);
  EXPECT_TRUE(ann.IsClosed()) << "she was to be told of the room";
  EXPECT_FALSE(bob.IsClosed());
  FullDisk::Free();
  server.WithGame([&](server::Game& game) {
    for (const Account& player : {account, bobAccount}) {
      EXPECT_FALSE(game.rooms.IsPlaying(player.number));
      EXPECT_FALSE(game.matchmaker.IsQueued(player.number));
    }
    EXPECT_EQ(game.presence.StatusOf(bobAccount.number), qz::FriendStatus::OnLine);
  });

  ann.Connect();
  EXPECT_EQ(ann.Join(account).status(), qz::ToInt(qz::BattleState::Idle));
  ann.TakeIds();
  for (Bot* bot : {&ann, &bob})
    EXPECT_EQ(bot->StartMatch(qz::RoomType::Single), ErrorCode::SUCCESS);
  for (Bot* bot : {&ann, &bob}) bot->AwaitMatch();
  EXPECT_GT(ann.Match().room_id(), lastSaved + 1) << "the undone room's number stays its own";
  for (Bot* bot : {&ann, &bob}) bot->Ready();
  bob.Surrender();
  server.Advance(1s);
  ann.ReportResult(true);
  server.Advance(1s);
  EXPECT_EQ(ann.Ask<SelLogs>().battlelog_size(), 1);
  EXPECT_EQ(Record().single_stats().win(), 1);
}

TEST_F(FullDiskBattle, AServerThatStopsBeforeThereIsRoomLogsWhatWasLost) {
  Fight();
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  server.Stop();
  const std::string console =
      testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  EXPECT_THAT(console, testing::HasSubstr(fmt::format("lost: battle {}", bob.Match().room_id())));
}

TEST_F(Durability, KilledInMidTrafficItLosesNothingAcknowledgedAndGrantsNothingTwice) {
  constexpr int kDiamonds = 1'000'000;
  constexpr int kPurchasesPerRound = 2000;
  const qz::StoreCommodity& pouch = *tables.store.GetCommodityOfItem(Gold);
  Grant({{Diamond, kDiamonds}});
  server.SendMail(account, "gift", "", {{WarGold, 77}});
  server.Stop();

  war::BuyItemRequest purchase;
  purchase.set_store_id(qz::ToInt(pouch.store_id));
  purchase.set_id(pouch.id);
  std::string traffic;
  protocol::AppendFrame(traffic, ReceiveAllMail);
  for (int count = 0; count < kPurchasesPerRound; ++count) {
    ASSERT_TRUE(protocol::AppendFrame(traffic, BuyStore, purchase));
  }

  int bought = 0;
  for (int round = 0; round < 5; ++round) {
    ServerProcess process(server.DataFolder());
    Bot buyer(process.GamePort(), process.SignKey());
    buyer.Join(account);
    buyer.SendBytes(traffic);
    buyer.Await<BuyStore>();
    std::this_thread::sleep_for(round * 3ms);
    process.Kill();
    const int acknowledged = 1 + static_cast<int>(buyer.Take<BuyStore>().size());

    server.Start();
    const int before = std::exchange(bought, Owned(Gold) / pouch.quantity);
    EXPECT_GE(bought - before, acknowledged);
    EXPECT_EQ(Owned(Diamond), kDiamonds - bought * pouch.price);
    EXPECT_EQ(Owned(WarGold), 77);
    server.Stop();
  }
}

}  // namespace
}  // namespace test
