/*
 * Checks what players see of their rank: the animation after a battle, the celebration of a new
 * rank, the season reset and the leaderboard. The animation tests pop the layer up in an empty
 * scene with made-up standings, while the others run a client against a server whose star counts
 * are set beforehand. Star counts run on across the ranks, so one number fixes both the rank and
 * the stars lit in it. Screens that play in steps are moved on by taps, and when a tap falls
 * matters.
 */
#include <gmock/gmock.h>

#include "client/player/UserDataManager.h"
#include "client/screens/pvp/rank/RankResetLayer.h"
#include "client/screens/pvp/rank/RankUpLayer.h"
#include "client/ui/Toolkit.h"
#include "protocol/pb/RankProto.pb.h"
#include "rules/GameTables.h"
#include "support/client/Lobby.h"

namespace client {
namespace {

constexpr Vec2 kAnywhere{40, 300};

// Children of the panel that are not sprites are skipped, and the rest are told apart by their
// picture.
int CountStars(test::Game& game, bool lit) {
  return std::ranges::count_if(game.Find("Panel_stars").GetChildren(), [lit](Node* child) {
    const auto* slot = dynamic_cast<Sprite*>(child);
    return slot && slot->GetPictureName() == qz::StarPicture(lit);
  });
}

TEST(RankAnimation, EndsOnTheNewStanding) {
  // Going from 36 to 37 stays within a rank and lights a second star; 14 to 15 crosses into the
  // next rank, which starts with none lit. From 105 on, the cases expect a place instead of stars:
  // {110, 30, 111, 12} must end on 12, the new place, not on 30.
  const struct {
    const char* name;
    screen::RankEffect data;
    const char* rank;
    int lit;
    const char* place;
  } cases[] = {
      {"star", {.lastStar = 36, .star = 37, .battleType = qz::BattleKind::Double}, "黄金Ⅴ", 2, ""},
      {"promotion", {.lastStar = 14, .star = 15}, "白银Ⅴ", 0, ""},
      {"summit", {.lastStar = 104, .star = 105, .rank = 48}, "王者", 0, "48"},
      {"climb", {110, 30, 111, 12}, "王者", 0, "12"},
      {"first", {110, 1, 111, 1}, "王者", 0, "1"},
  };
  test::Game game;
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.name);
    game.RunEmptyScene();
    const NodeRef<> layer = g_MC->PopUp(expected.data);
    // Tapped while the animation plays, it must bring the end forward without closing the layer,
    // which is why the reference is checked afterwards.
    game.TapAt(kAnywhere);
    ASSERT_TRUE(test::Eventually(game, [&] { return game.IsShown("Text_continue"); }));
    game.Look(std::string("rank-") + expected.name);
    EXPECT_TRUE(layer);
    EXPECT_EQ(game.GetText("nameLabel"), expected.rank);
    EXPECT_EQ(CountStars(game, true), expected.lit);
    EXPECT_TRUE(game.Shows(expected.place));
  }
}

TEST(RankAnimation, TheBadgeStandsAtItsPointAndItsStarsLie32Apart) {
  test::Game game;
  game.RunEmptyScene();
  g_MC->PopUp(screen::RankEffect{.lastStar = 36, .star = 37, .battleType = qz::BattleKind::Double});
  game.Advance(0.5);
  const Node& badge = game.Find("Image_badge");
  EXPECT_EQ(badge.GetParent()->ToLocal(badge.GetWorldPosition()), (Vec2{568, 410}));
  EXPECT_EQ(game.Find("Node_EFT").GetPosition(), (Vec2{568, 410}));
  EXPECT_EQ(game.Find("Image_coop").GetScale(), 2);

  const auto stars = game.Find("Panel_stars").GetChildren();
  ASSERT_EQ(stars.size(), 3u);
  for (size_t k = 1; k < stars.size(); ++k) {
    // Takes the star's drawn width off the distance between neighbours: stars 40 wide that stand
    // 72 apart leave a gap of 32.
    const double gap = stars[k]->GetPosition().x - stars[k - 1]->GetPosition().x -
                       stars[k]->GetWidth() * stars[k]->GetScaleX();
    EXPECT_NEAR(gap, 32, 0.01);
  }
  // First and last cancel out when the row is centred on the panel's origin, as with -72, 0 and
  // 72.
  EXPECT_NEAR(stars.front()->GetPosition().x + stars.back()->GetPosition().x, 0, 0.01);
}

TEST(RankUp, AWinThatUnlocksAPortraitIsCelebratedAtTheMenu) {
  test::World world;
  test::OnlineGame ann(world, "Ann");
  test::OnlineGame bob(world, "Bob");
  // One star short of the next rank, so a single win promotes.
  world.server.SetStars(ann.account, 14);
  for (test::OnlineGame* game : {&bob, &ann}) game->EnterMainMenu();
  for (test::OnlineGame* game : {&bob, &ann}) game->Tap("Button_battle");
  test::DecideBattle({&ann, &bob});
  ann.Tap("Button_next");
  std::string promotedTo;
  ASSERT_TRUE(test::Eventually(ann, [&] {
    if (ann.IsShown("Text_continue")) {
      // The name is read before the tap, since the tap sends the animation away. The poll repeats
      // this until the celebration is up.
      promotedTo = ann.GetText("nameLabel");
      ann.TapAt(kAnywhere);
    }
    return ann.FindByType<RankUpLayer>() != nullptr;
  }));
  EXPECT_EQ(promotedTo, "白银Ⅴ");
  // A tap this early must be ignored; the one after the 3 seconds below closes the layer.
  ann.TapAt(kAnywhere);
  ann.Advance(0.1);
  EXPECT_NE(ann.FindByType<RankUpLayer>(), nullptr) << "not before its burst has played";
  // Each rank's badge stands at 1.2, 55 left of its holder, and its name at 0.7, 55 right.
  for (const char* side : {"Node_left", "Node_right"}) {
    const auto parts = ann.Find(side).GetChildren();
    ASSERT_EQ(parts.size(), 2u) << side;
    EXPECT_EQ(parts[0]->GetPosition().x, -55) << side;
    EXPECT_EQ(parts[1]->GetPosition().x, 55) << side;
    EXPECT_DOUBLE_EQ(parts[0]->GetScale(), 1.2) << side;
    EXPECT_DOUBLE_EQ(parts[1]->GetScale(), 0.7) << side;
  }
  ann.Look("rank-up", 3);
  ann.TapAt(kAnywhere);
  ann.Advance(0.5);
  EXPECT_EQ(ann.FindByType<RankUpLayer>(), nullptr);
}

TEST(SeasonReset, ShowsOldRanksNewRanksAndRewardsInTurn) {
  test::World world;
  test::OnlineGame ann(world, "Ann");
  // Both standings are set before time is skipped, so that the season ends on them and the login
  // finds the reset waiting.
  world.server.SetStars(ann.account, 130);
  world.server.SetStars(ann.account, 37, qz::BattleKind::Double);
  world.server.SkipTime(std::chrono::days(31));
  ann.LogIn();
  ASSERT_TRUE(test::ComesToShow(ann, qz::w("a00226")));
  ann.Advance(0.5);
  const auto& title = ann.Find<Label>("Text_title");
  const Node& step = *title.GetParent();
  EXPECT_EQ(title.GetText(), qz::w("a00226"));
  EXPECT_EQ(step.GetWorldPosition(), ann.GetScene().GetSize().Center());
  EXPECT_EQ(step.GetScale(), 1.5);
  EXPECT_EQ(title.GetStyle().size, 24);
  EXPECT_EQ(title.GetPosition().y, 100) << "above the middle";
  // Positions and scales here are relative to the step, whose own 1.5 multiplies them: stands 400
  // apart lie 600 apart in its parent, and an icon at 2 is drawn at 3.
  for (const auto& [stand, x] : {std::pair{"Panel_1", -200}, {"Panel_2", 200}}) {
    EXPECT_EQ(step.Find(stand).GetPosition(), (Vec2{x, 0})) << stand;
    EXPECT_EQ(step.Find(stand).Find("Image_glow").GetScale(), 0.5) << stand;
    EXPECT_EQ(step.Find(stand).Find("Node_icon").GetScale(), 2) << stand;
  }
  std::vector<int> announced;
  // Listens from before the first tap, so an announcement made at any step is caught. Exactly one
  // is expected, for the single mode, although the double mode had stars too.
  const Token listener = EventDispatcher::GetInstance().AddEventListener<qz::UPDATE_RANK>(
      [&](const qz::UPDATE_RANK& event) { announced.push_back(event.star); });

  // The row for 130 stars gives both the reward and the star count the new season starts from, so
  // those checks follow the table.
  const qz::RankInfo& top = *qz::Tables().commanders.GetRankInfoByStar(130).rank;
  const std::pair<const char*, std::string> steps[] = {
      {"season-old", "王者"},
      {"season-new", "铂金Ⅴ"},
      {"season-rewards", fmt::format("X{}", top.reward.num)}};
  for (const auto& [shot, text] : steps) {
    ann.Look(shot);
    EXPECT_TRUE(ann.Shows(text)) << text;
    ann.TapAt(kAnywhere);
  }
  ann.Advance(0.5);
  EXPECT_EQ(ann.FindByType<RankResetLayer>(), nullptr);
  EXPECT_THAT(announced, testing::ElementsAre(top.new_star));
  EXPECT_EQ(g_User->GetBattleData(qz::BattleKind::Single).star, top.new_star);
}

class Leaderboard : public testing::Test {
 protected:
  void Open() {
    g_MC->OpenModule(screen::Rank{});
    ann.Advance(1);
  }

  // Looks the list up anew at each call, so no reference is kept across a change of tab. The
  // leaderboard has to be open.
  ListView& Rows() { return ann.Find<ListView>("List_rows"); }

  test::World world;
  test::OnlineGame ann{world, "Ann"};
};

TEST_F(Leaderboard, EachModeKeepsItsListAndOwnPlaceForTheDay) {
  for (int stars = 120;
       const char* name : {"小小国王", "Bob", "北境守望者", "Dan", "齿轮工匠", "Fay"}) {
    // The six get 120, 101, 82, 63, 44 and 25 stars, so 70 puts Ann fourth, behind three of them.
    world.server.SetStars(world.server.CreatePlayer(name), stars);
    stars -= 19;
  }
  world.server.SetStars(ann.account, 70);
  ann.Join();
  Open();
  ann.Look("leaderboard");
  EXPECT_EQ(ann.GetText("Text_rank"), "4");
  // Each row holds its badge, its stars and the top player's place whole.
  for (int index = 0; index < Rows().GetItemCount(); ++index) {
    const Node& row = *Rows().GetItem(index);
    EXPECT_EQ(row.GetSize(), (Size{900, 60}));
    EXPECT_EQ(row.GetTag(), index + 1);
    const Node& holder = row.Find("Node_badge");
    EXPECT_DOUBLE_EQ(holder.GetScaleX(), 0.8);
    const Rect inside = row.GetWorldBox();
    // Compares heights alone: a part may reach past the row's sides but not above or below it.
    const auto expectInside = [&](const Node& part) {
      const Rect box = part.GetWorldBox();
      EXPECT_TRUE(box.Bottom() >= inside.Bottom() && box.Top() <= inside.Top())
          << "row " << index + 1 << ": " << box.Bottom() << " to " << box.Top();
    };
    for (const Node* badge : holder.GetChildren()) {
      expectInside(*badge);
      for (const Node* part : badge->GetChildren()) expectInside(*part);
    }
  }
  test::TapAndSettle(ann, "Tab_2");
  EXPECT_EQ(ann.GetText("Text_rank"), qz::w("a00239"));
  EXPECT_EQ(Rows().GetItemCount(), 0);

  // 200 stars would put her first, yet the place stays 4, as the list fetched earlier is kept for
  // the day.
  world.server.SetStars(ann.account, 200);
  test::TapAndSettle(ann, "Tab_1");
  EXPECT_EQ(ann.GetText("Text_rank"), "4");

  ann.Tap("Tab_2");
  // A day later the kept lists are stale and are asked for again. With the server held, the single
  // list is requested and its tab left before the answer comes; it must be stored without being
  // shown, so the last tap finds place 1 at once.
  g_User->SetServerTime(g_User->GetServerTime() + qz::kSecondsPerDay);
  world.HoldServer(true);
  ann.Tap("Tab_1");
  ann.Tap("Tab_2");
  world.HoldServer(false);
  ann.Advance(1);
  EXPECT_EQ(Rows().GetItemCount(), 0) << "the late 1v1 list is not for this tab";
  ann.Tap("Tab_1");
  EXPECT_EQ(ann.GetText("Text_rank"), "1");
}

TEST_F(Leaderboard, PagesSkipGapsAndStopAtTwoHundred) {
  ann.Join();
  war::GetRankListResponse board;
  for (int rank = 1; rank <= 250; ++rank) {
    if (rank == 7) continue;
    war::RankProto& row = *board.add_rankproto();
    row.set_rank(rank);
    row.set_uid(1000 + rank);
  }
  // Puts the list where the screen keeps its own, so these rows are shown and not the server's.
  g_User->SetRankList(qz::BattleKind::Single, board);
  Open();
  // A page spans 30 ranks, not 30 rows: with rank 7 absent, the first holds 29 and the first two
  // 59.
  EXPECT_EQ(Rows().GetItemCount(), 29);
  EXPECT_THAT(ann.GetVisibleTexts(), testing::IsSupersetOf({"NO.1001", "0%"}));

  const auto scrollDown = [this] {
    ann.TurnWheel({600, 300}, -100);
    ann.Advance(1);
  };
  scrollDown();
  EXPECT_EQ(Rows().GetItemCount(), 59);
  // More turns than the list has pages, to show that it stops at rank 200 although the board goes
  // on to 250. The gap puts that rank at index 198.
  for (int page = 0; page < 8; ++page) scrollDown();
  EXPECT_EQ(Rows().GetItemCount(), 199);
  EXPECT_EQ(Rows().GetItem(198)->GetTag(), 200);
}

TEST_F(Leaderboard, AnAddedPageKeepsTheRowsThatWereBeingRead) {
  ann.Join();
  war::GetRankListResponse board;
  for (int rank = 1; rank <= 90; ++rank) board.add_rankproto()->set_rank(rank);
  g_User->SetRankList(qz::BattleKind::Single, board);
  Open();
  EXPECT_EQ(Rows().GetOffset(), 0);
  for (const int rows : {60, 90}) {
    ann.TurnWheel({600, 300}, -100);
    ann.Advance(1);
    ASSERT_EQ(Rows().GetItemCount(), rows);
    // The view must stay at what was the end before the page came: halfway down at 60 rows, two
    // thirds down at 90.
    EXPECT_NEAR(Rows().GetOffset(), Rows().GetMaxOffset() * (rows - 30) / rows, 1);
  }
}

}  // namespace
}  // namespace client
