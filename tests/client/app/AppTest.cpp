/*
 * Runs the client's App, mostly inside a Game, and checks what surrounds the battle: the window
 * policy and first scene, the staged resets of the managers, the stored settings and the sound.
 * Globals such as g_LD and G_SoundUtil are used while a Game is alive, so a test makes its Game
 * before it touches them.
 */
#include <gmock/gmock.h>

#include "client/app/LocalDataUtil.h"
#include "client/app/ModuleControl.h"
#include "client/battle/BattleSession.h"
#include "client/battle/scene/BattleGuideScene.h"
#include "client/battle/scene/LoadingScene.h"
#include "client/guide/GuideManager.h"
#include "client/guide/trigger/TriggerManager.h"
#include "client/net/NetManager.h"
#include "client/player/ActivityDataManager.h"
#include "client/player/StoreDataManager.h"
#include "client/player/UserDataManager.h"
#include "client/screens/login/HealthyScene.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/InformationManager.h"
#include "engine/animation/SkeletonManager.h"
#include "engine/animation/SkeletonUnit.h"
#include "engine/files/Package.h"
#include "support/client/Game.h"

namespace client {
namespace {

using qz::GameControlType;
using test::Game;

// By width over height: 1280x800 is 1.6 and keeps its width, 1136x640 is 1.775 and fills without a
// border, 1440x800 is 1.8 and keeps its height.
TEST(Boot, ChoosesThePolicyByTheWindowsShape) {
  EXPECT_EQ(ChoosePolicy({1280, 800}), ResolutionPolicy::FixedWidth);
  EXPECT_EQ(ChoosePolicy({1136, 640}), ResolutionPolicy::NoBorder);
  EXPECT_EQ(ChoosePolicy({1440, 800}), ResolutionPolicy::FixedHeight);
}

TEST(Boot, StartsWithTheHealthNotice) {
  Game game;
  ASSERT_TRUE(game.GetApp().Start());
  EXPECT_TRUE(dynamic_cast<HealthyScene*>(&game.GetScene()));
  game.Look("boot");
}

TEST(Boot, TheDebugStartGoesStraightIntoTheFirstTutorialBattle) {
  Settings settings = test::TestSettings();
  settings.Debug_Tag = true;
  Game game(settings);
  ASSERT_TRUE(game.GetApp().Start());
  EXPECT_TRUE(dynamic_cast<LoadingScene*>(&game.GetScene()));
  EXPECT_TRUE(game.AdvanceUntil(
      [&] { return dynamic_cast<BattleGuideScene*>(&game.GetScene()) != nullptr; }, 10));
}

TEST(Boot, RunsNoSceneWithoutItsContent) {
  const test::TempFolder empty;
  Settings settings = test::TestSettings();
  settings.resourceFolder = empty.path();
  App app(settings);
  EXPECT_FALSE(app.Start());
  EXPECT_EQ(app.director->GetRunningScene(), nullptr);
}

TEST(GameControl, ResetsTheLevelAndThoseAboveNewestFirst) {
  // Making a GameControl enrols it at the level given, so the order in which the four below are
  // declared is the order that a reset goes back through.
  struct Manager : GameControl {
    Manager(GameControlType type, char name, std::string& log)
        : GameControl(type), name(name), log(log) {}
    void ClearValue(GameControlType) override { log += name; }
    char name;
    std::string& log;
  };
  Game game;
  std::string log;
  Manager tables(GameControlType::ExitGame, 'T', log), battle(GameControlType::EnterMap, 'B', log),
      player(GameControlType::Login, 'P', log), router(GameControlType::SwichScene, 'R', log);

  // Made in the order T, B, P, R. This level takes R and, above it, B; Login also takes P, which
  // is newer than B and so goes before it. T belongs to ExitGame and is left alone by both.
  GameControl::ClearValueForType(GameControlType::SwichScene);
  EXPECT_EQ(std::exchange(log, ""), "RB");
  GameControl::ClearValueForType(GameControlType::Login);
  EXPECT_EQ(log, "RPB");
}

TEST(GameControl, TheBootsManagersAreOldestSoTheRouterIsResetAfterTheBattle) {
  // The link, the player data and the router are made at start-up; everything else later, on its
  // first use, so a staged reset reaches the battle, the guide and the rest before the router.
  Game game;
  App& app = App::Get();
  const auto place = [&](const GameControl* control) {
    // A place in the list stands for age: resets start with the newest, so the smaller place is
    // reset later.
    return std::ranges::find(app.controls, control) - app.controls.begin();
  };
  EXPECT_LT(place(app.net.get()), place(app.user.get()));
  EXPECT_LT(place(app.user.get()), place(app.router.get()));
  const std::array<const GameControl*, 6> later{app.activities.get(),    app.store.get(),
                                                app.battleSession.get(), app.triggers.get(),
                                                app.guide.get(),         app.information.get()};
  for (const GameControl* control : later) {
    EXPECT_LT(place(app.router.get()), place(control));
  }
}

TEST(GameControl, EveryResetEndsWithTheNativeSideLettingGoOfUnshownAnimations) {
  Game game;
  game.RunEmptyScene();
  SkeletonManager& skeletons = SkeletonManager::GetInstance();
  const std::string shown = qz::UIEffect("UI_shouzhi_01");
  const std::string unshown = qz::UIEffect("UI_kezhitishi_01");
  game.GetScene().Add<SkeletonUnit>(shown);
  skeletons.PreloadData(unshown);
  // Weak pointers, as a shared one held here would itself keep the animation from being let go.
  const std::weak_ptr<const Skeleton> kept = skeletons.Get(shown);
  const std::weak_ptr<const Skeleton> dropped = skeletons.Get(unshown);

  // No battle has been loaded, so no manager of the battle is reached; the native side still is.
  GameControl::ClearValueForType(GameControlType::SwichScene);
  EXPECT_TRUE(dropped.expired());
  EXPECT_FALSE(kept.expired());
  // The same object as before: the shown animation was kept, not dropped and loaded again.
  EXPECT_EQ(skeletons.Get(shown), kept.lock());
}

TEST(LocalData, SettingsSurviveARestartAndThePasswordIsInNoFile) {
  const test::TempFolder folder;
  Settings settings = test::TestSettings();
  settings.writableFolder = folder.path();
  {
    // The first game has to be gone before the second starts, so that the second knows the
    // settings only from the folder.
    Game first(settings);
    EXPECT_TRUE(G_SoundUtil->IsMusicOn());
    G_SoundUtil->SwitchMusic(false);
    g_LD->SetAccount({"rosalind", "hunter22"});
  }
  Game second(settings);
  EXPECT_FALSE(G_SoundUtil->IsMusicOn());
  EXPECT_TRUE(G_SoundUtil->IsSoundOn());
  EXPECT_EQ(g_LD->GetAccount().userName, "rosalind");
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder.path())) {
    EXPECT_THAT(ReadWholeFile(file).value_or(""), Not(testing::HasSubstr("hunter22")));
  }
}

TEST(LocalData, OnlyAnotherAccountClearsTheTutorial) {
  Game game;
  g_LD->SetStr(LocalDataUtil::kGuideKey, "2.2");
  // Neither the first id nor the same id again clears the tutorial; the change from A to B does.
  g_LD->SetWXUId("A");
  g_LD->SetWXUId("A");
  EXPECT_EQ(g_LD->GetStr(LocalDataUtil::kGuideKey), "2.2");
  g_LD->SetWXUId("B");
  EXPECT_EQ(g_LD->GetStr(LocalDataUtil::kGuideKey), "");
  EXPECT_EQ(g_LD->GetWXUId(), "B");
}

TEST(Sound, ProfilesCapWhatPlaysAndTheSwitchesSilenceIt) {
  Game game;
  EXPECT_TRUE(G_SoundUtil->PlaySound(sound::kButton));
  EXPECT_TRUE(G_SoundUtil->PlaySound(sound::kButton));
  // Two at once is the limit here; the HeroSkill profile keeps a count of its own, so the same
  // sound still plays there.
  EXPECT_FALSE(G_SoundUtil->PlaySound(sound::kButton));
  EXPECT_TRUE(G_SoundUtil->PlaySound(sound::kButton, false, qz::SoundType::HeroSkill));
  // Lets the sounds end, so that the refusals below cannot come from the cap.
  game.Advance(2);
  EXPECT_FALSE(G_SoundUtil->PlaySound(0));
  // A sound without a file is reported as a problem, which has to be allowed first; id 0 above is
  // refused without needing that.
  game.GetProblems().Allow(engine::ProblemKind::MissingSound);
  EXPECT_FALSE(G_SoundUtil->PlaySound(99999)) << "an id without a file plays nothing";
  G_SoundUtil->SwitchSound(false);
  EXPECT_FALSE(G_SoundUtil->PlaySound(sound::kButton));

  G_SoundUtil->SwitchMusic(false);
  G_SoundUtil->PlayMusic(sound::kMenuMusic);
  EXPECT_THAT(G_SoundUtil->GetAudio().Playing(), testing::IsEmpty());
  // The music asked for while the switch was off is remembered, and starts when it is turned on.
  G_SoundUtil->SwitchMusic(true);
  EXPECT_THAT(G_SoundUtil->GetAudio().Playing(), testing::SizeIs(1));
}

}  // namespace
}  // namespace client
