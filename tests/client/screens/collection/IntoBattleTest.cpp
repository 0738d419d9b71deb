// What is gained in the collection lasts, and is what the next battle is fought with.
#include "client/battle/scene/BattleVideoScene.h"
#include "client/screens/collection/CollectionTest.h"
#include "protocol/pb/BattleProto.pb.h"
#include "support/client/Battles.h"
#include "support/server/Bot.h"

namespace client {
namespace {

using testing::Contains;
using testing::Property;

class IntoBattle : public CollectionTest {
 protected:
  void Leave() {
    while (!g_MC->IsAllModuleClose()) g_MC->CloseTopModule();
    game.Advance(1);
  }
};

TEST_F(IntoBattle, NewHeroSkillUnitAndSkinSurviveALoginAndAreBrought) {
  Hold({{kGold, 1000}, {30100, 8}, {qz::ItemID::Diamond, 300}});
  world.server.GrantSkill(game.account, 2010);
  game.EnterMainMenu();
  Tap("Button_1");
  Tap("Button_hero");
  Tap("Hero_100");
  Tap("Button_up_3");
  Tap("Button_confirm", 3);
  TapOutside();
  Tap("Button_active");
  Tap("Button_equip");
  Leave();
  Tap("Button_2");
  Tap("Button_lock");
  Tap("Button_gold", 3);
  Leave();
  Tap("Button_head");
  Tap("Button_skins");
  Tap("Skin_50003");
  Tap("Button_buy");
  Tap("Button_buy");
  Leave();

  g_MC->RunScene(screen::Clear{qz::SceneType::Login});
  game.Advance(2);
  ASSERT_FALSE(g_User->FindHero(100));
  game.Join();
  ASSERT_TRUE(g_User->FindHero(100));
  EXPECT_EQ(g_User->GetItemNum(kGold), 0);

  const battle::LoadingParams match = test::FindMatch({&game}).at(0);
  const war::BattleArenaProto& own = match.vPlayerData.at(0);
  EXPECT_THAT(own.heroproto(), Contains(testing::AllOf(Property(&war::HeroProto::hid, 100),
                                                       Property(&war::HeroProto::active_skill,
                                                                g_User->FindSkill(2010)->id))));
  EXPECT_THAT(own.roleproto(), Contains(Property(&war::RoleProto::role_id, 1100)));
  EXPECT_EQ(own.map_id(), 50003);
  test::StartBattle(game, match);
  game.Look("collection-battle-on-new-skin");
}

TEST_F(IntoBattle, AFinishedBattleIsReplayedFromTheHistory) {
  {
    test::Bot ann(world.server, game.account);
    test::Bot bob(world.server, world.server.CreatePlayer("Bob"));
    for (test::Bot* bot : {&ann, &bob}) bot->StartMatch(qz::RoomType::Single);
    world.server.Advance(std::chrono::seconds(1));
    for (test::Bot* bot : {&ann, &bob}) bot->AwaitMatch();
    for (test::Bot* bot : {&ann, &bob}) bot->Ready();
    for (int second = 0; second < 5; ++second) world.server.Advance(std::chrono::seconds(1));
    ann.ReportResult(true);
    bob.ReportResult(false);
    world.server.Step();
  }
  game.Join();
  Open(screen::RoleDetails{});
  Tap("Tab_2");
  Tap("Image_win");
  Tap("Button_watch", 0);
  EXPECT_TRUE(game.WaitUntil([&] { return dynamic_cast<BattleVideoScene*>(&game.GetScene()); }));
}

}  // namespace

}  // namespace client
