// The shipped tutorial, played from outside by a player who taps where it points.
#include <gtest/gtest.h>

#include "battle/GameDataManager.h"
#include "client/app/LocalDataUtil.h"
#include "client/guide/GuideManager.h"
#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "support/client/Battles.h"
#include "support/client/Pupil.h"

namespace client {
namespace {

using Groups = std::vector<std::string>;

// The menu opens the activity centre once the tutorial has let go of the player.
bool IsFree() { return g_MC->IsModuleShowing(qz::UIModule::Activity); }

class NewPlayer : public testing::TestWithParam<test::ScreenShape> {};

TEST_P(NewPlayer, IsLedFromTheNameDialogThroughBothLessonsToTheFreeMenu) {
  test::World world;
  test::OnlineGame ann(world, world.server.CreateAccount("ann"), test::TutorialSettings(GetParam()));
  test::Pupil pupil(ann, {.album = std::string("tutorial-") + GetParam().name});
  ann.LogIn();
  ASSERT_NO_FATAL_FAILURE(pupil.Enrol("Ann", "Button_new"));

  ASSERT_TRUE(pupil.FollowTo("101/33"));
  ASSERT_TRUE(pupil.FollowTo("102/19"));
  ASSERT_TRUE(pupil.FollowUntil(IsFree, 900));
  EXPECT_EQ(pupil.GetGroups(), (Groups{"0", "0.1", "1", "101", "2.1", "102", "1021", "3.1"}));
}

INSTANTIATE_TEST_SUITE_P(Tutorial, NewPlayer, testing::ValuesIn(test::kScreenShapes),
                         [](const auto& info) { return info.param.name; });

class RestlessPlayer : public testing::TestWithParam<int> {};

TEST_P(RestlessPlayer, CannotLoseTheWayInEitherLesson) {
  const unsigned seed = GetParam();
  test::World world;
  test::OnlineGame ann(world, "Ann", test::TutorialSettings(test::kScreenShapes[seed % 3]));
  test::Pupil pupil(ann, {.reaction = 0.03, .restless = seed});
  ann.Join();

  test::StartGuideBattle(ann, 101);
  ASSERT_TRUE(pupil.FollowUntil([&] { return pupil.GetStep() == "101/33"; }, 150));
  test::StartGuideBattle(ann, 102);
  ASSERT_TRUE(pupil.FollowUntil([&] { return pupil.GetStep() == "102/19"; }, 100));
}

INSTANTIATE_TEST_SUITE_P(Tutorial, RestlessPlayer, testing::Range(1, 13));

}  // namespace
}  // namespace client
