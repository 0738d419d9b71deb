/*
 * Checks a player's career figures, battle history, achievements, portraits and map skins, partly
 * on plain objects and partly by tapping through the real screens against a test server. The
 * screen tests mostly prepare the account's record on the server, join, open a screen and tap
 * nodes by name. They then compare what is shown with g_User, the client's copy of the account, or
 * with the server's record. One test plays a whole 2v2 battle with four clients to see that its
 * history reaches each of them. Game time moves only when a test advances it, so the delays given
 * to taps decide whether an answer or an animation is still under way.
 */
#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include "client/player/CheckUtils.h"
#include "client/screens/collection/CollectionTest.h"
#include "client/screens/collection/profile/AchievementRows.h"
#include "client/screens/collection/profile/HistoryRow.h"
#include "client/screens/collection/profile/ProfilePage.h"
#include "protocol/pb/RankProto.pb.h"
#include "rules/Players.h"
#include "server/player/Player.h"
#include "server/player/Views.h"
#include "support/client/Battles.h"
#include "support/client/Lobby.h"

namespace client {
namespace {

using qz::UIModule;
using testing::ElementsAre;

class Profile : public CollectionTest {
 protected:
  HistoryRow& Row(int index) {
    // The cast to a reference throws std::bad_cast if the item is not a HistoryRow, so a wrong
    // list ends the test at once.
    return dynamic_cast<HistoryRow&>(*game.Find<ListView>("List_page").GetItem(index));
  }
  void TapRow(int index) {
    game.Tap(Row(index).Find("Image_win"));
    game.Advance(0.5);
  }
};

class Skins : public CollectionTest {};

TEST(Career, RatesWinsInWholePercentAndRanksUnitsByUse) {
  EXPECT_EQ(Career{}.GetWinRate(), 0);
  // Wins and battles are summed over both kinds before dividing: 20 + 9 of 60 + 40 is 29. The mean
  // of the two separate rates would be about 27.9, and a career without battles gives 0 instead of
  // dividing by zero.
  EXPECT_EQ((Career{{.num = 60, .win = 20}, {.num = 40, .win = 9}}).GetWinRate(), 29);
  // Unit 2 leads with 7 uses. Units 3 and 1 tie at 2, so the lower id goes first, and unit 4,
  // which names no count, is left out.
  const Career career{.units = {{.role_id = 3, .num = 2},
                                {.role_id = 4},
                                {.role_id = 1, .num = 2},
                                {.role_id = 2, .num = 7}}};
  EXPECT_THAT(career.RoleSort(), ElementsAre(2, 1, 3));
}

TEST(BattleHistory, TellsBattlesFromTheOwnSideAndSurvivesBadOrRepeatedAnswers) {
  war::SelLogsResponse singles;
  // The viewer, player 1, stands on the o side here. A result of 1 is therefore his defeat, and he
  // must still come out as players[0]. His roles mix the hero 105 with the units, which have to be
  // told apart and come back with 1002 before 1001.
  war::BattleLogProto& log = *singles.add_battlelog();
  log.set_u_uid(2);
  // Text that is not JSON must leave this side without units and not cost the whole battle.
  log.set_u_roles("{oops");
  log.set_o_uid(1);
  log.set_o_roles(R"({"105":"3,1","1001":"5,2","1002":"8,3"})");
  log.set_result(1);
  war::SelDoubleLogsResponse foreign;
  foreign.add_doublearenapath()->add_doublebattlelog()->set_stand(1);

  BattleHistory history;
  // The same answer is taken twice and must count once. The third holds a double battle in which
  // player 1 does not appear, and it adds nothing, so exactly one battle is left.
  history.Take(singles, 1);
  history.Take(singles, 1);
  history.Take(foreign, 1);
  const std::vector<PastBattle> battles = history.GetNewest();
  ASSERT_EQ(battles.size(), 1);
  EXPECT_FALSE(battles[0].won);
  EXPECT_EQ(battles[0].players[0].hero, 105);
  EXPECT_THAT(battles[0].players[0].units,
              ElementsAre(qz::RecordUnit{1002, 8, 3}, qz::RecordUnit{1001, 5, 2}));
  EXPECT_TRUE(battles[0].players[1].units.empty());
}

// Four players field four different soldiers and each a hero in a 2v2; afterwards every one of
// them finds in his history row the army that he fielded himself, and in its details those of all.
TEST(TeamHistory, EachPlayerFindsTheArmyHeFielded) {
  test::World world;
  // A deque keeps its elements in place when it grows at the end, so the pointers gathered in the
  // next container stay valid. A vector could move the games and leave them dangling.
  std::deque<test::OnlineGame> games;
  std::vector<test::OnlineGame*> all;
  for (const char* name : {"Ann", "Bob", "Cay", "Dee"}) {
    all.push_back(&games.emplace_back(world, name));
    games.back().Join();
  }
  ASSERT_NO_FATAL_FAILURE(test::StartNetworkBattle(all, qz::RoomType::Double));
  const qz::ActorInfoManager& actors = qz::Tables().actors;
  constexpr int kAltar = 13;
  // Both streams are held back until the waves are over, so that the battle's log can be searched
  // for broken rules. Nothing printed in between reaches the console.
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  // By the name on each seat: the head pictures of its soldier and of its hero.
  std::map<std::string, std::pair<std::string, std::string>> fielded;
  std::vector<std::string> names;
  // In each preparation each builds his soldier while he can, until the hero's power is there,
  // then an altar, and a moment later his hero once he can pay for it.
  struct Army {
    int unit = 0;
    // Counts up with every build and is not reset between waves, so no tile is used twice.
    int tile = 1;
    bool altar = false;
    bool hero = false;
  };
  std::vector<Army> armies;
  for (int index = 0; test::OnlineGame & game : games) {
    battle::GameDataManager& battle = test::BattleOf(game);
    const int seat = *battle.room.playerId;
    // Each player takes a different place in his seat's list, the first player place 0 and the
    // fourth place 3, to make the soldiers differ. Whether they really do is asserted after the
    // battle.
    armies.push_back({.unit = battle.seat.GetCampRole().at(index++)});
    names.push_back(battle.players[seat].name);
    // The name is the key because the history shows names, not seats. Equal names would fall
    // together into one entry, which the later check for four entries would catch.
    fielded[names.back()] = {
        actors.GetSoldierInfo(armies.back().unit)->head,
        actors.GetHeroInfo(battle.players.GetHeroData(seat).begin()->first)->head};
  }
  // One client's view is enough to tell when the shared battle changes phase.
  const battle::GameDataManager& view = test::BattleOf(games.front());
  // Four waves are the limit; the loop ends sooner once every hero has been sent. The assertion
  // after it tells the two endings apart.
  for (int wave = 1; wave <= 4 && !std::ranges::all_of(armies, &Army::hero); ++wave) {
    for (std::size_t index = 0; index < games.size(); ++index) {
      battle::GameDataManager& battle = test::BattleOf(games[index]);
      Army& army = armies[index];
      const battle::PlayerBattleData& purse = battle.economy[*battle.room.playerId];
      const int cost = actors.GetSoldierInfo(army.unit)->cost;
      // Builds are booked on local copies, so that several can be sent before any time passes.
      // With 100 coins, a cost of 30 and a needed power of 80, three builds leave 10 coins and a
      // power of 90, which is enough for the altar in the same pass.
      double coins = purse.coinNum;
      double power = purse.iTotalPower;
      for (; power < battle.constants.ADD_HERO_POWER && coins >= cost;
           coins -= cost, power += cost) {
        battle.SendCommand(test::BuildAtPrice(army.unit, army.tile++));
      }
      if (power >= battle.constants.ADD_HERO_POWER && !army.altar) {
        battle.SendCommand(qz::command::HeroBuild{kAltar});
        army.altar = true;
      }
    }
    // The altars get a second to be built before heroes are sent, and the second pass then reads
    // the coins as they are after the builds.
    games.front().Advance(1);
    for (std::size_t index = 0; index < games.size(); ++index) {
      battle::GameDataManager& battle = test::BattleOf(games[index]);
      Army& army = armies[index];
      const int seat = *battle.room.playerId;
      const auto& [hero, data] = *battle.players.GetHeroData(seat).begin();
      // Whoever lacks the altar or the coins is only passed over and gets another try in the next
      // wave. The hero flag keeps a second one from being sent.
      if (!army.altar || army.hero || battle.economy[seat].coinNum < data.info.cost) continue;
      battle.SendCommand(qz::command::AddHero{data.info.cost, hero});
      army.hero = true;
    }
    // The wait begins while the battle is still preparing. Without this flag the condition would
    // hold at once and the next wave would start in the same preparation; it has to see the fight
    // begin and then end.
    bool fought = false;
    ASSERT_TRUE(games.front().AdvanceUntil(
        [&] {
          fought = fought || !view.IsPreparing();
          return fought && view.IsPreparing();
        },
        300));
  }
  const std::string log =
      testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("breaks a rule")));
  ASSERT_TRUE(std::ranges::all_of(armies, &Army::hero));
  std::set<std::string> soldiers;
  for (const auto& [name, heads] : fielded) soldiers.insert(heads.first);
  ASSERT_EQ(soldiers.size(), 4u) << "each fields a soldier of his own";
  games.front().Advance(3);
  test::Concede(games.back());
  // Every client must have reached its result before the first one returns to the menu.
  for (test::OnlineGame& game : games) {
    ASSERT_TRUE(test::Eventually(game, [&game] { return game.IsShown("Button_next"); }));
  }
  ASSERT_EQ(fielded.size(), 4u);
  for (int index = 0; test::OnlineGame & game : games) {
    // The names were gathered in the order of the games, so this is the client's own player.
    const std::string& name = names[index++];
    ASSERT_NO_FATAL_FAILURE(test::ReturnToMenu(game));
    g_MC->OpenModule(screen::RoleDetails{});
    game.Advance(1);
    game.Tap("Tab_2");
    game.Advance(1);
    const auto& [unit, hero] = fielded.at(name);
    const auto picture = [&game](std::string_view path) {
      return game.Find<Sprite>(path).GetPictureName();
    };
    // Row 0 is the newest battle, the one just fought.
    auto& row = *game.Find<ListView>("List_page").GetItem(0);
    EXPECT_EQ(row.Find<Sprite>("Image_1/Image_head").GetPictureName(), qz::Png(unit)) << name;
    EXPECT_EQ(row.Find<Sprite>("Image_0/Image_head").GetPictureName(), qz::Png(hero)) << name;
    game.Tap(row.Find("Image_win"));
    game.Look("collection-history-2v2-" + name, 0.5);
    for (int stand = 1; stand <= 4; ++stand) {
      const std::string side = fmt::format("Image_bg_{}", stand);
      // The name is read from the screen and then looked up, so the check does not depend on which
      // player got which stand. A name that nobody bears makes at() throw.
      const auto& [sideUnit, sideHero] = fielded.at(game.GetText(side + "/Text_name"));
      EXPECT_EQ(picture(fmt::format("{}/Image_{}_1/Image_head", side, stand)), qz::Png(sideUnit))
          << name << " reads stand " << stand;
      EXPECT_EQ(picture(fmt::format("{}/Image_{}_0/Image_head", side, stand)), qz::Png(sideHero))
          << name << " reads stand " << stand;
    }
  }
}

TEST(Achievements, TrainingCountsInItsOwnWay) {
  // Both have the same get_type and differ only by id, which decides how the progress is told. The
  // series counts seven steps ending at 110, so 107 is step 107 - 103 = 4 and 0 stays at 0 instead
  // of going negative. The single one is either reached or not, and a plain type shows its raw
  // count.
  const qz::AchievementInfo series{.id = 145, .get_type = {11, 110}};
  const qz::AchievementInfo single{.id = 140, .get_type = {11, 110}};
  EXPECT_EQ(DescribeProgress(series, 107), "4/7");
  EXPECT_EQ(DescribeProgress(series, 0), "0/7");
  EXPECT_EQ(DescribeProgress(single, 107), "0/1");
  EXPECT_EQ(DescribeProgress(single, 110), "1/1");
  EXPECT_EQ(DescribeProgress({.get_type = {3, 50}}, 12), "12/50");
}

TEST_F(Profile, TheHistoryHasNineteenRowsOfWhichOneIsOpen) {
  const auto bob = world.server.CreatePlayer("Bob");
  const std::vector team{bob, game.account, world.server.CreatePlayer("Cy"),
                         world.server.CreatePlayer("Dee")};
  // Of 25 battles 19 may be listed. Odd ages are 1v1 and even ones 2v2, and the newest comes
  // first, so row 0 is a 1v1 and row 1 a 2v2.
  for (int age = 1; age <= 25; ++age) {
    LogBattle(age % 2 ? std::vector{game.account, bob} : team, world.server.Now() - age * 4000);
  }
  game.Join();
  Open(screen::RoleDetails{});
  Tap("Tab_2");
  EXPECT_EQ(game.Find<ListView>("List_page").GetItemCount(), 19);
  EXPECT_EQ(Row(0).Find<Label>("Text_historical_time").GetText(), "2025-03-10  10:53");

  TapRow(0);
  EXPECT_EQ(game.GetText("Image_bg_enemy/Text_name"), "Bob");
  EXPECT_EQ(game.GetText("Text_time"), "12:34");
  game.Look("collection-history-1v1");
  // Opening a row must close the one that was open; tapping the open row itself, further down,
  // closes it.
  TapRow(1);
  EXPECT_FALSE(Row(0).IsOpen());
  // The own player was logged second in the team, so his is the name at stand 2 and it is the
  // green one.
  EXPECT_EQ(game.Find("Image_bg_2/Text_name").GetColor(), qz::GREEN);
  game.Look("collection-history-2v2");
  // Each badge at 0.6, three quarters across a left side and a quarter across a right one.
  for (int stand = 1; stand <= 4; ++stand) {
    const Node& side = game.Find(fmt::format("Image_bg_{}", stand));
    const Node& badge = *side.Find("Node_rank").GetChildren().front();
    const Vec2 centre = side.ToLocal(badge.ToWorld(badge.GetSize().At({0.5, 0.5})));
    // The corner lies half a badge's width from the centre in the badge's own space. That
    // distance, measured in the side's space and divided by the half width, is the scale.
    const Vec2 corner = side.ToLocal(badge.ToWorld({badge.GetWidth(), 0}));
    EXPECT_NEAR((corner.x - centre.x) / (badge.GetWidth() / 2), 0.6, 1e-9) << stand;
    EXPECT_NEAR(centre.x, side.GetWidth() * (stand % 2 ? 0.75 : 0.25), 1e-9) << stand;
  }
  TapRow(1);
  EXPECT_FALSE(Row(1).IsOpen());
}

// The caption that the battle's result showed, by its room; kept logs that name none were ranked.
TEST_F(Profile, TheHistoryNamesEachBattlesModeAsItsResultDid) {
  using enum qz::RoomType;
  const auto bob = world.server.CreatePlayer("Bob");
  const std::vector pair{game.account, bob};
  const std::vector team{game.account, bob, world.server.CreatePlayer("Cy"),
                         world.server.CreatePlayer("Dee")};
  const std::vector<std::pair<std::optional<qz::RoomType>, std::string_view>> rooms{
      {Arena, "1V1竞技"},  {Friend, "1V1切磋"},      {AI, "1V1排位"},
      {Single, "1V1排位"}, {Mirror, "1V1排位"},      {std::nullopt, "1V1排位"},
      {Double, "2V2合作"}, {std::nullopt, "2V2合作"}};
  for (int age = 1; const auto& [room, caption] : rooms) {
    // The caption decides who fought, because a log without a room can be of either kind: two
    // players make it 1v1, four make it 2v2.
    const bool isTeam = caption == qz::GetRoomTypeStr(Double);
    // Each battle is 600 older than the one before it, so the rows, newest first, follow the order
    // of the table.
    LogBattle(isTeam ? team : pair, world.server.Now() - 600 * age++, room);
  }
  game.Join();
  Open(screen::RoleDetails{});
  Tap("Tab_2");
  for (int row = 0; const auto& [room, caption] : rooms) {
    EXPECT_EQ(Row(row++).Find<Label>("Text_type").GetText(), caption) << row;
  }
}

TEST_F(Profile, AnotherPlayersHasOneTabAndIgnoresOtherAnswers) {
  const auto bob = world.server.CreatePlayer("Bob");
  const auto cy = world.server.CreatePlayer("Cy");
  world.server.Edit(bob, [](server::Player& player) {
    player.Stats(qz::BattleKind::Single).set_num(3);
    player.Stats(qz::BattleKind::Single).set_win(1);
  });
  game.Join();
  Open(screen::RoleDetails{.player = {{bob.number, "Bob", 2}}});
  // The answer about a third player arrives while Bob's profile is open. Bob's own 1 win in 3
  // battles must stay on show, cut to 33 %.
  g_User->RequestBattleData(cy.number);
  game.Look("collection-profile-other");
  EXPECT_EQ(game.GetText("Image_data_3/Text_num"), "33%");
  EXPECT_FALSE(game.IsShown("Tab_2"));
  EXPECT_FALSE(game.IsShown("Panel_share"));
  // The picture is still there in another's profile, but a tap on it must not open the choice of
  // portraits.
  game.TapAt(game.Find("head_image").GetWorldPosition());
  EXPECT_FALSE(IsOpen(UIModule::PortraitDlg));
}

TEST_F(Profile, AClaimPaysOnceEvenWhenTheTabIsLeft) {
  game.Join();
  const int gold = g_User->GetItemNum(kGold);
  Open(screen::RoleDetails{});
  EXPECT_TRUE(HasRedPoint("Tab_3"));
  Tap("Tab_3");
  EXPECT_FALSE(game.IsShown("Achievement_102")) << "its predecessor is unclaimed";

  // No time passes after this tap, so the tab is left before the claim is settled. The gold must
  // still arrive, and exactly once.
  Tap("Achievement_139/Button", 0);
  Tap("Tab_1", 2);
  EXPECT_TRUE(game.Shows("500")) << "the reward pops up";
  EXPECT_EQ(g_User->GetItemNum(kGold), gold + 500);
  TapOutside();
  Tap("Tab_3");
  // A claimed achievement moves to the end of the list.
  EXPECT_EQ(game.Find<ListView>("List_page").GetItems().back()->GetName(), "Achievement_139");
  EXPECT_TRUE(game.IsShown("Achievement_139/Image_taken"));
}

TEST_F(Profile, TheAchievementsTabsRedPointSitsInItsCornerUntilTheTabIsChosen) {
  game.Join();
  Open(screen::RoleDetails{});
  const Node& tab = game.Find("Tab_3");
  // An assertion, because the line after it dereferences the point.
  ASSERT_TRUE(HasRedPoint("Tab_3"));
  const Vec2 point = tab.GetChildByName("RedPoint")->GetPosition();
  EXPECT_NEAR(point.x, tab.GetWidth() * 0.77, 0.5);
  EXPECT_NEAR(point.y, tab.GetHeight() * 0.82, 0.5);

  Tap("Tab_3");
  EXPECT_FALSE(HasRedPoint("Tab_3"));
  Tap("Tab_1");
  EXPECT_FALSE(HasRedPoint("Tab_3")) << "it comes back only when the screen opens again";
}

TEST_F(Profile, TheAchievementsLoseTheirRedPointWithTheLastClaim) {
  constexpr int kLast = 139;
  // Claims everything completed except one on the server, so that a single claim in the client is
  // the last. Each state is worked out from the record with the claims of the earlier rounds
  // already in it.
  world.server.Edit(game.account, [](server::Player& player) {
    for (const auto& [id, info] : qz::Tables().achievements.GetInfos()) {
      const auto state =
          static_cast<qz::AchieveState>(server::ViewAchievement(player.record, info).receive());
      if (id != kLast && state == qz::AchieveState::Completed) {
        player.record.add_claimed_achievements(id);
      }
    }
  });
  game.Join();
  Open(screen::RoleDetails{});
  EXPECT_TRUE(HasRedPoint("Tab_3"));
  Tap("Tab_3");
  Tap(fmt::format("Achievement_{}/Button", kLast), 2);
  TapOutside();
  g_MC->CloseTopModule();
  // The point is settled when the screen opens, and choosing the tab hides it anyway, so only a
  // fresh screen can show that nothing is left to claim.
  Open(screen::RoleDetails{});
  EXPECT_FALSE(HasRedPoint("Tab_3"));
  EXPECT_FALSE(qz::CheckUpAchieveHighlight());
}

TEST_F(Profile, TheRewardPopsUpThoughTheScreenClosesWhileItsRowLeaves) {
  game.Join();
  Open(screen::RoleDetails{});
  Tap("Tab_3");
  // After 0.3 seconds the claimed row is still on its way out, and the screen is closed under it.
  Tap("Achievement_139/Button", 0.3);
  Tap("Button_back");
  EXPECT_TRUE(game.Shows("x500"));
}

TEST_F(Profile, OnlyAnUnlockedPortraitCanBeChosen) {
  game.Join();
  Open(screen::RoleDetails{});
  // Beside the empty value of the best ranks: the 1v1 badge at 0.5 15 px right and its name 65 px
  // right, the 2v2 ones 215 and 265 px right.
  const Node& value = game.Find("Image_data_4/Text_num");
  const Node& box = *value.GetParent();
  for (const auto& [part, right] : {std::pair{"Node_bestSingle/Node_badge", 15},
                                    {"Node_bestSingle/Node_rank", 65},
                                    {"Node_bestDouble/Node_badge", 215},
                                    {"Node_bestDouble/Node_rank", 265}}) {
    const Node& child = *box.Find(part).GetChildren().front();
    EXPECT_NEAR(box.ToLocal(child.GetWorldPosition()).x - value.GetPosition().x, right, 1e-9)
        << part;
  }
  const Node& badge = *box.Find("Node_bestSingle/Node_badge").GetChildren().front();
  // One unit of the badge's width, carried into the box's space, has the length of the badge's
  // scale.
  EXPECT_NEAR((box.ToLocal(badge.ToWorld({1, 0})) - box.ToLocal(badge.ToWorld({0, 0}))).x, 0.5,
              1e-9);
  Tap("head_image");
  // A panel of 500 by 450 whose list of 500 by 300 stands at its foot; portrait i at
  // 50 + 100 ((i - 1) mod 5) across, and 560 - 100 floor((i - 1) / 5) up an area of 620.
  const Node& panel = game.Find("Image_bg");
  const auto& list = game.Find<ListView>("List_portraits");
  EXPECT_EQ(panel.GetSize(), (Size{500, 450}));
  EXPECT_EQ(list.GetSize(), (Size{500, 300}));
  EXPECT_EQ(panel.ToLocal(list.ToWorld({0, 0})), (Vec2{0, 0}));
  const Node& content = list.GetContent();
  // These places cover the first row, a later column and a later row. Place 7 is in column 1 of
  // row 1, at 150 across and 460 up; place 11 is in column 0 of row 2, at 50 and 360.
  for (const int place : {1, 7, 11}) {
    const Node& item = *list.GetItem(place - 1);
    const Vec2 middle = content.ToLocal(item.ToWorld(item.GetSize().At({0.5, 0.5})));
    EXPECT_NEAR(middle.x, 50 + 100 * ((place - 1) % 5), 1e-9) << place;
    // The height is taken from the top of the content, whose own height may differ from 620.
    EXPECT_NEAR(620 - (content.GetHeight() - middle.y), 560 - 100 * ((place - 1) / 5), 1e-9)
        << place;
  }
  // A locked portrait only tells how to get it. The dialog stays open, which the next tap relies
  // on.
  Tap("Portrait_18", 0.5);
  EXPECT_TRUE(game.Shows(qz::Tables().commanders.GetPortraitInfo(18)->unlock_prompt));
  Tap("Portrait_3");
  EXPECT_FALSE(IsOpen(UIModule::PortraitDlg));
  EXPECT_EQ(PictureOf("head_image"), qz::GetPortrait(3));
  // The choice must reach the server's record and not only the picture on the screen.
  EXPECT_EQ(world.server.Record(game.account).user().image_id(), 3);
}

TEST_F(Profile, TheHeroesANewPlayerHasAreOpenPortraits) {
  game.Join();
  const auto portraitOf = [](const std::string& head) {
    // Keeps the slash, so "/a.png" cannot match a file called "ba.png". A path without a slash
    // would make substr throw.
    const std::string name = head.substr(head.rfind('/'));
    // Walks the ids from 1 up to the first one without a row, so the table must have no gaps; 0
    // then means that no portrait was found.
    for (int id = 1; const auto* row = qz::Tables().commanders.GetPortraitInfo(id); ++id) {
      if (row->file.ends_with(name)) return id;
    }
    return 0;
  };
  ASSERT_FALSE(g_User->GetHeroData().empty());
  for (const auto& [record, hero] : g_User->GetHeroData()) {
    const int portrait = portraitOf(qz::Tables().actors.GetHeroInfo(hero.hid)->head);
    ASSERT_NE(portrait, 0) << hero.hid;
    Open(screen::RoleDetails{});
    Tap("head_image");
    Tap(fmt::format("Portrait_{}", portrait), 0.5);
    EXPECT_FALSE(IsOpen(UIModule::PortraitDlg)) << "the portrait of hero " << hero.hid;
    Tap("Button_back");
  }
}

TEST_F(Profile, SharingLocksTheInterfaceForThreeSecondsOrUntilTheScreenGoes) {
  game.Join();
  Open(screen::RoleDetails{});
  Tap("Button_share1", 2.5);
  EXPECT_FALSE(g_MC->GetEnableUI());
  // Now 3.5 seconds after the tap, past the three of the lock.
  game.Advance(1);
  EXPECT_TRUE(g_MC->GetEnableUI());

  Tap("Button_share2", 0.5);
  // The screen goes half a second into the lock, so only its closing can have lifted it by the
  // check.
  g_MC->CloseTopModule();
  game.Advance(0.5);
  EXPECT_TRUE(g_MC->GetEnableUI());
}

TEST_F(Profile, AFailedScreenshotLeavesTheInterfaceOnAndTheSharePanelHidden) {
  game.Join();
  // A directory already stands where the picture would be written, so writing the file fails.
  std::filesystem::create_directory(qz::GetSettings().writableFolder / "screenshoot.png");
  Open(screen::RoleDetails{});
  Tap("Button_share1", 0.5);
  EXPECT_TRUE(g_MC->GetEnableUI());
  game.Advance(4);
  EXPECT_FALSE(game.IsShown("Panel_share"));
}

TEST_F(Skins, TheFirstOneCanBeChosenThoughTheListLacksIt) {
  game.Join();
  // Set after joining, on the client alone. The list holds 50003 for mode 1 and lacks 50001, which
  // the button then chooses: 50003 drops to 0 and 50001 is added at the end with mode 1.
  g_User->SetMapSkinList({{50003, 1}});
  Open(screen::MapSkinLayer{});
  Tap("Button_buy");
  EXPECT_THAT(g_User->GetMapSkinList(), ElementsAre(MapSkinData{50003, 0}, MapSkinData{50001, 1}));
}

TEST_F(Skins, TheRequestedOneIsBoughtAndChosenForItsModeAlone) {
  // One diamond less than the price, to see the refusal before the purchase.
  Hold({{qz::ItemID::Diamond, 399}});
  game.Join();
  Open(screen::MapSkinLayer{});
  Tap("Tab_2");
  Tap("Skin_50004");
  Tap("Button_buy", 0.5);
  EXPECT_TRUE(ShowsError(qz::ErrorCode::DIAMOND_NOT_ENOUGH));

  Hold({{qz::ItemID::Diamond, 400}});
  game.Advance(4);
  Tap("Button_buy", 0);
  Tap("Button_buy", 0);  // a double tap buys once, and is not refused for what it has bought
  // Another skin is selected while the purchase is under way. The purchase must still go to 50004,
  // the one that was requested.
  Tap("Skin_50002");
  EXPECT_FALSE(ShowsError(qz::ErrorCode::RECEIVED_ALREADY));
  EXPECT_FALSE(game.IsShown("Image_lock"));
  EXPECT_EQ(g_User->GetItemNum(qz::ItemID::Diamond), 0);

  Tap("Skin_50004");
  Tap("Button_buy");
  EXPECT_TRUE(game.IsShown("Skin_50004/Image_inUse"));
  // Only mode 2 has moved to 50004; 50001 keeps mode 1.
  EXPECT_THAT(g_User->GetMapSkinList(),
              ElementsAre(MapSkinData{50001, 1}, MapSkinData{50002, 0}, MapSkinData{50004, 2}));
}

TEST_F(Skins, ARefusedChoiceRestoresTheEarlierOne) {
  game.Join();
  g_User->SetMapSkinList({{50001, 1}, {50003}});  // the server knows nothing of the second
  Open(screen::MapSkinLayer{});
  // The client believes it owns this one, so the choice is sent and the server refuses it. Mode 1
  // must go back to 50001.
  Tap("Skin_50003");
  Tap("Button_buy");
  EXPECT_EQ(game.GetText("Button_buy"), qz::w("a00237"));
  EXPECT_TRUE(game.IsShown("Skin_50001/Image_inUse"));

  Tap("Tab_2");
  Tap("Button_buy");
  EXPECT_TRUE(game.Shows(qz::Tables().missions.GetMapSkinInfo(50002)->access_desc));
}

}  // namespace

}  // namespace client
