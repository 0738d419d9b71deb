/*
 * Drives the mission map and the training dungeon of the client by taps, once for each screen
 * shape, against a server held in the same test world. Progress is set up either on the server or
 * straight in the client's g_User, and the tests then read back what the screens show. No battle
 * is played: the fixture answers the request for the battle screen itself and notes the room type
 * and mission id in a list. That list proves which taps start a battle and which are refused.
 */
#include "client/battle/BattleScreens.h"
#include "client/player/UserDataManager.h"
#include "client/screens/missions/MissionCard.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/InformationDlg.h"
#include "rules/GameTables.h"
#include "support/client/OnlineGame.h"

namespace client {
namespace {

class OfflineBattles : public testing::TestWithParam<test::ScreenShape> {
 protected:
  // The body runs after all members are built, so the game already exists when the handler is
  // added. The handler keeps a pointer to the fixture and hands back no node.
  OfflineBattles() {
    g_MC->GetScreens().Add<screen::Battle>([this](const screen::Battle& request) -> Owned<Node> {
      started.emplace_back(request.params.roomType, request.params.missionId);
      return nullptr;
    });
  }

  // A player who has won the training battles up to this one.
  test::Account CreatePlayer(int lastTraining) {
    const test::Account account = world.server.CreateAccount("Ann");
    world.server.FinishTutorial(account, lastTraining);
    return account;
  }
  // The 2.2 seconds let the animation that the tap sets off run out, so that the next tap meets a
  // screen at rest.
  void TapAndWait(std::string_view path) {
    game.Tap(path);
    game.Advance(2.2);
  }
  void Look(std::string_view name) { game.Look(fmt::format("{}_{}", name, GetParam().name)); }
  // Needs the map to be open, since the card found is used without a null check.
  int FirstMission() { return game.TryFind<MissionCard>("Image_map1")->GetMission()->id; }

  // The order of these members matters: the game's initialiser calls CreatePlayer, which already
  // needs the world.
  test::World world;
  test::OnlineGame game{world, CreatePlayer(101), test::TestSettings(GetParam())};
  std::vector<std::pair<qz::RoomType, int>> started;
};

TEST_P(OfflineBattles, TheMapLeadsToTheNextMissionAndRefusesTheOnesBeyond) {
  game.Join();
  g_User->UpdateMission(101);
  g_MC->OpenModule(screen::Mission{});
  game.Advance(1);
  game.TapAt(game.Find("Tab2").GetWorldPosition());
  game.Advance(2);
  // Mission ids carry the difficulty in their hundreds: 109 belongs to the first, while 201 and
  // 309 turn up in the next test behind Tab2 and Tab3. The tap on Tab2 is thus expected to leave
  // the first difficulty on show.
  EXPECT_EQ(FirstMission(), 109);
  game.Tap("MoreChapters");
  EXPECT_EQ(game.GetVisibleTexts().back(), qz::w("error11"));
  TapAndWait("Chapter_1");
  Look("missions");
  // With mission 101 won, its card bears the stamp, the second card is open as the next in turn,
  // and the third is masked.
  EXPECT_TRUE(game.IsShown("Image_map1/Image_stamp"));
  EXPECT_FALSE(game.IsShown("Image_map2/Image_mask"));
  EXPECT_TRUE(game.IsShown("Image_map3/Image_mask"));

  TapAndWait("Button_3");
  Look("mission_detail");
  game.Tap("Button_start_3");
  EXPECT_TRUE(game.Shows(qz::w("a00260", "碎石如雨", qz::w("a00066"))));
  g_MC->CloseTopModule();
  game.Advance(1);
  TapAndWait("Button_2");
  // The start button has the same name whichever card was opened, so the 3 in it does not stand
  // for mission 103.
  game.Tap("Button_start_3");
  // A single entry also proves that the refused start above began nothing.
  EXPECT_EQ(started, (decltype(started){{qz::RoomType::Mission, 102}}));
}

TEST_P(OfflineBattles, TheMapRemembersTheChapterAndPointsAtAMissingUnit) {
  game.Join();
  g_User->UpdateMission(103);
  const auto reopen = [&] {
    g_MC->CloseTopModule();
    game.Advance(0.2);
    g_MC->OpenModule(screen::Mission{});
    game.Advance(2);
  };
  reopen();
  TapAndWait("Tab3");
  EXPECT_EQ(FirstMission(), 309);
  reopen();
  // A tab alone is not remembered: after Tab3 the map comes back at 109. Only once a chapter has
  // been tapped, as below, does it come back to that choice, here 201.
  EXPECT_EQ(FirstMission(), 109);
  TapAndWait("Tab2");
  TapAndWait("Chapter_1");
  reopen();
  EXPECT_EQ(FirstMission(), 201);

  // The third card from 201 on is mission 203, whose units are looked up below.
  TapAndWait("Button_3");
  game.Tap("Button_start_3");
  Look("mission_locked_unit");
  EXPECT_TRUE(game.IsShown("Sprite_target2"));
  EXPECT_FALSE(game.IsShown("Sprite_target3"));
  EXPECT_TRUE(game.Find<ListView>("List_unit").GetItem(0)->TryFind("RedPoint"));
  for (const int unitId : qz::Tables().missions.GetMissionInfo(203)->units) {
    g_User->AddUnitList({unitId});
  }
  // The units were added behind the screen's back, so this event tells it to look again. No time
  // passes before the checks, which means the refresh has to happen within the dispatch.
  qz::dispatchEvent(qz::ROLE_UPDATE{});
  EXPECT_FALSE(game.IsShown("Panel_unit/RedPoint") || game.IsShown("Panel_unit/Image_lock"));
  game.Tap("Button_start_3");
  // The start tapped while a unit was missing must not count, so one entry is right after two
  // taps.
  EXPECT_EQ(started.size(), 1u);
}

TEST_P(OfflineBattles, LeavingTheMapWhileACardTakesOffLeavesNothingBehind) {
  game.Join();
  g_MC->OpenModule(screen::Mission{});
  game.Advance(2);
  game.Tap("Button_1");
  // A quarter of a second is well short of the 2.2 that TapAndWait allows, so the map closes with
  // the card still moving. A card hung on the scene itself would show up among its children below.
  game.Advance(0.25);
  g_MC->CloseTopModule();
  game.Advance(0.2);
  EXPECT_TRUE(g_MC->IsAllModuleClose());
  EXPECT_THAT(game.GetScene().GetChildren(), testing::IsEmpty());
}

// The places and sizes the screens give their lists, cells and labels.
TEST_P(OfflineBattles, TheMapAndTheDetailLayTheirListsOutToMeasure) {
  game.Join();
  g_User->UpdateMission(101);
  g_MC->OpenModule(screen::Mission{});
  game.Advance(2);
  const auto& list = game.Find<ListView>("List_chapters");
  EXPECT_EQ(list.GetParent()->GetName(), "Image_listBg");
  EXPECT_EQ(list.GetPosition(), (Vec2{-23, 0}));
  EXPECT_EQ(list.GetSize(), (Size{300, 485}));
  const Node& chapter = game.Find("Chapter_1");
  EXPECT_EQ(chapter.GetSize(), (Size{264, 88}));
  EXPECT_DOUBLE_EQ(chapter.Find("Text_number").GetPosition().x, 264 * 0.215);
  EXPECT_EQ(chapter.Find<Label>("Text_number").GetStyle().size, 30);
  EXPECT_DOUBLE_EQ(chapter.Find("Text_title").GetPosition().x, 264 * 0.55);
  EXPECT_EQ(chapter.Find("Text_title").GetAnchor(), anchor::kLeft);
  EXPECT_EQ(chapter.Find<Label>("Text_title").GetStyle().size, 22);
  const Node& more = game.Find("MoreChapters");
  EXPECT_EQ(more.Find<Label>("Text_more").GetStyle().size, 22);
  const Node& card = game.Find("Image_map1");
  EXPECT_EQ(card.Find<Label>("Text_name").GetStyle().size, 24);
  EXPECT_EQ(card.Find("Image_stamp").GetPosition(), card.GetSize().Center());

  // A difficulty's tab loses its red point, and every card shows the new difficulty as soon as
  // the first has turned.
  qz::ShowRP(game.Find("Tab3"), true);
  game.Tap("Tab3");
  game.Advance(0.36);
  EXPECT_FALSE(game.IsShown("Tab3/RedPoint"));
  EXPECT_EQ(game.TryFind<MissionCard>("Image_map4")->GetMission()->mode, 3);
  game.Advance(2);

  TapAndWait("Button_1");
  const Node& units = game.Find("List_unit");
  EXPECT_EQ(units.GetParent()->GetName(), "Panel_unit");
  EXPECT_EQ(units.GetPosition(), (Vec2{-20, 0}));
  EXPECT_EQ(units.GetSize(), (Size{450, 80}));
  const auto& awards = game.Find<ListView>("List_award");
  EXPECT_EQ(awards.GetParent()->GetName(), "Panel_award");
  EXPECT_EQ(awards.GetSize(), (Size{450, 80}));
  // Fatal on purpose, because the second item is dereferenced below.
  ASSERT_GE(awards.GetItemCount(), 2);
  const Node& first = *awards.GetItem(0);
  EXPECT_EQ(first.GetSize(), (Size{75, 75}));
  EXPECT_NEAR(awards.GetItem(1)->GetPosition().x - first.GetPosition().x, 75 + 5, 1e-9);
  const auto& count = first.Find<Label>("Text_num");
  EXPECT_EQ(count.GetStyle().size, 22);
  EXPECT_EQ(count.GetPosition(), (first.Find("icon").GetBoundingBox().origin + Vec2{10, 5}));
}

TEST_P(OfflineBattles, TrainingRewardsStandInARowOfSeventyPixels) {
  game.Join();
  g_User->UpdateAchievement({141, qz::AchieveState::Completed});
  g_MC->OpenModule(screen::Dungeon{});
  game.Advance(5);
  EXPECT_EQ(game.Find<Button>("Button_1").GetTitleLabel().GetStyle().size, 24);
  // Sends a step of one along x through world space. Subtracting the two points cancels the
  // position, leaving the scale of all the nodes in between.
  const auto scaleIn = [](const Node& space, const Node& node) {
    return (space.ToLocal(node.ToWorld({1, 0})) - space.ToLocal(node.ToWorld({0, 0}))).x;
  };
  // Each icon at 0.6 of its size, its count in its lower right corner, 5 % in from its edge.
  const auto expectRow = [&](const Node& holder, Vec2 origin) {
    std::vector<const Node*> cells;
    for (const Node* child : holder.GetChildren()) {
      if (child->GetName() == "Award" && child->IsVisible()) cells.push_back(child);
    }
    // A failure here leaves only this lambda, and the test goes on after the call.
    ASSERT_EQ(cells.size(), 2u);
    for (int k = 1; const Node* cell : cells) {
      const Node& icon = *cell->Find("Panel_icon").GetChildren().front();
      const Vec2 centre = holder.ToLocal(icon.ToWorld(icon.GetSize().Center()));
      // The counter starts at 1, so an origin of {0, 50} puts the centres at x 70 and 140, and
      // {50, 40} puts them at 120 and 190.
      const Vec2 expected = origin + Vec2{70.0 * k++, 0};
      EXPECT_NEAR(centre.x, expected.x, 1e-9);
      EXPECT_NEAR(centre.y, expected.y, 1e-9);
      EXPECT_NEAR(scaleIn(holder, icon), 0.6, 1e-9);
      const auto& count = cell->Find<Label>("Text_count");
      EXPECT_EQ(count.GetStyle().size, 24);
      EXPECT_NEAR(scaleIn(holder, count), 0.6, 1e-9);
      EXPECT_EQ(count.GetAnchor(), anchor::kBottomRight);
      const Vec2 corner = holder.ToLocal(icon.ToWorld({icon.GetWidth() * 0.95, 0}));
      const Vec2 at = holder.ToLocal(count.GetWorldPosition());
      EXPECT_NEAR(at.x, corner.x, 1e-9);
      EXPECT_NEAR(at.y, corner.y, 1e-9);
    }
  };
  expectRow(game.Find("Button_1/Panel"), {0, 50});

  game.Tap("Button_4");
  game.Advance(1);
  const Node& panel = game.Find("Panel_touch");
  EXPECT_EQ(panel.GetSize(), (Size{1100, 600}));
  EXPECT_EQ(panel.GetWorldBox().Center(), game.GetScene().GetSize().Center());
  // The shares give x 220, 550 and 880. Spelling out the first pair fixes the type for the bare
  // braces after it.
  for (const auto& [name, share] : {std::pair{"Item_1", 0.2}, {"Item_2", 0.5}, {"Item_3", 0.8}}) {
    EXPECT_EQ(panel.Find(name).GetPosition(), (Vec2{1100 * share, 300})) << name;
  }
  EXPECT_EQ(panel.Find("Button_close").GetPosition(), (Vec2{550, 60}));
  expectRow(game.Find("Item_1/Panel_award"), {50, 40});
}

TEST_P(OfflineBattles, TrainingEntriesUnlockInTurnAndPayOutBeforeTheyArePlayedAgain) {
  game.Join();
  g_User->UpdateAchievement({139, qz::AchieveState::Completed});
  g_MC->OpenModule(screen::Dungeon{});
  game.Advance(5);
  Look("dungeon");
  game.Tap("Button_3");
  EXPECT_TRUE(game.Shows(qz::w("a00120")));
  // The first tap on a won entry brings up its reward instead of a battle, and a tap in the corner
  // puts the reward away.
  const auto claim = [&](std::string_view button) {
    TapAndWait(button);
    EXPECT_TRUE(game.FindByType<InformationDlg>()) << button;
    game.TapAt({5, 5});
    game.Advance(2);
    EXPECT_FALSE(game.FindByType<InformationDlg>()) << button;
  };
  claim("Button_1");
  EXPECT_TRUE(game.IsShown("Button_1/Image_stamp"));
  game.Tap("Button_1");
  game.Tap("Button_2");

  world.server.FinishTutorial(game.account, 104);
  // The server's change needs time to reach the client before the fourth entry is tapped.
  game.Advance(15);
  game.Tap("Button_4");
  Look("mirror");
  claim("Item_1/Button");
  EXPECT_TRUE(game.IsShown("Item_1/Image_stamp"));
  game.Tap("Item_3/Button");
  game.Tap("Item_2/Button");
  using enum qz::RoomType;
  // The exact list also covers the taps that must start nothing: Button_3, both claims, and
  // Item_3, which is tapped while Item_2 is still unplayed.
  EXPECT_EQ(started, (decltype(started){{Guide, 101}, {Guide, 102}, {Guide, 105}}));
}

INSTANTIATE_TEST_SUITE_P(Shapes, OfflineBattles, testing::ValuesIn(test::kScreenShapes));

}  // namespace
}  // namespace client
