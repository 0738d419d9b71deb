// What is gained in the collection lasts, and is what the next battle is fought with.
#include "battle/GameDataManager.h"
#include "battle/actor/Troop.h"
#include "client/battle/scene/BattleVideoScene.h"
#include "client/screens/collection/CollectionTest.h"
#include "protocol/pb/BattleProto.pb.h"
#include "support/client/Battles.h"
#include "support/client/HudPlayer.h"
#include "support/server/Bot.h"

namespace client {
namespace {

using testing::Contains;
using testing::Property;

// Adds the two moves that these tests share: going back to the bare menu, and a fresh login that
// empties g_User, so that what is read afterwards came from the server.
class IntoBattle : public CollectionTest {
 protected:
  void Leave() {
    while (!g_MC->IsAllModuleClose()) g_MC->CloseTopModule();
    game.Advance(1);
  }
  void LogInAnew() {
    g_MC->RunScene(screen::Clear{qz::SceneType::Login});
    game.Advance(2);
    // Proves that the old session's data is gone; otherwise the checks after the login could pass
    // on leftovers. On failure it leaves this helper alone, before Join, and the calling test goes
    // on.
    ASSERT_TRUE(g_User->GetSkillData().empty());
    game.Join();
  }
};

TEST_F(IntoBattle, NewHeroSkillUnitAndSkinSurviveALoginAndAreBrought) {
  // The gold is used up by the hero at 300 and the unit at 700, so the balance of 0 after the
  // login shows that both were paid for. The diamonds are for the skin.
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
  // One tap buys the skin and the next puts it to use; the map_id expected of the match below
  // depends on the second.
  Tap("Button_buy");
  Leave();

  LogInAnew();
  ASSERT_TRUE(g_User->FindHero(100));
  EXPECT_EQ(g_User->GetItemNum(kGold), 0);

  const battle::LoadingParams match = test::FindMatch({&game}).at(0);
  const war::BattleArenaProto& own = match.vPlayerData.at(0);
  // The match names the hero by table id but its skill by record id, so the record is looked up in
  // g_User. The troop's own data, checked at the end, lists the table id 2010 instead.
  EXPECT_THAT(own.heroproto(), Contains(testing::AllOf(Property(&war::HeroProto::hid, 100),
                                                       Property(&war::HeroProto::active_skill,
                                                                g_User->FindSkill(2010)->id))));
  EXPECT_THAT(own.roleproto(), Contains(Property(&war::RoleProto::role_id, 1100)));
  EXPECT_EQ(own.map_id(), 50003);
  test::StartBattle(game, match);
  game.Look("collection-battle-on-new-skin", 3);

  constexpr int kTile = 13;
  test::HudPlayer player(game);
  // Sets the power directly, so that the hero can be summoned without waiting for it to build up.
  player.Purse().iTotalPower = player.Battle().constants.ADD_HERO_POWER;
  player.PlaceAltar(kTile);
  player.TapActorOn(kTile);
  player.SelectAndConfirm("HeroMenu", test::HudPlayer::kSummon);
  // The summons has to be carried out by the battle first, and the checks below dereference the
  // troop, so the test stops here if none appears.
  ASSERT_TRUE(game.WaitUntil([&] { return player.TroopOn(kTile); }));
  EXPECT_EQ(player.TroopOn(kTile)->GetID(), 100);
  EXPECT_THAT(player.TroopOn(kTile)->GetData().skill, Contains(2010));
}

TEST_F(IntoBattle, AStarAClaimAndThePortraitSurviveALogin) {
  Hold({{kGold, 400}, {30110, 10}});
  game.EnterMainMenu();
  EXPECT_TRUE(HasRedPoint("Button_1"));
  Tap("Button_1");
  Tap("Button_hero");
  Tap("Button_up_3");
  Tap("Button_evo", 6);
  Leave();
  EXPECT_FALSE(HasRedPoint("Button_1"));
  Tap("Button_head");
  Tap("head_image");
  Tap("Portrait_3");
  Tap("Tab_3");
  Tap("Achievement_139/Button", 2);

  LogInAnew();
  EXPECT_EQ(g_User->FindHero(kFirstHero)->star, 2);
  EXPECT_EQ(g_User->GetPortrait(), 3);
  EXPECT_EQ(g_User->GetAchievements(139)->receive, qz::AchieveState::Received);
  // The balance of two changes, the price of the star and the reward of the claim, so losing
  // either at the login would show here.
  EXPECT_EQ(g_User->GetItemNum(kGold), 500);
}

TEST_F(IntoBattle, ASkillUnlockedAndRaisedSurvivesALogin) {
  Hold({{kGold, 600}, {32006, 20}});
  game.EnterMainMenu();
  Tap("Button_1");
  Tap("Button_skill");
  Tap("Tab_2");
  Tap("Button_up");
  Tap("Button_confirm", 3);
  TapOutside();
  Tap("Button_up");
  Tap("Button_evo", 6);
  Leave();

  LogInAnew();
  ASSERT_TRUE(g_User->FindSkill(2006));
  EXPECT_EQ(g_User->FindSkill(2006)->star, 2);
  EXPECT_EQ(g_User->GetItemNum(kGold), 0);
  // The unlock and the star-up together use up exactly what was held. Anything left would mean
  // that one of the two was not stored.
  EXPECT_EQ(g_User->GetItemNum(32006), 0);
}

TEST_F(IntoBattle, WhatIsAcceptedAfterItsScreenHasClosedIsStoredAllTheSame) {
  Hold({{kGold, 700}, {qz::ItemID::Diamond, 300}});
  world.server.GrantSkill(game.account, 2010);
  game.Join();
  // The server is held before the tap and released after the screens have closed, so the reply
  // finds no screen to handle it and g_User must be updated without one. Releasing it any earlier
  // could let the reply arrive while the screen is still open.
  const auto tapAndLeave = [this](std::string_view button) {
    world.HoldServer(true);
    Tap(button, 0.1);
    Leave();
    world.HoldServer(false);
    game.Advance(1);
  };

  Open(screen::Hero{});
  Tap("Button_active");
  tapAndLeave("Button_equip");
  EXPECT_EQ(g_User->FindHero(kFirstHero)->active_skill, g_User->FindSkill(2010)->id);
  EXPECT_TRUE(g_User->FindSkill(2010)->IsEquipped());

  Open(screen::UnitUnlock{.soldierId = 1100});
  tapAndLeave("Panel_prices/Button_gold");
  EXPECT_TRUE(g_User->OwnsUnit(1100));

  Open(screen::MapSkinLayer{});
  Tap("Skin_50003");
  tapAndLeave("Button_buy");
  EXPECT_THAT(g_User->GetMapSkinList(), Contains(MapSkinData{50003, 0}));

  Open(screen::RoleDetails{});
  Tap("Tab_3");
  tapAndLeave("Achievement_139/Button");
  EXPECT_EQ(g_User->GetAchievements(139)->receive, qz::AchieveState::Received);
}

TEST_F(IntoBattle, AFinishedBattleIsReplayedFromTheHistory) {
  {
    // This bot plays on the account that the game itself logs in with below, so the block ends
    // both bots before Join.
    test::Bot ann(world.server, game.account);
    test::Bot bob(world.server, world.server.CreatePlayer("Bob"));
    // The steps run in separate loops because both players must be in the queue before either can
    // be matched, and both matched before they report ready.
    for (test::Bot* bot : {&ann, &bob}) bot->StartMatch(qz::RoomType::Single);
    world.server.Advance(std::chrono::seconds(1));
    for (test::Bot* bot : {&ann, &bob}) bot->AwaitMatch();
    for (test::Bot* bot : {&ann, &bob}) bot->Ready();
    bob.Surrender();
    // Lets the surrendered battle run on for five seconds in steps of one before the two sides
    // report results that agree.
    for (int second = 0; second < 5; ++second) world.server.Advance(std::chrono::seconds(1));
    ann.ReportResult(true);
    bob.ReportResult(false);
    world.server.Step();
  }
  game.Join();
  Open(screen::RoleDetails{});
  Tap("Tab_2");
  Tap("Image_win");
  // The replay loads in its own time, so the tap waits for nothing and WaitUntil watches for the
  // change of scene.
  Tap("Button_watch", 0);
  EXPECT_TRUE(game.WaitUntil([&] { return dynamic_cast<BattleVideoScene*>(&game.GetScene()); }));
}

}  // namespace

}  // namespace client
