/*
 * Plays battles in a test world, then watches them again through the client's replay list. A
 * battle's path comes from the log list; opening PrepareVideo with it downloads the replay into a
 * file cache, and the replay then runs as a battle whose room type is Video. The tests follow that
 * path to its end, cut it short, or feed it bad paths and bad bytes. The fixture's client and
 * world are shared by the helpers, and the list must be open before its watch button can be
 * tapped.
 */
#include <gmock/gmock.h>

#include "battle/GameDataManager.h"
#include "client/player/UserDataManager.h"
#include "client/screens/pvp/replay/ReplayCache.h"
#include "client/ui/Toolkit.h"
#include "engine/storage/AtomicWrite.h"
#include "protocol/pb/RankProto.pb.h"
#include "support/client/Battles.h"
#include "support/client/Lobby.h"
#include "support/client/ResultCatcher.h"

namespace client {
namespace {

using qz::UIModule;

class Replays : public testing::Test {
 protected:
  // Loses to the computer, and opens the list with that battle.
  std::string RecordBattle() {
    // Ann starts from the main menu and the helper leaves her on the open list, so a caller can
    // tap Button_watch at once. The path is read only after the list has settled, and at(0) needs
    // the battle to be listed by then.
    ann.EnterMainMenu();
    ann.Tap("Button_battle");
    test::DecideBattle({&ann});
    test::ReturnToMenu(ann);
    test::TapAndSettle(ann, "Button_4");
    return g_User->GetVideoList(1)->battlelog().at(0).path();
  }

  // Opens the preparation for the path and waits until no module is left open, which is how a
  // refusal ends. The message must be the text of textKey, and no file may remain in the cache
  // under this path.
  void ExpectRefusal(const std::string& path, const char* textKey) {
    SCOPED_TRACE(path);
    g_MC->OpenModule(screen::PrepareVideo{path});
    EXPECT_TRUE(ann.WaitUntil([] { return g_MC->IsAllModuleClose(); }));
    ann.Step();
    EXPECT_TRUE(ann.Shows(qz::w(textKey)));
    EXPECT_FALSE(IsReplayCached(path));
    // Callers run several refusals with the same text in a row; the pause keeps one message from
    // answering for the next.
    ann.Advance(5);
  }

  // The world is declared before the client that is built on it, so it is also destroyed after it.
  test::World world;
  test::OnlineGame ann{world, "Ann"};
};

TEST_F(Replays, AWatchedBattleIsCachedAndOnlyThenShowsItsResult) {
  const std::string path = RecordBattle();
  // The replay is not cached yet, so the row must not give the result away.
  EXPECT_FALSE(ann.IsShown("Image_win_left"));
  ann.Tap("Button_watch");
  ASSERT_TRUE(ann.WaitUntil([&] { return IsReplayCached(path); }));
  ASSERT_TRUE(test::EntersBattle(ann));
  EXPECT_EQ(test::BattleOf(ann).room.roomType, qz::RoomType::Video);

  // Leaving the replay and opening the list anew draws the row again, this time with the replay in
  // the cache.
  g_MC->RunScene(screen::Clear{});
  ann.Advance(4);
  test::TapAndSettle(ann, "Button_4");
  EXPECT_EQ(ann.Find<Sprite>("Image_win_left").GetPictureName(), "UI/words/shibai_icon.png");
  EXPECT_TRUE(ann.IsShown("Text_see"));

  // With the server's battle files gone, the second viewing can only come from the client's cache.
  std::filesystem::remove_all(world.server.DataFolder() / "battle");
  ann.Tap("Button_watch");
  EXPECT_TRUE(test::EntersBattle(ann));
}

TEST_F(Replays, ADuelReplaysToItsOwnWinner) {
  test::OnlineGame bob{world, "Bob"};
  bob.EnterMainMenu();
  ann.EnterMainMenu();
  bob.Tap("Button_battle");
  ann.Tap("Button_battle");
  test::DecideBattle({&ann, &bob});
  // Ann's side is taken as the winner and copied here, while her battle still runs; the next step
  // leaves it.
  const qz::WorldType winner = *test::BattleOf(ann).room.selfWorld;
  test::ReturnToMenu(ann);
  test::TapAndSettle(ann, "Button_4");

  // The catcher has to exist before the replay starts, or the result could pass unseen.
  const test::ResultCatcher catcher(ann);
  ann.Tap("Button_watch");
  ASSERT_TRUE(test::EntersBattle(ann));
  EXPECT_TRUE(ann.AdvanceUntil([&] { return catcher.result.has_value(); }, 120));
  ASSERT_TRUE(catcher.result);
  EXPECT_EQ(catcher.result->type, qz::RoomType::Video);
  EXPECT_EQ(catcher.result->win, winner);
}

// The figures that the result of a battle shows once counted are those that its replay's table
// shows, and the profile's bests after a first battle are the player's own side of that table: a
// battle against the computer, with soldiers built and wood cut, given up during a wave.
TEST_F(Replays, TheResultTheReplayAndTheProfileOfASurrenderedBattleShowTheSameFigures) {
  // The order is that of the result panels: kinds[0] is compared with Panel_1, kinds[3] with
  // Panel_4.
  const char* const kinds[] = {"power", "wood", "income", "monster"};
  ann.EnterMainMenu();
  ann.Tap("Button_battle");
  ASSERT_TRUE(test::EntersBattle(ann));
  battle::GameDataManager& battle = test::BattleOf(ann);
  // A copy, since the side is needed for the profile's figures long after this battle has been
  // left.
  const qz::WorldType own = *battle.room.selfWorld;
  for (const int tile : {1, 2}) {
    battle.SendUnitCommand(test::BuildAtPrice(battle.seat.GetCampRole().front(), tile));
  }
  // Giving up during the preparation would leave no monsters to count, so the test waits for the
  // wave and then lets it run a while.
  ASSERT_TRUE(ann.AdvanceUntil([&] { return !battle.waves.IsPreparing(); }, 60));
  ann.Advance(20);
  test::Concede(ann);
  ASSERT_TRUE(ann.AdvanceUntil([&] { return ann.IsShown("Panel_4/Text_num"); }, 30));
  ann.Advance(5);  // the counts end
  std::vector<std::string> result;
  for (int panel = 1; panel <= 4; ++panel) {
    result.push_back(ann.GetText(fmt::format("Panel_{}/Text_num", panel)));
  }
  test::ReturnToMenu(ann);

  test::TapAndSettle(ann, "Button_head");
  // The profile is read before the replay is watched, so its figures come from the real battle
  // alone.
  const std::string profileWood = ann.GetText("Image_data_7/Text_num");
  const std::string profileKills = ann.GetText("Image_data_8/Text_num");
  ann.PressBack();
  ann.Advance(1);

  test::TapAndSettle(ann, "Button_4");
  ann.Tap("Button_watch");
  ASSERT_TRUE(test::EntersBattle(ann));
  // The table comes up only at the replay's end, hence the long limit: the whole battle is played
  // through first.
  ASSERT_TRUE(ann.AdvanceUntil([&] { return ann.IsShown("Text_monster_0"); }, 300));
  ann.Advance(1);
  // The left side's label is the bare name and the right side's has a suffix: wood is read from
  // Text_wood and Text_wood_0.
  const auto table = [&](const char* kind, qz::WorldType world) {
    const std::string label = fmt::format("Text_{}", kind);
    return std::stoi(ann.GetText(world == qz::WorldType::Left ? label : label + "_0"));
  };
  for (int index = 0; index < 4; ++index) {
    const char* kind = kinds[index];
    // A result panel shows the better of the two sides: 140 on the left and 95 on the right must
    // have given 140.
    const int best = std::max(table(kind, qz::WorldType::Left), table(kind, qz::WorldType::Right));
    EXPECT_EQ(result[index], std::to_string(best)) << kind;
  }
  EXPECT_EQ(profileWood, std::to_string(table("wood", own)));
  EXPECT_EQ(profileKills, std::to_string(table("monster", own)));
  // Equal figures would also match if nothing had happened, so these two checks make sure that the
  // battle produced some.
  EXPECT_GT(table("wood", own), qz::Rules().INIT_WOOD) << "wood was cut";
  EXPECT_GT(table("monster", qz::WorldType::Left) + table("monster", qz::WorldType::Right), 0)
      << "monsters fell";
}

TEST_F(Replays, ADownloadThatNobodyAwaitsOnlyFillsTheCache) {
  const std::string path = RecordBattle();
  g_MC->OpenModule(screen::PrepareVideo{path});
  // The module is closed without waiting for the download. The file must still arrive, but the
  // list stays in front and no battle starts.
  g_MC->CloseTopModule();
  ASSERT_TRUE(ann.WaitUntil([&] { return IsReplayCached(path); }));
  ann.Advance(1);
  EXPECT_TRUE(g_MC->IsModuleShowing(UIModule::Video));
}

TEST_F(Replays, BadPathsAndBadFilesAreRefusedAndNotKept) {
  ann.Join();
  // An empty path, a bare folder, a parent folder and a missing file all end in the same message.
  for (const char* path : {"", "2025/", "2025/..", "absent.replay"}) ExpectRefusal(path, "a00119");
  // A length beyond the file's end, and a room without players.
  for (const std::string& bytes : {std::string("\x7f\x7f rubbish"), std::string(2, '\0')}) {
    // The file is written under its bare name but asked for with folders in front, so both must
    // lead to the same cache file. A refusal removes it, which is why each round writes it again.
    ASSERT_TRUE(WriteAtomically(*GetReplayCacheFile("bad.replay"), bytes));
    ExpectRefusal("some/where/bad.replay", "a00261");
  }
}

TEST_F(Replays, AListShowsWhatItCanReadAndExpiresAfterAnHour) {
  ann.Join();
  war::SelLogsResponse list;
  for (int index = 0; index < 12; ++index) {
    war::BattleLogProto& log = *list.add_battlelog();
    log.set_path(fmt::format("{}.replay", index));
    log.set_e_time(test::TestServer::kStartTime - index * 4000);
    // The battle lasts 754 seconds, 12 × 60 + 34, which the row shows as 12:34.
    log.set_c_time(log.e_time() - 754);
    log.set_u_name("北境守望者");
    log.set_u_image(2 + index);
    log.set_u_star(12);
    log.set_u_roles(
        R"({"110":"1,1","1000":"3,2","1003":"7,10","1006":"2,4","1008":"1,1","9999":"9,1"})");
    log.set_o_name("Bob");
    // Only the first row has readable roles for the opponent; the others hold broken JSON and must
    // still be listed.
    log.set_o_roles(index == 0 ? R"({"110":"1,1","1011":"4,3","1014":"2,20"})" : "{broken");
  }
  g_User->SetVideoList(1, list);
  ASSERT_TRUE(WriteAtomically(*GetReplayCacheFile("1.replay"), "seen"));
  g_MC->OpenModule(screen::Video{});
  ann.Look("videos");
  const auto& rows = ann.Find<ListView>("List_rows");
  // Twelve entries were given, and ten rows are shown.
  EXPECT_EQ(rows.GetItemCount(), 10);
  EXPECT_EQ(ann.GetText("Text_page"), "青铜");
  EXPECT_THAT(ann.GetVisibleTexts(), testing::IsSupersetOf({"12:34", "2025-03-10  12:00"}));
  const Node& side = rows.GetItem(0)->Find("Image_bg_me");
  const Node& badge = *side.Find("Node_rank").GetChildren().front();
  const double width = badge.GetWidth();
  // Two corners of the badge are carried to world space and back into the row's side, so the
  // screen's own scale cancels out. A badge 100 wide must span 75 there.
  const Vec2 across = side.ToLocal(badge.ToWorld({width, 0})) - side.ToLocal(badge.ToWorld({0, 0}));
  EXPECT_NEAR(across.x / width, 0.75, 1e-9) << "the rank badge's scale";

  ann.Tap("Button_previous");
  EXPECT_EQ(rows.GetItemCount(), 10);
  // Once the list is an hour old, leaving the tab and coming back must fetch it anew. The server
  // holds no battles of Ann's, so the rows written by hand vanish.
  g_User->SetServerTime(g_User->GetServerTime() + qz::kSecondsPerHour);
  ann.Tap("Tab_2");
  ann.Tap("Tab_1");
  ann.Look("videos-empty");
  EXPECT_EQ(rows.GetItemCount(), 0);
  for (int page = 0; page < 7; ++page) ann.Tap("Button_next");
  EXPECT_EQ(ann.GetText("Text_page"), "王者");
}

}  // namespace
}  // namespace client
