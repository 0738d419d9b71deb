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
