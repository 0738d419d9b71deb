/*
 * Checks how the evolution tree of units is built from the tables, and how the unit screen, the
 * unlock dialog and the popup after an unlock behave and are laid out. The tree tests load a tiny
 * table from text and need no game. The others stock the account on the test server, join, open a
 * screen on a given unit and tap through it. Positions and scales are mostly measured in the space
 * of a panel, so they hold whatever the size of the screen around it.
 */
#include "client/screens/collection/CollectionTest.h"
#include "client/ui/popups/WaitingDlg.h"
#include "rules/EvolutionTree.h"

namespace client {
namespace {

using qz::ErrorCode;
using qz::UIModule;

class Units : public CollectionTest {
 protected:
  // The unit is told by its shown name, so two units of the same name could not be told apart
  // here.
  bool ShowsUnit(int id) {
    return game.GetText("Text_Arms") == qz::Tables().actors.GetSoldierInfo(id)->name;
  }
};

std::shared_ptr<const qz::GameTables> TablesWithUnits(const std::string& rows) {
  // The first two lines give the column names and their types. A row such as "1,2#3" says that
  // unit 1 evolves into 2 and 3.
  return qz::GameTables::FromTexts({{"role_detail.csv", "id,next_id\nint,char\n" + rows}});
}

TEST(EvolutionTree, ListsSuccessorsInReverse) {
  // Unit 99 has no row and must be dropped from the successors of 3.
  const auto tables = TablesWithUnits("1,2#3\n2,4#5\n3,6#99\n4,\n5,\n6,\n");
  // Each layer lists pairs of a unit and its predecessor, 0 for the root. Successors are taken
  // backwards, so 2#3 gives 3 and then 2. The next layer follows that order: first 6 from 3, then
  // 5 and 4 from 2.
  EXPECT_EQ(qz::SearchTree(tables->actors.GetSoldierInfos(), 1),
            (qz::EvolutionTree{{{1, 0}}, {{3, 1}, {2, 1}}, {{6, 3}, {5, 2}, {4, 2}}}));
}

TEST(EvolutionTree, CyclesAndOversizedTreesAreRejectedOnLoading) {
  // A cycle, a chain of four layers and a unit with four successors. The test above shows that
  // three layers, and three units in one layer, are still accepted.
  for (const char* rows : {"1,2\n2,1\n", "1,2\n2,3\n3,4\n4,\n", "1,2#3#4#5\n2,\n3,\n4,\n5,\n"}) {
    const auto tables = TablesWithUnits(rows);
    // The rest of the table still loads; the unit only loses its successors, and the problem is
    // recorded against the file.
    EXPECT_THAT(tables->actors.GetSoldierInfo(1)->next_id, testing::IsEmpty()) << rows;
    EXPECT_THAT(tables->problems, testing::Contains(testing::Field(
                                      &qz::TableProblem::file, testing::HasSubstr("role_detail"))));
  }
}

TEST_F(Units, OpenOnTheOneThatCanBeUnlockedAndShowItOwnedAfterwards) {
  // The war gold covers the price exactly, so it must end at 0, while the empty diamonds bring on
  // a refusal first.
  Hold({{kGold, 0}, {qz::ItemID::Diamond, 0}, {qz::ItemID::WarGold, 190}});
  game.Join();
  Open(screen::Unit{});
  EXPECT_TRUE(ShowsUnit(1204));
  EXPECT_TRUE(HasRedPoint("Button_lock"));

  Tap("Button_lock");
  EXPECT_FALSE(game.IsShown("Panel_prices/Button_gold"));
  Tap("Button_diamonds", 0.5);
  EXPECT_TRUE(ShowsError(ErrorCode::DIAMOND_NOT_ENOUGH));
  Tap("Button_wargold", 0.5);
  EXPECT_FALSE(game.IsShown("Button_lock"));
  EXPECT_EQ(game.GetText("Text_LV"), "LV1");

  ASSERT_TRUE(game.AdvanceUntil([] { return IsOpen(UIModule::Unlocked); }));
  {
    // The unit at its own scale with its feet 31 % up the panel, and its name near the top.
    game.Advance(0.3);
    const Node& panel = game.Find("Image_bg");
    const Node& figure = *game.Find("Node_figure").GetChildren().front();
    EXPECT_NEAR(ScaleIn(panel, figure), qz::Tables().actors.GetSoldierInfo(1204)->scale, 0.01);
    const Vec2 feet = panel.ToLocal(figure.GetWorldPosition());
    EXPECT_NEAR(feet.x, panel.GetWidth() * 0.5, 1e-9);
    EXPECT_NEAR(feet.y, panel.GetHeight() * 0.31, 1e-9);
    const Node& name = game.Find("Image_Item/Text_name");
    EXPECT_NEAR(panel.ToLocal(name.GetWorldPosition()).y, panel.GetHeight() * 0.885, 2);
  }
  TapOutside();
  EXPECT_TRUE(IsOpen(UIModule::Unlocked)) << "it was still opening";
  game.Advance(0.5);
  TapOutside();
  EXPECT_FALSE(IsOpen(UIModule::Unlocked));
  EXPECT_EQ(g_User->GetItemNum(qz::ItemID::WarGold), 0);
}

TEST_F(Units, OneWhosePredecessorIsLockedCannotBeUnlocked) {
  game.Join();
  // Opened on a unit whose predecessor is not owned: there is no red point, and the button answers
  // with an error instead of the prices.
  Open(screen::Unit{.id = 1408});
  EXPECT_TRUE(ShowsUnit(1408));
  EXPECT_FALSE(HasRedPoint("Button_lock"));
  Tap("Button_lock", 0.5);
  EXPECT_TRUE(ShowsError(ErrorCode::PRE_UNIT_LOCKED));

  Tap("Race_2");
  EXPECT_TRUE(ShowsUnit(1200)) << "the slot is kept";
}

TEST_F(Units, TheTreeShowsEvolutionsAtTheLevelOfItsRoot) {
  // Only the root is granted. Its evolution 1002 must nevertheless show the health of level 100,
  // cut to a whole number.
  world.server.GrantUnit(game.account, 1000, qz::Rules().ROLE_MAX_LEVEL);
  game.Join();
  Open(screen::Unit{.id = 1000});
  EXPECT_EQ(game.GetText("Text_LV"), "Max");
  EXPECT_EQ(game.GetText("jineng_Item1/Text_skill"), "无");

  Tap("Unit_1002");
  EXPECT_TRUE(ShowsUnit(1002));
  const double health = qz::Tables().strong.GetUnitFinalInfo(1002, 100)->property[qz::Property::HP];
  EXPECT_EQ(game.GetText("Text_1"), std::to_string(static_cast<int>(health)));

  // Holding and clicking end differently: a tip raised by a hold goes when the finger lifts, one
  // raised by a click stays until the next touch.
  const Vec2 skill = game.Find("jineng_Item1").GetWorldPosition();
  game.TouchDown(skill);
  game.Advance(1);
  EXPECT_TRUE(game.IsShown("Image_tip"));
  game.TouchUp(skill);
  EXPECT_FALSE(game.IsShown("Image_tip")) << "lifting a hold takes the tip away";

  game.TapAt(skill);
  game.Look("collection-unit-tip");
  EXPECT_TRUE(game.IsShown("Image_tip")) << "a click leaves the tip up";
  game.TapAt(game.Find("Text_1").GetWorldPosition());
  EXPECT_FALSE(game.IsShown("Image_tip")) << "and the next touch takes it away";

  Tap("Button_details");
  EXPECT_EQ(game.GetText("Panel_left/Image_1/Text_num"), "MAX");
  EXPECT_EQ(game.GetText("Panel_right/Image_1/Text_num"), "MAX");
}

TEST_F(Units, TheScreenStandsItsPartsWhereTheyBelong) {
  world.server.GrantUnit(game.account, 1000, 2);
  game.Join();
  Open(screen::Unit{.id = 1000});
  const Node& content = game.Find("Panel_content");
  const Node& races = game.Find("List_races");
  EXPECT_EQ(races.GetSize(), (Size{120, 450}));
  EXPECT_EQ(content.ToLocal(races.ToWorld({0, 0})), (Vec2{25, 100}));
  const Node& race = game.Find("Race_1");
  EXPECT_EQ(race.GetSize(), (Size{120, 150}));
  EXPECT_NEAR(ScaleIn(race, race.Find("Image_emblem")), 0.9, 1e-9);

  const Node& strip = game.Find("Arms_bg");
  // Slot 4 comes first so that the marker really has to move, to 105 * 4 + 7 = 427 and then to
  // 112. Ending on slot 1 also brings back unit 1000, whose figure is measured below.
  for (const int slot : {4, 1}) {
    Tap(fmt::format("Arms_bg/Button_{}", slot));
    EXPECT_EQ(strip.Find("Image_slot").GetPosition().x, 105 * slot + 7) << slot;
  }
  EXPECT_DOUBLE_EQ(strip.Find("Image_slot").GetScale(), 0.83);

  const Node& panel = game.Find("Soldier_bg");
  const Node& figure = *game.Find("Node_figure").GetChildren().front();
  EXPECT_NEAR(ScaleIn(panel, figure), qz::Tables().actors.GetSoldierInfo(1000)->scale, 0.01);
  EXPECT_NEAR(ScaleIn(panel, *game.Find("Node_career").GetChildren().front()), 0.8, 1e-9);

  // A skill's tip stands over its slot, and its bubble keeps inside the details panel.
  Tap("Unit_1002");
  const Node& details = game.Find("Details_bg");
  const Rect panelBox = details.GetWorldBox();
  // Counts the slots that hold a skill. Empty ones are skipped, so without the check after the
  // loop the test could pass with no tip examined.
  int tips = 0;
  for (int slot = 1; slot <= 3; ++slot) {
    const Node& item = game.Find(fmt::format("jineng_Item{}", slot));
    if (!item.Find("Image_info").IsVisible()) continue;
    ++tips;
    const Vec2 skill = item.GetWorldPosition();
    game.TouchDown(skill);
    game.Advance(0.1);
    const Node& shown = game.Find("Image_tip");
    const Vec2 tip = shown.GetPosition();
    // The three slots lie at 0.2, 0.5 and 0.8 of the width.
    EXPECT_NEAR(tip.x, details.GetWidth() * (0.3 * slot - 0.1), 1e-9) << slot;
    EXPECT_NEAR(tip.y, details.GetHeight() * 0.6, 1e-9) << slot;
    const Rect bubble = shown.GetChildren().front()->GetWorldBox();
    EXPECT_GE(bubble.Left(), panelBox.Left()) << slot;
    EXPECT_LE(bubble.Right(), panelBox.Right()) << slot;
    game.TouchUp(skill);
    // Gives the tip time to go before the next slot is touched.
    game.Advance(0.5);
  }
  EXPECT_GE(tips, 2);
  EXPECT_EQ(game.Find<RichText>("Image_tip/Text_desc").GetSize(), (Size{160, 150}));
}

TEST_F(Units, TheTreeStandsInColumnsAndForksWhereARowHoldsMore) {
  game.Join();
  // Where a unit stands, and which connectors cross the area, as shares of the tree's area.
  const auto shareOf = [&](int id) {
    // The position is divided by the size of the parent, so the expected shares hold for any size
    // of the tree's area.
    const Node& item = game.Find(fmt::format("Unit_{}", id));
    const Size area = item.GetParent()->GetSize();
    return Vec2{item.GetPosition().x / area.width, item.GetPosition().y / area.height};
  };
  const auto forks = [&](int id) {
    const Node& tree = *game.Find(fmt::format("Unit_{}", id)).GetParent();
    std::vector<double> heights;
    for (const Node* child : tree.GetChildren()) {
      // Upright connectors have no rotation, so only the bars lying across the area are gathered,
      // each by its height.
      if (child->GetName() == "Connector" && child->GetRotation() != 0) {
        heights.push_back(child->GetPosition().y / tree.GetHeight());
      }
    }
    return heights;
  };
  const auto expectAt = [&](int id, Vec2 share) {
    EXPECT_NEAR(shareOf(id).x, share.x, 1e-6) << id;
    EXPECT_NEAR(shareOf(id).y, share.y, 1e-6) << id;
  };

  // Two layers stand at 0.675 and 0.325 with the fork halfway, at 0.5. The successors come in
  // reverse, so the later id is on the left.
  Open(screen::Unit{.id = 1204});  // two successors
  expectAt(1204, {0.5, 0.675});
  expectAt(1206, {0.2, 0.325});
  expectAt(1205, {0.8, 0.325});
  EXPECT_THAT(forks(1204), testing::ElementsAre(testing::DoubleNear(0.5, 1e-6)));

  Tap("Race_1");
  // Three layers stand at 0.85, 0.5 and 0.15, and the fork lies midway between the upper two:
  // (0.85 + 0.5) / 2 = 0.675. The lone unit of the last layer is centred, and no second fork may
  // be drawn for it.
  Tap("Arms_bg/Button_2");  // two successors, and one after the second
  expectAt(1003, {0.5, 0.85});
  expectAt(1005, {0.2, 0.5});
  expectAt(1004, {0.8, 0.5});
  expectAt(1017, {0.5, 0.15});
  EXPECT_THAT(forks(1003), testing::ElementsAre(testing::DoubleNear(0.675, 1e-6)));
}

TEST_F(Units, TheUnlockStandsTheUnitAtOnePointThreeTimesItsScale) {
  game.Join();
  Open(screen::UnitUnlock{.soldierId = 1100});
  const Node& panel = game.Find("Image_bg");
  const Node& figure = *game.Find("Node_figure").GetChildren().front();
  EXPECT_NEAR(ScaleIn(panel, figure), 1.3 * qz::Tables().actors.GetSoldierInfo(1100)->scale, 0.01);
  // The origin of the figure is at its feet, so its position alone tells where it stands.
  const Vec2 feet = panel.ToLocal(figure.GetWorldPosition());
  EXPECT_NEAR(feet.x, panel.GetWidth() * 0.5, 1e-9);
  EXPECT_NEAR(feet.y, panel.GetHeight() * 0.58, 1e-9);
}

TEST_F(Units, TheSpinnerDoesNotOutlastTheLink) {
  Hold({{kGold, 700}});
  game.Join();
  Open(screen::UnitUnlock{.soldierId = 1100});
  // The server is gone before the purchase is sent, so no answer can come. The waiting dialog must
  // go all the same, and the unit must not count as owned.
  world.server.Stop();
  Tap("Panel_prices/Button_gold", 2);
  EXPECT_FALSE(game.FindByType<WaitingDlg>());
  EXPECT_FALSE(g_User->OwnsUnit(1100));
}

}  // namespace

}  // namespace client
