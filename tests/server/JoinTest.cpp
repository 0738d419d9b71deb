#include <gmock/gmock.h>

#include "protocol/AllMessages.h"
#include "server/Failure.h"
#include "server/pb/PlayerRecord.pb.h"
#include "support/server/Bot.h"

namespace test {
namespace {

using enum qz::RequestID;
using namespace std::chrono_literals;
using qz::ErrorCode;
using testing::ElementsAre;
using testing::IsEmpty;

class Joining : public testing::Test {
 protected:
  TestServer server;
  Account ann = server.CreateAccount("ann");
  Bot bot{server};
};

TEST_F(Joining, ALoginIsPushedTheConstantsAndThenEachListOnce) {
  bot.Join(ann);
  EXPECT_THAT(bot.TakeIds(), ElementsAre(GetConstant, GetHeroList, GetUnitList, GetSkills,
                                         GetItemList, GetAchievements, GetArenaData));
}

TEST_F(Joining, ANewPlayerHasNoNameButAHeroWithItsHaloSixUnitsAndTwoSkins) {
  const war::UserLoginResponse joined = bot.Join(ann);
  EXPECT_EQ(joined.userproto().name(), "");
  EXPECT_EQ(joined.userproto().uid(), ann.uid);
  EXPECT_EQ(joined.system_time(), server.Now());

  const war::HeroProto hero = bot.Await<GetHeroList>().heroprotos().at(0);
  const war::SkillProto halo = bot.Await<GetSkills>().skillproto().at(0);
  EXPECT_EQ(hero.hid(), 110);
  EXPECT_EQ(hero.halo_skill(), halo.id());
  EXPECT_EQ(halo.skill_id(), 2004);
  EXPECT_EQ(bot.Await<GetUnitList>().roleprotos_size(), 6);
  EXPECT_EQ(bot.Ask<GetMapSkinList>().ShortDebugString(),
            "mapSkin { map_id: 50001 use: 1 } mapSkin { map_id: 50002 use: 2 }");
}

TEST_F(Joining, ForgedSignaturesAndInventedAccountsAreRefusedAndServedNothing) {
  Bot owner(server, ann);
  EXPECT_EQ(bot.Order<JoinGame>("isLogin: 1 now: 5 sign: 'forged' uid: '" + ann.uid + "'"),
            ErrorCode::VERIFY_ABNORMAL);
  EXPECT_FALSE(qz::IsSuccess(bot.Join({.uid = "invented_tolvar"}).state()));
  bot.Send<Heartbeat>();
  bot.Send<GetRankList>("type: 1");
  EXPECT_THAT(bot.TakeIds(), IsEmpty());

  server.Advance(60s);
  EXPECT_TRUE(bot.IsClosed());
  EXPECT_FALSE(owner.IsClosed());
}

// A hostile player holds the shared key and sees every account text, and each frame on the link.
TEST_F(Joining, OnlyTheAccountsOwnKeySignsItsJoin) {
  Bot owner(server, ann);
  const Account bob = server.CreateAccount("bob");
  for (const std::string& key : {server.SignKey(), bob.key, std::string()}) {
    Account forged = ann;
    forged.key = key;
    for (const bool isLogin : {true, false}) {
      EXPECT_EQ(ErrorCode(bot.Join(forged, isLogin).state()), ErrorCode::VERIFY_ABNORMAL);
    }
  }
  EXPECT_THAT(owner.TakeIds(), IsEmpty());
  EXPECT_TRUE(qz::IsSuccess(Bot(server).Join(bob).state()));
}

TEST_F(Joining, AJoinIsTakenOnceAndOnlyNearTheServersClock) {
  const war::UserLoginRequest seen = bot.MakeJoin(ann);
  const war::UserLoginRequest rejoin = bot.MakeJoin(ann, false);
  const auto send = [&](const war::UserLoginRequest& join) {
    Bot other(server);
    other.SendMessage(JoinGame, join);
    return ErrorCode(other.Await<JoinGame>().state());
  };
  EXPECT_EQ(send(seen), ErrorCode::SUCCESS);
  EXPECT_EQ(send(rejoin), ErrorCode::SUCCESS);
  EXPECT_EQ(send(seen), ErrorCode::VERIFY_ABNORMAL);
  EXPECT_EQ(send(rejoin), ErrorCode::VERIFY_ABNORMAL);
  server.SkipTime(2s);
  server.Stop();
  server.Start();
  EXPECT_EQ(send(rejoin), ErrorCode::VERIFY_ABNORMAL);

  const auto signedFor = [&](qz::TimeStamp now) {
    war::UserLoginRequest join = bot.MakeJoin(ann);
    join.set_now(now);
    join.set_sign(
        protocol::PulibcFunc(ann.key).GetSignStr(protocol::JoinGameText(now, ann.uid, true)));
    return join;
  };
  EXPECT_EQ(send(signedFor(978'307'200)), ErrorCode::VERIFY_ABNORMAL);  // in 2001
  EXPECT_EQ(send(signedFor(server.Now() + 301)), ErrorCode::VERIFY_ABNORMAL);
  EXPECT_EQ(send(signedFor(server.Now() + 300)), ErrorCode::SUCCESS);
  server.SkipTime(std::chrono::hours(1));
  EXPECT_TRUE(qz::IsSuccess(Bot(server).Join(ann).state()));
}

TEST_F(Joining, KicksTheOlderConnectionOfTheAccount) {
  Bot older(server, ann);
  bot.Join(ann);
  EXPECT_THAT(older.TakeIds(), ElementsAre(BeKicked));
  EXPECT_TRUE(older.IsClosed());
  bot.Ask<Heartbeat>();
}

TEST_F(Joining, ARejoinGetsNoPushesButTheAnswersToWhatCameJustAheadOfIt) {
  bot.Send<GetBoxList>();
  bot.Send<GetMission>();
  EXPECT_THAT(bot.TakeIds(), IsEmpty());
  bot.Join(ann, false);
  EXPECT_THAT(bot.TakeIds(), ElementsAre(GetBoxList, GetMission));
}

TEST_F(Joining, APortOrAFolderInUseIsAClearError) {
  const std::pair<std::function<void(server::Settings&)>, std::string> cases[] = {
      {[&](auto& settings) { settings.gamePort = server.GamePort(); }, "already in use"},
      {[&](auto& settings) { settings.webPort = std::stoi(server.WebUrl().substr(17)); },
       "already in use"},
      {[&](auto& settings) { settings.dataFolder = server.DataFolder(); }, "another server"},
  };
  for (const auto& clash : cases) {
    EXPECT_THAT([&] { TestServer second(clash.first); },
                testing::ThrowsMessage<server::Failure>(testing::HasSubstr(clash.second)));
  }
}

}  // namespace
}  // namespace test
