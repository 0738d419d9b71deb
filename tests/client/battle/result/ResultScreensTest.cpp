/*
 * Brings battles of each kind to an end, offline or against the test server, and checks what the
 * result screens show, what is recorded for the player and where the way out leads. A battle is
 * ended by naming its loser, by a surrender or by opening the result with figures made up for the
 * test. The server can be held or a link dropped in between, to see that late answers still count.
 * The tests then leave by a tap or the next button and wait until the battle scene is gone. Looks
 * at several window shapes, the experience rows and the pause dialog's surrender and vote complete
 * the set.
 */
#include <gtest/gtest.h>

#include <deque>

#include "battle/GameDataManager.h"
#include "client/battle/BattleScreens.h"
#include "client/battle/result/ExpRow.h"
#include "client/player/UserDataManager.h"
#include "client/screens/login/LoginScene.h"
#include "client/ui/BaseDlg.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/AchievementToast.h"
#include "client/ui/popups/InformationManager.h"
#include "client/ui/popups/WaitingDlg.h"
#include "rules/GameTables.h"
#include "rules/Growth.h"
#include "rules/Players.h"
#include "support/client/Battles.h"

namespace client {
namespace {

// Once the hint shows, a touch anywhere leaves the result, so this point has no meaning of its
// own.
constexpr Vec2 kAnywhere{40, 300};

// GetApp is called for its effect and its result is dropped: GetRunning takes no game, so with
// several alive the one that is meant has to be made current first.
bool IsInBattle(test::Game& game) {
  game.GetApp();
  return BattleSceneBase::GetRunning() != nullptr;
}

// Ends the battle at once, without a fight, by naming the losing side: a player on the left who is
// to win makes the right the loser. The own side is known only once the battle has begun, so this
// must come after the start.
void EndBattle(test::Game& game, bool won) {
  battle::GameDataManager& battle = test::BattleOf(game);
  const qz::WorldType own = *battle.room.selfWorld;
  battle.SetLoser(won ? qz::GetOtherWorld(own) : own);
}

// The tap must wait for the hint, as an earlier one does not leave. A failed ASSERT returns from
// this helper alone, and the calling test goes on.
void TapToLeave(test::Game& game) {
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.IsShown("Text_hint"); }, 30));
  game.TapAt(kAnywhere);
  EXPECT_TRUE(game.AdvanceUntil([&] { return !IsInBattle(game); }, 30));
}

// This only sends the command. Callers let time pass before they end the battle, so that the unit
// is really built and can earn experience.
void Build(test::Game& game, int unitId, int tile) {
  test::BattleOf(game).SendUnitCommand(test::BuildAtPrice(unitId, tile));
}

void OpenPause(test::Game& game) {
  game.Tap("Button_pause");
  game.Advance(1);
}

// Goes through the pause dialog and its confirmation and returns right after the last tap. What
// follows from it reaches the players later, so callers wait for it themselves.
void Surrender(test::Game& game) {
  OpenPause(game);
  game.Tap("Button_action");
  game.Advance(1);
  game.TapText(qz::w("a00004"));
}

TEST(ResultScreens, AFirstTutorialWinIsReportedAlsoOverALostLink) {
  test::World world;
  test::OnlineGame ann(world, world.server.CreateAccount("ann"));
  ann.Join();
  test::StartGuideBattle(ann, 101);

  // The link goes before the battle ends, so the win cannot be reported at that moment. The
  // achievement checked at the end shows that the report got through after all.
  world.server.DropLink(ann.account);
  EndBattle(ann, true);
  // This touch comes before the hint and must not close the result: TapToLeave still has to find
  // the hint on the screen.
  ann.TapAt(kAnywhere);
  ann.Look("result-tutorial", 2);
  TapToLeave(ann);
  EXPECT_TRUE(g_User->IsAchieveReached(139));
}

TEST(ResultScreens, APracticeBattleBeforeAnyLoginLeavesToTheLogin) {
  client::Settings settings = test::TestSettings();
  // With this set, the app starts straight into a battle. There is no World here, so neither a
  // server nor an account stands behind it.
  settings.Debug_Tag = true;
  test::Game game(settings);
  ASSERT_TRUE(game.GetApp().Start());
  ASSERT_TRUE(game.AdvanceUntil([&] { return IsInBattle(game); }, 10));

  EndBattle(game, false);
  TapToLeave(game);
  EXPECT_TRUE(game.AdvanceUntil(
      [&] { return dynamic_cast<LoginScene*>(&game.GetScene()) != nullptr; }, 10));
}

TEST(ResultScreens, ALostLessonReportsNothingAndTheBackKeyLeaves) {
  test::World world;
  test::OnlineGame ann(world, world.server.CreateAccount("ann"));
  ann.Join();
  test::StartGuideBattle(ann, 101);

  // The shop is open as the battle ends. The result has to put it away, or its buy button would
  // still be there to be seen.
  g_MC->OpenModule(screen::BuyMonster{});
  EndBattle(ann, false);
  ann.Look("result-defeat", 2);
  EXPECT_FALSE(ann.IsShown("Button_buy")) << "the shop would shine through the result";
  // This stands in for the back key. No tap and no wait for the hint comes before it, and the
  // battle must be left all the same.
  g_MC->CloseTopModule();
  EXPECT_TRUE(ann.AdvanceUntil([&] { return !IsInBattle(ann); }));
  EXPECT_FALSE(g_User->IsAchieveReached(139));
}

TEST(ResultScreens, OnlyAMissionsFirstClearEarnsExperience) {
  test::World world;
  test::OnlineGame ann(world, "Ann");
  ann.Join();
  const qz::MissionInfo& mission = *qz::Tables().missions.GetMissionInfo(101);
  const int unitId = mission.units.front();
  const int quality = qz::Tables().strong.GetSoldierStrongInfo(unitId)->quality;
  // The expected growth starts from an empty level and adds the mission's experience once. Both
  // passes compare with this same value, so a second clear that paid again would show up as too
  // much experience.
  const qz::UnitLevel grown = qz::CalSoldierUpgrade({}, quality, mission.exp, 100);

  for (const bool first : {true, false}) {
    test::StartMission(ann, 101);
    EndBattle(ann, true);
    ann.Look(first ? "result-mission" : "result-mission-again", 5);
    EXPECT_EQ(ann.IsShown("text_add"), first);
    // What the detail promised is shown as paid, once.
    EXPECT_EQ(ann.IsShown("Panel_awards"), first);
    EXPECT_EQ(ann.Shows(fmt::format("x{}", mission.award.back().num)), first);
    TapToLeave(ann);
    EXPECT_TRUE(g_User->GetMissionData(101));
    EXPECT_EQ(g_User->GetUnitData(unitId)->level, grown.level);
    EXPECT_EQ(g_User->GetUnitData(unitId)->exp, grown.exp);
  }
}

class MissionResultShapes : public testing::TestWithParam<test::ScreenShape> {};

TEST_P(MissionResultShapes, AFirstClearShowsItsAwardsAndExperienceApart) {
  test::World world;
  test::OnlineGame ann(world, "Ann", test::TestSettings(GetParam()));
  ann.Join();
  test::StartMission(ann, 101);
  EndBattle(ann, true);
  ann.Look(fmt::format("result-mission-{}", GetParam().name), 5);
  const Rect awards = ann.Find("Panel_awards").GetWorldBox();
  const Rect exp = ann.Find("Panel_exp").GetWorldBox();
  const Rect hint = ann.Find("Text_hint").GetWorldBox();
  // Heights count upwards here. If the experience panel is 200 high with its top at 300, the
  // awards must end above 320, as its title rises a little over the panel's edge.
  EXPECT_GT(awards.Bottom(), exp.Top() + exp.size.height * 0.1)
      << "the experience's title stands clear of the awards";
  EXPECT_GE(exp.Bottom(), hint.Top());
}

INSTANTIATE_TEST_SUITE_P(AtEveryShape, MissionResultShapes, testing::ValuesIn(test::kScreenShapes),
                         testing::PrintToStringParamName());

TEST(ResultScreens, AMissionsClearIsRecordedThoughItsAnswerOutlastsTheScreen) {
  test::World world;
  test::OnlineGame ann(world, "Ann");
  ann.Join();
  test::StartMission(ann, 101);

  // The server is held before the battle ends, so the answer cannot arrive while the result is up.
  // The scene is then replaced, and the clear must still be recorded once the answer comes, with
  // no screen left to receive it.
  world.HoldServer(true);
  EndBattle(ann, true);
  ann.Advance(1);
  ann.RunEmptyScene();
  EXPECT_FALSE(g_User->GetMissionData(101));
  world.HoldServer(false);
  EXPECT_TRUE(ann.AdvanceUntil([] { return g_User->GetMissionData(101); }));
}

TEST(ResultScreens, ARankedWinLeadsToTheRankAnimationAndALossToTheMenu) {
  test::World world;
  test::OnlineGame ann(world, "Ann", test::TestSettings(test::kScreenShapes[1]));
  test::OnlineGame bob(world, "Bob", test::TestSettings(test::kScreenShapes[0]));
  ann.Join();
  bob.Join();
  test::StartNetworkBattle({&ann, &bob});
  int tile = 0;
  // The tile is raised before use, so the seven units stand on tiles 1 to 7. Unit 1003 is built
  // twice, which the experience below depends on.
  for (const int unitId : {1003, 1000, 1003, 1006, 1008, 1011, 1014}) Build(ann, unitId, ++tile);
  Build(bob, 1000, 1);
  ann.Advance(2);

  Surrender(bob);
  ASSERT_TRUE(ann.AdvanceUntil([&] { return ann.IsShown("Button_next"); }, 30));
  ann.Look("result-ranked-win", 2);
  bob.Look("result-ranked-loss");
  // The way on is a long blue button in the middle of the foot, a tenth up the screen's panel.
  for (test::OnlineGame* game : {&ann, &bob}) {
    const Button& next = game->Find<Button>("Button_next");
    const Node& panel = *next.GetParent()->GetParent();
    // The button sits two levels below the panel, so its place is turned into the panel's own
    // coordinates first. On a panel of 1000 by 600 it must be at (500, 60), give or take half a
    // unit.
    const Vec2 place = panel.ToLocal(next.GetWorldPosition());
    EXPECT_NEAR(place.x, panel.GetSize().width * 0.5, 0.5);
    EXPECT_NEAR(place.y, panel.GetSize().height * 0.1, 0.5);
    EXPECT_EQ(next.GetPictureName(), "UI/button/lanse1_chang_button.png");
  }
  EXPECT_TRUE(ann.Shows("Ann"));
  // The first row is unit 1003: two were built and a win earns ten for each, which gives one row
  // of 20. The same 20 must then be in the player's records.
  EXPECT_EQ(ann.Find<ListView>("List_exp").GetItem(0)->Find<Label>("text_add").GetText(), "20");
  EXPECT_EQ(g_User->GetUnitData(1003)->exp, 20);

  // The next button is hidden while the picture is shared and has to be back after about three
  // seconds, as the following tap needs it.
  ann.Tap("Button_share2");
  EXPECT_FALSE(ann.IsShown("Button_next"));
  ann.Advance(3.1);
  ann.Tap("Button_next");
  ann.Advance(1);
  // The result is gone but the battle scene is still running, because the rank animation plays
  // over it. The loser's button below leaves the battle directly.
  EXPECT_TRUE(IsInBattle(ann));
  EXPECT_FALSE(g_MC->IsModuleShowing(qz::UIModule::FightOver));

  bob.Tap("Button_next");
  EXPECT_TRUE(bob.AdvanceUntil([&] { return !IsInBattle(bob); }));
}

// Each seat rolls what it built itself, whichever its window's shape; a seat that built nothing
// has nothing to roll, and its best players stand alone.
TEST(ResultScreens, EverySeatOfATeamBattleRollsItsOwnExperienceAtItsShape) {
  test::World world;
  std::deque<test::OnlineGame> games;
  std::vector<test::OnlineGame*> all;
  const test::ScreenShape low{"1024x576", {1024, 576}};
  for (const test::ScreenShape& shape :
       {test::kScreenShapes[0], test::kScreenShapes[1], test::kScreenShapes[2], low}) {
    all.push_back(&games.emplace_back(world, shape.name, test::TestSettings(shape)));
    games.back().Join();
  }
  test::StartNetworkBattle(all, qz::RoomType::Double);
  // The search compares the id of each battle with the wanted one, then goes through the iterator
  // and the stored pointer to the game. The id must be one of the four seats.
  const auto seat = [&](int playerId) -> test::OnlineGame& {
    return **std::ranges::find(
        all, playerId, [](test::Game* game) { return test::BattleOf(*game).room.playerId; });
  };
  // Seats 1 and 3 hold the left, which gives up; a loss earns one a unit, a win ten.
  const std::map<int, std::vector<int>> built{{2, {1000}}, {3, {1000, 1003}}, {4, {1003, 1003}}};
  // Rows go by kind of unit, not by unit built: seat 4's two of 1003 make one row of 20 for the
  // win, while seat 3's two different units make two rows of 1 for the loss.
  const std::map<int, std::vector<std::string>> gains{
      {1, {}}, {2, {"10"}}, {3, {"1", "1"}}, {4, {"20"}}};
  for (const auto& [playerId, units] : built) {
    int tile = 0;
    for (const int unitId : units) Build(seat(playerId), unitId, ++tile);
  }
  seat(1).Advance(2);
  test::Concede(seat(1));

  for (const auto& [playerId, expected] : gains) {
    test::OnlineGame& game = seat(playerId);
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.IsShown("Button_next"); }, 30)) << playerId;
    game.Look(fmt::format("result-team-seat{}", playerId), 0);
    std::vector<std::string> shown;
    const ListView& list = game.Find<ListView>("List_exp");
    for (int row = 0; row < list.GetItemCount(); ++row) {
      shown.push_back(list.GetItem(row)->Find<Label>("text_add").GetText());
    }
    EXPECT_EQ(shown, expected) << playerId;
    EXPECT_EQ(game.IsShown("Panel_exp"), !expected.empty()) << playerId;
    const Rect screen{{}, game.GetDirector().GetSceneSize()};
    const Rect panel = game.Find("Panel_exp").GetWorldBox();
    if (!expected.empty()) {
      // Cutting a box to the screen leaves it unchanged only if it lies wholly inside, so this one
      // comparison covers all four edges.
      EXPECT_EQ(panel.Intersection(screen), panel) << playerId;
    }
  }
}

TEST(ResultScreens, AnArenaWonByASurrenderEndsOverItsBattle) {
  test::World world;
  test::OnlineGame ann(world, "Ann");
  test::OnlineGame bob(world, "Bob");
  for (test::OnlineGame* game : {&ann, &bob}) world.server.SetArenaRun(game->account, 2, 0);
  ann.Join();
  bob.Join();
  test::StartNetworkBattle({&ann, &bob}, qz::RoomType::Arena);
  ann.Advance(2);
  // The fog has to be seen first, or its absence after the result would prove nothing.
  ASSERT_TRUE(ann.IsShown("Fog"));
  Surrender(bob);
  // The server rules on the battle before it answers: a slow verdict is waited for in view.
  ASSERT_TRUE(ann.AdvanceUntil([&] { return ann.Shows(qz::w("a00117")); }, 30));
  // The server is held only after Ann has been told of the surrender. Held any earlier, it would
  // keep back the surrender itself and the battle would not end.
  world.HoldServer(true);
  ASSERT_TRUE(ann.AdvanceUntil([&] { return test::BattleOf(ann).IsGameOver(); }, 10));
  ann.Advance(1.5);
  EXPECT_NE(ann.FindByType<WaitingDlg>(), nullptr);
  ann.Look("result-waiting-for-verdict", 0);
  world.HoldServer(false);
  ASSERT_TRUE(ann.AdvanceUntil([&] { return ann.IsShown("Button_next"); }, 30));
  EXPECT_EQ(ann.FindByType<WaitingDlg>(), nullptr);
  // The other side is no secret any more: the fallen King is seen, and the result stands over it.
  EXPECT_FALSE(ann.IsShown("Fog"));
  EXPECT_FALSE(bob.IsShown("Fog"));
  ann.Look("result-arena-surrender-win", 0);
  bob.Look("result-arena-surrender-loss", 0);
}

TEST(ResultScreens, AnArenaResultWithUnknownBestsShowsNoExperienceAndAsksAgainAfterARejoin) {
  test::World world;
  test::OnlineGame ann(world, "Ann", test::TestSettings(test::kScreenShapes[2]));
  ann.Join();
  test::StartGuideBattle(ann);
  Build(ann, 1000, 1);
  ann.Advance(1);

  // The result is opened by hand with a single best, player 1's attack of 1234. The rest stay
  // unknown, and no experience may be shown although a unit was built.
  g_MC->OpenModule(screen::FightOver{{.type = qz::RoomType::Arena,
                                      .bWin = true,
                                      .bests = {.max_attack = {.value = 1234, .playerId = 1}}}});
  ann.Advance(4.9);
  // The link is dropped while the result is still up without its next button. The button can then
  // come only if the screen asks again once the player is back.
  world.server.DropLink(ann.account);
  ASSERT_TRUE(ann.AdvanceUntil([&] { return ann.IsShown("Button_next"); }, 30));
  ann.Look("result-arena");
  EXPECT_FALSE(ann.IsShown("text_add"));
  EXPECT_EQ(ann.GetText("Panel_1/Text_num"), "1234");
  ann.Tap("Button_next");
  EXPECT_TRUE(ann.AdvanceUntil([&] { return !IsInBattle(ann); }));
}

TEST(ResultScreens, RecordsThatArriveBeforeTheScreenAsksStillLeadOn) {
  for (const bool isArena : {false, true}) {
    test::World world;
    test::OnlineGame ann(world, "Ann");
    ann.Join();
    test::StartGuideBattle(ann);
    world.HoldServer(true);
    g_MC->OpenModule(screen::FightOver{
        {.type = isArena ? qz::RoomType::Arena : qz::RoomType::Friend, .bWin = false}});
    ann.Advance(0.5);
    // An arena result waits for a different event than a friendly battle. With the server held,
    // nothing but the event sent here can bring the button, and it comes before the screen has
    // asked for anything.
    if (isArena) {
      qz::dispatchEvent(qz::ARENA_UPDATE{});
    } else {
      qz::dispatchEvent(qz::USERDATA_BATTLE_UPDATE{});
    }
    EXPECT_TRUE(ann.AdvanceUntil([&] { return ann.IsShown("Button_next"); }, 2)) << isArena;
    world.HoldServer(false);
    ann.Tap("Button_next");
    EXPECT_TRUE(ann.AdvanceUntil([&] { return !IsInBattle(ann); })) << isArena;
  }
}

TEST(ResultScreens, AReplayComparesTheSides) {
  test::World world;
  test::OnlineGame ann(world, "Ann");
  ann.Join();
  for (const int players : {2, 4}) {
    test::StartBattle(ann, test::ReplayParams(players));
    g_MC->OpenModule(
        screen::FightOver{{.type = qz::RoomType::Video,
                           .win = qz::WorldType::Right,
                           .sides = {.power = {500, 450}, .wood = {10.9, 2000}, .kills = {7, 7}}}});
    ann.Look(fmt::format("result-replay-{}", players));

    EXPECT_EQ(ann.Find<Sprite>("Image_result_0").GetPictureName(), "UI/words/wenzi_shengli.png");
    // Players 1 and 3 on the left, 1 and 2 on the upper line.
    const Node& panel = ann.Find("Image_bg");
    for (int id = 1; id <= players; ++id) {
      const Node& seat = ann.Find(fmt::format("Seat_{}", id));
      // Worked through: seat 1 gets (0.2, 0.55), seat 2 (0.8, 0.55), seat 3 (0.2, 0.25) and seat 4
      // (0.8, 0.25), as shares of the panel. The whole-number division moves seats 3 and 4 to the
      // lower line.
      const Vec2 share{0.2 + ((id - 1) % 2) * 0.6, 0.55 - ((id - 1) / 2) * 0.3};
      EXPECT_NEAR(seat.GetPosition().x, panel.GetWidth() * share.x, 0.5) << id;
      EXPECT_NEAR(seat.GetPosition().y, panel.GetHeight() * share.y, 0.5) << id;
      EXPECT_DOUBLE_EQ(seat.Find("Node_portrait").GetScaleX(), 0.6) << id;
    }
    // The wood was 10.9: the figure is cut, not rounded up to 11.
    EXPECT_EQ(ann.GetText("Text_wood"), "10");
    EXPECT_EQ(ann.Find("Text_power_0").GetColor(), qz::WHITE);
    // The higher figure is coloured: 500 against 450 marks the left side's power and leaves the
    // right's white. Kills are level at 7, and then both sides are marked.
    for (const char* label : {"Text_power", "Text_monster", "Text_monster_0"}) {
      EXPECT_NE(ann.Find(label).GetColor(), qz::WHITE) << label;
    }
    TapToLeave(ann);
  }
}

class ResultLooks : public testing::TestWithParam<test::ScreenShape> {};

// Three battles follow one another in the same game, so each result must also leave the menu fit
// to start the next. How they fit the shape is left to the pictures.
TEST_P(ResultLooks, OfflineResultsFitTheScreen) {
  const std::string shape = GetParam().name;
  test::World world;
  test::OnlineGame ann(world, "Ann", test::TestSettings(GetParam()));
  ann.Join();

  test::StartMission(ann, 101);
  EndBattle(ann, true);
  ann.Look("result-mission-" + shape, 7);
  TapToLeave(ann);

  test::StartGuideBattle(ann, 101);
  EndBattle(ann, false);
  ann.Look("result-defeat-" + shape, 2);
  TapToLeave(ann);

  test::StartBattle(ann, test::ReplayParams(4));
  g_MC->OpenModule(screen::FightOver{{.type = qz::RoomType::Video,
                                      .win = qz::WorldType::Left,
                                      .sides = {.power = {1500, 1450}, .kills = {70, 77}}}});
  ann.Look("result-replay-" + shape);
  TapToLeave(ann);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ResultLooks, testing::ValuesIn(test::kScreenShapes),
                         [](const auto& info) { return info.param.name; });

class ResultBanner : public testing::TestWithParam<test::ScreenShape> {};

// The first battle's achievement comes up as its result shows: the banner keeps its place, and the
// result's band and the best players' cards stand clear of it.
TEST_P(ResultBanner, TheFirstAchievementComesUpClearOfTheBandAndTheCards) {
  const std::string shape = GetParam().name;
  test::World world;
  test::OnlineGame ann(world, "Ann", test::TestSettings(GetParam()));
  ann.Join();
  test::StartNetworkBattle({&ann});
  Build(ann, 1000, 1);
  ann.Advance(2);
  test::Concede(ann);
  ASSERT_TRUE(ann.AdvanceUntil([&] { return ann.IsShown("Panel_exp"); }, 30));
  // The cards and the panel need time to reach their places. The boxes compared below would
  // otherwise be those of parts still on the move.
  ann.Advance(3);
  InformationManager::GetInstance().addAchievementText(139);
  ASSERT_TRUE(ann.AdvanceUntil([&] { return ann.FindByType<AchievementToast>() != nullptr; }, 2));
  ann.Look("result-achievement-" + shape, 0.5);
  const Rect banner = ann.FindByType<AchievementToast>()->GetWorldBox();
  for (const char* part :
       {"Image_decoration", "Image_win", "Panel_1", "Panel_2", "Panel_3", "Panel_4"}) {
    EXPECT_FALSE(banner.Intersects(ann.Find(part).GetWorldBox())) << part << " at " << shape;
  }
}

// The fourth shape is not in the common list and is added by hand. The shape's name becomes part
// of the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, ResultBanner,
                         testing::Values(test::kScreenShapes[0], test::kScreenShapes[1],
                                         test::kScreenShapes[2],
                                         test::ScreenShape{"1024x576", {1024, 576}}),
                         [](const auto& info) { return info.param.name; });

TEST(ExpRow, RollsThroughLevelsAndStopsAtTheCap) {
  test::Game game;
  game.RunEmptyScene();
  constexpr int kUnit = 1000;
  const int quality = qz::Tables().strong.GetSoldierStrongInfo(kUnit)->quality;
  const int cap = qz::Rules().ROLE_MAX_LEVEL;
  auto& list = game.GetScene().Add<ListView>(Size{400, 200});
  // The first row has 40 and gains 30. Of these 70, level 1 uses up 50 and level 2 starts with 20.
  // The second stands one point short of the cap, so nearly all of its 500 is left over and
  // dropped.
  ExpRow::CreateRole(
      list, {{kUnit, 1, 40, 30}, {kUnit, cap - 1, qz::CalSoldierExp(cap - 1, quality) - 1, 500}});
  game.Advance(6);

  const auto read = [&](int row) {
    std::string texts;
    // Each text is followed by a space, the last one too, which is why the expected strings end in
    // one.
    for (const char* name : {"Text_LV", "text_nowExp", "text_needExp", "text_add"}) {
      texts += list.GetItem(row)->Find<Label>(name).GetText() + " ";
    }
    return texts;
  };
  const int need = qz::CalSoldierExp(2, quality);
  EXPECT_EQ(read(0), fmt::format("LV2 20 {} 30 ", need));
  // The bar counts in percent: 20 of need is 100 * 20 / need, hence the 2000.
  EXPECT_NEAR(list.GetItem(0)->Find<ProgressBar>("LoadingBar").GetPercent(), 2000.0 / need, 0.01);
  EXPECT_EQ(read(1), "Max 0 0 500 ");
}

TEST(PauseDlg, LeavesAnOfflineBattleThatGoesOnBehindIt) {
  test::World world;
  test::OnlineGame ann(world, "Ann");
  ann.Join();
  test::StartMission(ann);
  ann.Advance(1);
  OpenPause(ann);
  ann.Look("pause");
  // The dialog does not stop the battle, not even offline, so whatever is open here must cope with
  // a battle that moves on.
  EXPECT_FALSE(test::BattleOf(ann).IsPause());
  // The dialog has no close button: a touch beside its panel, as in the menu's settings, closes it.
  ann.TapAt({4, 4});
  ann.Advance(1);
  EXPECT_FALSE(g_MC->IsModuleShowing(qz::UIModule::Pause));
  EXPECT_TRUE(IsInBattle(ann));
  OpenPause(ann);
  // Offline this leaves at once. The online surrender asks for a confirmation after the same
  // button.
  ann.Tap("Button_action");
  EXPECT_TRUE(ann.AdvanceUntil([&] { return !IsInBattle(ann); }));
}

TEST(PauseDlg, ATeamVotesOnSurrenderFromWaveSevenOnceAWave) {
  test::World world;
  test::OnlineGame ann(world, "Ann"), bob(world, "Bob"), cy(world, "Cy"), di(world, "Di");
  const std::vector<test::OnlineGame*> games{&ann, &bob, &cy, &di};
  for (test::OnlineGame* game : games) game->Join();
  test::StartNetworkBattle(games, qz::RoomType::Double);
  const std::optional<int> partnerId = qz::GetTeamatePlayerId(*test::BattleOf(ann).room.playerId);
  test::Game& partner = **std::ranges::find(
      games, partnerId, [](test::Game* game) { return test::BattleOf(*game).room.playerId; });
  // Each seat holds its own copy of the battle, so the wave is set in all four. Otherwise the
  // asker and the partner would disagree on whether a vote is due.
  const auto setWave = [&](int wave) {
    for (test::Game* game : games) test::BattleOf(*game).waves.SetCurWave(wave);
  };
  // The touch beside the panel closes the dialog again, so the next try starts from the open
  // battle.
  const auto expectRefusal = [&](const char* key) {
    OpenPause(ann);
    ann.Tap("Button_action");
    EXPECT_TRUE(ann.Shows(qz::w(key))) << key;
    ann.TapAt({5, 5});
    ann.Advance(1);
  };
  const auto awaitVote = [&] {
    return partner.AdvanceUntil([&] { return partner.IsShown("Button_yield"); });
  };

  setWave(6);
  expectRefusal("a00250");

  setWave(7);
  Surrender(ann);
  ASSERT_TRUE(awaitVote());
  partner.Look("surrender-vote");
  partner.Tap("Button_refuse");
  EXPECT_TRUE(ann.AdvanceUntil([&] { return ann.Shows(qz::w("a00264")); }));
  // Wave 7 has had its vote, so a second request in it is refused with another text than the one
  // for coming too early. Moving to wave 8 opens the vote again.
  expectRefusal("a00251");

  // The time runs out under the confirmation, which still counts.
  setWave(8);
  Surrender(ann);
  ASSERT_TRUE(awaitVote());
  partner.Tap("Button_yield");
  // The partner has pressed yes but not yet confirmed it. The vote's own button disappears when
  // its time is up, and the confirmation left standing must still carry the answer.
  ASSERT_TRUE(partner.AdvanceUntil([&] { return !partner.IsShown("Button_yield"); }, 11));
  partner.TapText(qz::w("a00004"));
  ASSERT_TRUE(ann.AdvanceUntil([&] { return ann.IsShown("Button_next"); }, 30));
  // Ann's side asked for the surrender, so it is her own side that must be recorded as the loser.
  EXPECT_EQ(test::BattleOf(ann).outcome.GetLoser(), test::BattleOf(ann).room.selfWorld);
}

}  // namespace
}  // namespace client
