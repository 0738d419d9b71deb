// The shipped tutorial, played from outside by a player who taps where it points.
#include <gtest/gtest.h>

#include "battle/GameDataManager.h"
#include "client/app/LocalDataUtil.h"
#include "client/battle/view/MapView.h"
#include "client/guide/GuideManager.h"
#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "support/Folders.h"
#include "support/client/Battles.h"
#include "support/client/Pupil.h"

namespace client {
namespace {

using Groups = std::vector<std::string>;

// The menu goes on to its usual first visit once the tutorial has let go of the player.
bool IsFree() { return !g_MC->IsFirstEnter(qz::UIModule::MainMenu); }

// A new account at the game's first start.
struct Newcomer {
  explicit Newcomer(test::Pupil::Manner manner = {},
                    const test::ScreenShape& shape = test::kScreenShapes[1])
      : game(world, world.server.CreateAccount("ann"), test::TutorialSettings(shape)),
        pupil(game, std::move(manner)) {
    game.LogIn();
  }

  test::World world;
  test::OnlineGame game;
  test::Pupil pupil;
};

class Tutorial : public testing::TestWithParam<test::ScreenShape> {
 protected:
  static test::Pupil::Manner Manner() {
    return {.album = std::string("tutorial-") + GetParam().name,
            .pictured = {"2.1/2", "101/11", "102/5", "103/2"}};
  }
};

TEST_P(Tutorial, LeadsANewPlayerThroughBothLessonsToTheFreeMenu) {
  Newcomer ann(Manner(), GetParam());
  ASSERT_NO_FATAL_FAILURE(ann.pupil.Enrol("Ann", "Button_new"));
  ASSERT_TRUE(ann.pupil.FollowUntil(IsFree, 600));

  EXPECT_EQ(ann.pupil.GetGroups(), (Groups{"0", "0.1", "1", "101", "2.1", "102", "1021", "3.1"}));
  EXPECT_TRUE(g_User->IsAchieveReached(140));
  EXPECT_EQ(g_LD->GetStr("guide"), "3.1");
  EXPECT_TRUE(g_MC->GetEnableUI());
}

TEST_P(Tutorial, TheCareerLessonEndsWithTheBattleInThePlayersHands) {
  test::World world;
  test::OnlineGame ann(world, "Ann", test::TutorialSettings(GetParam()));
  test::Pupil pupil(ann, Manner());
  ann.Join();
  const BattleSceneBase& scene = test::StartGuideBattle(ann, 103);
  ASSERT_TRUE(pupil.FollowTo("103/7"));
  EXPECT_TRUE(test::BattleOf(ann).IsPause());
  ASSERT_TRUE(pupil.FollowTo(""));

  ann.Advance(2);
  EXPECT_FALSE(test::BattleOf(ann).IsPause());
  EXPECT_TRUE(scene.GetMap().IsTouchable());
  ann.Tap("SoldierBtn_1");
  EXPECT_NE(test::BattleOf(ann).focus.GetFocusNode(), nullptr);
}

// The speech about the first soldier's upgrade leaves that soldier in sight.
TEST_P(Tutorial, TheGuideSpeaksBesideTheSoldierItSpeaksOf) {
  constexpr qz::Point kFront{910, 955};  // the tile of the first soldier
  Newcomer ann({}, GetParam());
  ASSERT_NO_FATAL_FAILURE(ann.pupil.Enrol("Ann", "Button_new"));
  ASSERT_TRUE(ann.pupil.FollowTo("101/8"));
  ASSERT_TRUE(ann.game.AdvanceUntil([&] { return ann.game.IsShown("Text_speech"); }, 5));
  ann.game.Advance(1);

  const MapView& map = test::SceneOf(ann.game).GetMap();
  const engine::Rect soldier = engine::Rect::Between(map.GetWorldPosFromMapPos(kFront - qz::Point{30, 20}),
                                                     map.GetWorldPosFromMapPos(kFront + qz::Point{30, 90}));
  const engine::Rect box = ann.game.Find("Image_box").GetWorldBox();
  if (box.Intersects(soldier)) ann.game.Screenshot(fmt::format("speech-over-soldier-{}", GetParam().name));
  EXPECT_FALSE(box.Intersects(soldier));
}

// The speech about the monsters waiting in their pen leaves the pen in sight.
TEST_P(Tutorial, TheGuideSpeaksBesideTheMonsterPenItSpeaksOf) {
  constexpr qz::Point kPen{1450, 370};
  test::World world;
  test::OnlineGame ann(world, "Ann", test::TutorialSettings(GetParam()));
  test::Pupil pupil(ann, {});
  ann.Join();
  const BattleSceneBase& scene = test::StartGuideBattle(ann, 102);
  ASSERT_TRUE(pupil.FollowTo("102/18"));
  ASSERT_TRUE(ann.AdvanceUntil([&] { return ann.IsShown("Text_speech"); }, 5));
  ann.Advance(1);

  const MapView& map = scene.GetMap();
  const engine::Rect pen =
      engine::Rect::Between(map.GetWorldPosFromMapPos(kPen - qz::Point{90, 40}),
                            map.GetWorldPosFromMapPos(kPen + qz::Point{90, 40}));
  for (const char* part : {"Node_speaker/Image_icon", "Image_box"}) {
    const bool covers = ann.Find(part).GetWorldBox().Intersects(pen);
    if (covers) ann.Screenshot(fmt::format("speech-over-pen-{}", GetParam().name));
    EXPECT_FALSE(covers) << part;
  }
}

// The guide, his plate and his speech leave the menu's control that the speech lights up in sight:
// the first chest slot after the first lesson, and for a player of middle experience the training
// camp's button too.
TEST_P(Tutorial, TheGuideStandsClearOfTheMenuControlsHeSpeaksOf) {
  for (const auto& [mode, steps] : {std::pair{"Button_new", Groups{"2.1/2"}},
                                    std::pair{"Button_mid", Groups{"2.2/2", "2.2/3"}}}) {
    Newcomer ann({}, GetParam());
    ASSERT_NO_FATAL_FAILURE(ann.pupil.Enrol("Ann", mode));
    for (const std::string& step : steps) {
      SCOPED_TRACE(step);
      ASSERT_TRUE(ann.pupil.FollowTo(step));
      ASSERT_TRUE(ann.game.AdvanceUntil([&] { return ann.game.IsShown("Text_speech"); }, 5));
      ann.game.Advance(1);

      const engine::Rect lit = ann.game.Find("spotlight").GetWorldBox();
      for (const char* part : {"Node_speaker/Image_icon", "Node_speaker/Text_name", "Image_box"}) {
        const bool covers = ann.game.Find(part).GetWorldBox().Intersects(lit);
        if (covers)
          ann.game.Screenshot(fmt::format("guide-over-{}-{}", step.substr(0, 3), GetParam().name));
        EXPECT_FALSE(covers) << part;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Tutorial, testing::ValuesIn(test::kScreenShapes),
                         [](const auto& info) { return info.param.name; });

class TutorialModes : public testing::TestWithParam<test::ScreenShape> {
 protected:
  static test::Pupil::Manner Manner(const char* mode) {
    return {.album = fmt::format("tutorial-{}-{}", mode, GetParam().name),
            .pictured = {"2.2/3", "3.2/1", "3.3/3"}};
  }
};

TEST_P(TutorialModes, AMidPlayerHasOneLessonAndATour) {
  Newcomer ann(Manner("mid"), GetParam());
  ASSERT_NO_FATAL_FAILURE(ann.pupil.Enrol("Ann", "Button_mid"));
  ASSERT_TRUE(ann.pupil.FollowUntil(IsFree));
  EXPECT_EQ(ann.pupil.GetGroups(), (Groups{"0", "0.1", "1", "101", "2.2", "3.2"}));
  EXPECT_TRUE(g_User->IsAchieveReached(139));
  EXPECT_EQ(g_LD->GetStr("guide"), "2.2,3.2");
  EXPECT_TRUE(g_MC->GetEnableUI());
}

TEST_P(TutorialModes, AnOldPlayerGetsTheFirstLessonsChestWithoutPlayingIt) {
  Newcomer ann(Manner("old"), GetParam());
  ASSERT_NO_FATAL_FAILURE(ann.pupil.Enrol("Ann", "Button_old"));
  ASSERT_TRUE(ann.pupil.FollowUntil(IsFree));
  EXPECT_EQ(ann.pupil.GetGroups(), (Groups{"0", "0.1", "3.3"}));
  EXPECT_TRUE(g_User->IsAchieveReached(139));
  EXPECT_TRUE(g_MC->GetEnableUI());
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialModes, testing::ValuesIn(test::kScreenShapes),
                         [](const auto& info) { return info.param.name; });

TEST(TutorialMidPlayer, KeepsTheLessonThroughABackPressInTheDungeon) {
  Newcomer ann;
  ASSERT_NO_FATAL_FAILURE(ann.pupil.Enrol("Ann", "Button_mid"));
  ASSERT_TRUE(ann.pupil.FollowTo("1/4"));
  ann.game.Advance(1);
  ann.game.PressBack();
  ASSERT_TRUE(ann.pupil.FollowUntil(IsFree));
  EXPECT_EQ(ann.pupil.GetGroups(), (Groups{"0", "0.1", "1", "101", "2.2", "3.2"}));
}

TEST(TutorialChoice, TheLateAnswerToAnAbandonedChoiceChangesNothing) {
  Newcomer ann;
  ASSERT_TRUE(ann.pupil.FollowTo("0/1") && ann.pupil.FollowTo(""));
  ann.game.TypeInto("Edit_name", "Ann");
  ann.game.Tap("Button_1");
  ASSERT_TRUE(ann.pupil.FollowTo("0.1/1") && ann.pupil.FollowTo(""));

  ann.world.HoldServer(true);
  for (const char* button : {"Button_old", "Button_new"}) {
    ann.game.Tap(button);
    ann.game.Advance(0.7);
    ann.game.TapText(qz::w("a00004"));
  }
  ASSERT_TRUE(ann.pupil.FollowTo("1/2"));
  ann.world.HoldServer(false);
  ann.game.Advance(1);
  EXPECT_EQ(ann.pupil.GetStep(), "1/2");
  // The server has counted the first lesson as won, and the tutorial goes on from there.
  EXPECT_TRUE(ann.pupil.FollowTo("2.1/1"));
}

TEST(TutorialResuming, StartsTheUnfinishedLessonAgainAndNoEarlierOne) {
  test::World world;
  const test::Account account = world.server.CreateAccount("ann");
  const test::TempFolder device;
  Settings settings = test::TutorialSettings();
  settings.writableFolder = device.path();

  const auto playUntil = [&](const std::string& step, const std::string& mode = "") {
    test::OnlineGame game(world, account, settings);
    test::Pupil pupil(game, {});
    game.LogIn();
    if (!mode.empty()) pupil.Enrol("Ann", mode);
    EXPECT_TRUE(pupil.FollowTo(step));
    return pupil.GetGroups();
  };
  playUntil("101/11", "Button_new");
  EXPECT_EQ(playUntil("102/2"), (Groups{"1", "101", "2.1", "102"}));
  EXPECT_EQ(playUntil("102/1"), (Groups{"2.1", "102"}));
}

class RestlessPlayer : public testing::TestWithParam<int> {};

TEST_P(RestlessPlayer, CannotLoseTheWayInEitherLesson) {
  const unsigned seed = GetParam();
  test::World world;
  test::OnlineGame ann(world, world.server.CreateAccount("ann"),
                       test::TutorialSettings(test::kScreenShapes[seed % 3]));
  test::Pupil pupil(ann, {.reaction = 0.03, .restless = seed});
  ann.Join();

  test::StartGuideBattle(ann, 101);
  ASSERT_TRUE(pupil.FollowUntil([&] { return pupil.GetStep() == "101/33"; }, 150));
  test::StartGuideBattle(ann, 102);
  ASSERT_TRUE(pupil.FollowUntil([&] { return pupil.GetStep() == "102/19"; }, 100));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RestlessPlayer, testing::Range(1, 4));

}  // namespace
}  // namespace client
