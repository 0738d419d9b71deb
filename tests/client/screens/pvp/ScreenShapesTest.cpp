/*
 * Opens the social screens one after another at each of the kit's screen shapes and has every one
 * looked over, then measures the tabs of three of them at the default shape.
 */
#include <gtest/gtest.h>

#include "client/ui/Toolkit.h"
#include "support/client/Lobby.h"

namespace client {
namespace {

class SocialScreens : public testing::TestWithParam<test::ScreenShape> {};

TEST_P(SocialScreens, AreWhole) {
  test::World world;
  test::OnlineGame ann(world, "Ann", test::TestSettings(GetParam()));
  // Set on the server while Ann is still offline, before she joins.
  world.server.SetArenaRun(ann.account, 7, 1);
  ann.Join();
  const auto look = [&](const std::string& name, const auto& request) {
    g_MC->OpenModule(request);
    // The shape's name is part of the picture's name, so one shape's picture does not replace
    // another's.
    ann.Look(name + "-" + GetParam().name, 1.5);
    g_MC->CloseTopModule();
    ann.Advance(0.5);
  };
  look("waiting", screen::BattleReady{});
  look("arena", screen::Arena{});
  look("ranking", screen::Rank{});
  look("videos", screen::Video{});
  look("friends", screen::Friend{});
  look("chat", screen::ChatDlg{});
  look("mail", screen::Mail{});
  look("team", screen::TeamReadyRoom{.isMaster = true, .team_id = 1});
}

TEST(SocialTabs, Are210By100) {
  test::World world;
  test::OnlineGame ann(world, "Ann");
  ann.Join();
  const auto expectTabs = [&](const auto& request, int count) {
    g_MC->OpenModule(request);
    ann.Advance(1);
    // Tabs are numbered from 1, so a count of 2 checks Tab_1 and Tab_2.
    for (int tab = 1; tab <= count; ++tab) {
      EXPECT_EQ(ann.Find(fmt::format("Tab_{}", tab)).GetSize(), (Size{210, 100})) << tab;
    }
    g_MC->CloseTopModule();
    ann.Advance(0.5);
  };
  expectTabs(screen::Rank{}, 2);
  expectTabs(screen::Video{}, 2);
  expectTabs(screen::Friend{}, 3);
}

// The printed form of a shape becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AtEveryShape, SocialScreens, testing::ValuesIn(test::kScreenShapes),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace client
