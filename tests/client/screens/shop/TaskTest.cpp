/*
 * Counts deeds straight onto the server's player, then watches the client's task screen react: the
 * finished task's row comes first, its claim pays once, and battle wins light stars and earn
 * boxes. The tests steer time themselves, because the claim, the reward pop-up and the rebuilt
 * list follow one another over fractions of a second, and several checks fall in between. Rewards
 * are tested both with the screen open and after it has closed. A second, parameterised fixture
 * repeats the check for overlapping parts on differently shaped screens.
 */
#include "client/screens/menu/OpenBoxLayer.h"
#include "client/ui/popups/InformationManager.h"
#include "support/client/ShopTest.h"

namespace test {
namespace {

using server::Deed;

constexpr int kChestTask = 5;  // open a chest, for 150 gold
constexpr int kChestTaskGold = 150;

class Tasks : public ShopTest {
 protected:
  Tasks() { game.Join(); }

  // The deed is counted on the server's player, not on the client, so the short advance is what
  // gives an open screen time to hear of it. Without it, a check straight after would still see
  // the old list.
  void Do(Deed deed, int times = 1) {
    Edit([=](server::Player& player) { player.Count(deed, times); });
    game.Advance(0.1);
  }
  // Finds the row by its tag, the task id, so it works wherever sorting has put the row. The
  // result is dereferenced unchecked, so the id must be in the list. Item, by contrast, goes by
  // place.
  Node& Row(int taskId) {
    return *game.Find<ListView>("List_tasks").GetContent().GetChildByTag(taskId);
  }
  int LitStars() {
    int lit = 0;
    // Star names run from 1 to 10, and each comparison adds 0 or 1, so the result can't exceed 10
    // however many wins were counted.
    for (int star = 1; star <= 10; ++star) {
      lit += game.Find<Sprite>(fmt::format("Image_star{}", star)).GetPictureName() ==
             qz::StarPicture(true);
    }
    return lit;
  }
};

TEST_F(Tasks, AFinishedTaskComesFirstAndPaysOnce) {
  Open(screen::Task{});
  EXPECT_FALSE(Row(kChestTask).Find<Button>("Button").IsEnabled());
  Do(Deed::ChestOpened);
  ASSERT_EQ(Item("List_tasks", 0).GetTag(), kChestTask);
  EXPECT_EQ(Row(kChestTask).Find<Label>("Text_progress").GetText(), "1/1");

  const int gold = Owned(Gold);
  // The place is noted once, before the claim, so that the second tap lands on the same spot
  // whatever the first did to the row. With no advance between them, the pair acts as an impatient
  // double tap.
  const Vec2 button = Row(kChestTask).Find("Button").GetWorldPosition();
  game.TapAt(button);
  game.TapAt(button);
  game.Advance(0.5);
  // Half a second in, neither the reward nor the refusal for a repeated claim may be showing.
  // ExpectReward then deals with the one reward, so a pop-up seen after it would be a second
  // payment.
  EXPECT_FALSE(ShowsReward());
  EXPECT_FALSE(
      game.Shows(qz::w(fmt::format("error{}", qz::ToInt(qz::ErrorCode::RECEIVED_ALREADY)))));
  ExpectReward(kChestTaskGold);
  EXPECT_FALSE(ShowsReward());
  EXPECT_EQ(Owned(Gold), gold + kChestTaskGold);
  EXPECT_TRUE(Item("List_tasks", 0).Find("Image_received").IsVisible());
}

TEST_F(Tasks, ARowLaysItsPartsOutToMeasure) {
  // Counted before the screen opens, so the row is claimable from the start and its light is there
  // to be measured at the end.
  Do(Deed::ChestOpened);
  Open(screen::Task{});
  const auto& list = game.Find<ListView>("List_tasks");
  EXPECT_EQ(list.GetParent()->GetName(), "Panel_content");
  EXPECT_EQ(list.GetPosition(), (Vec2{65, 25}));
  EXPECT_EQ(list.GetSize(), (Size{1000, 400}));
  Node& row = Row(kChestTask);
  // The row is 5 higher than its frame, which leaves a gap between neighbouring frames.
  EXPECT_EQ(row.GetSize(), (Size{1000, 105}));
  const Node& frame = row.Find("Image_bg");
  EXPECT_EQ(frame.GetSize(), (Size{1000, 100}));
  const Node& picture = frame.Find("Image_task");
  EXPECT_EQ(picture.GetPosition(), (Vec2{65, 52}));
  EXPECT_DOUBLE_EQ(picture.GetScale(), 1.2);
  const auto& description = frame.Find<Label>("Text_desc");
  EXPECT_EQ(description.GetSize(), (Size{250, 50}));
  EXPECT_EQ(description.GetAnchor(), anchor::kLeft);
  EXPECT_EQ(description.GetPosition(), (Vec2{150, 50}));
  EXPECT_EQ(description.GetStyle().size, 18);
  EXPECT_EQ(frame.Find("Text_progress").GetPosition(), (Vec2{500, 50}));
  EXPECT_EQ(frame.Find<Label>("Text_progress").GetStyle().size, 18);
  EXPECT_FALSE(game.FindByType<ProgressBar>()) << "the count alone tells the progress";
  EXPECT_EQ(frame.Find("Button").GetPosition(), (Vec2{880, 50}));

  const std::vector<ShownAward> awards = ShownAwards(frame);
  // With no awards the loop below would pass without checking anything.
  ASSERT_FALSE(awards.empty());
  for (int k = 0; k < std::ssize(awards); ++k) {
    // Awards stand 100 apart: the second icon is at 800 and its count at 835. The count is
    // anchored at its right, so longer numbers grow leftwards, away from the claim button at 880.
    EXPECT_NEAR(awards[k].icon.x, 700.0 + 100 * k, 1e-9) << k;
    EXPECT_NEAR(awards[k].icon.y, 50, 1e-9) << k;
    EXPECT_NEAR(awards[k].iconWidth, 68, 1e-9) << "inside its cell of 80, clear of the button";
    EXPECT_NEAR(awards[k].count.x, 735.0 + 100 * k, 1e-9) << k;
    EXPECT_NEAR(awards[k].count.y, 25, 1e-9) << k;
    EXPECT_EQ(awards[k].label->GetAnchor(), anchor::kRight);
    EXPECT_EQ(awards[k].label->GetStyle().size, 16);
  }
  // The light lies over all of the row, 1.52 times as wide and 1.2 times as high as it is made.
  const Node& light = frame.Find("Effect_claimable");
  EXPECT_EQ(light.GetParent()->GetZOrder(), 10);
  // Measured through world coordinates because the light hangs under a parent of its own; 500 is
  // the middle of the 1000 wide frame.
  EXPECT_NEAR(frame.ToLocal(light.GetWorldPosition()).x, 500, 1e-9);
  EXPECT_NEAR(light.GetScaleX(), 1.52, 1e-9);
  EXPECT_NEAR(light.GetScaleY(), 1.2, 1e-9);
  EXPECT_EQ(game.Find("Image_Five/Button_box").GetPosition(), (Vec2{70, 65}));
}

TEST_F(Tasks, TheRewardSurvivesARebuildAndTheScreenClosing) {
  Do(Deed::ChestOpened);
  Open(screen::Task{});
  game.Tap(Row(kChestTask).Find("Button"));
  game.Advance(0.3);
  // A second task finishes 0.3 seconds into the claim, before its reward has been seen, so the
  // list changes under a claim in progress. The 150 gold must still be shown.
  Do(Deed::SignIn);
  ExpectReward(kChestTaskGold);

  game.Tap(Item("List_tasks", 0).Find("Button"));
  game.Advance(0.3);
  // The sign-in task, now first, is claimed and the screen left before its reward of 100 appears.
  game.Tap("Button_back");
  ExpectReward(100);
}

// The player leaves as soon as a claim is seen to: while its row is stamped and slides away, and
// the moment its reward is tapped away, when the pop-up is still leaving.
TEST_F(Tasks, BackIsTakenRightAfterAClaim) {
  Do(Deed::ChestOpened);
  Do(Deed::SignIn);
  // Two finished tasks give each pass a claim of its own. The first pass leaves 0.3 seconds after
  // the tap, the second just after dismissing the reward.
  for (const bool rewardSeen : {false, true}) {
    Open(screen::Task{});
    game.Tap(Item("List_tasks", 0).Find("Button"));
    if (rewardSeen) {
      ASSERT_TRUE(game.WaitUntil([this] { return ShowsReward(); }, 3));
      game.TapAt({5, 5});
    } else {
      game.Advance(0.3);
    }
    game.Tap("Button_back");
    Settle();
    EXPECT_FALSE(g_MC->IsModuleShowing(qz::UIModule::Task)) << rewardSeen;
    // A reward not yet shown comes up over the menu.
    if (!rewardSeen) {
      ASSERT_TRUE(game.WaitUntil([this] { return ShowsReward(); }, 3));
      game.TapAt({5, 5});
      Settle();
    }
  }
}

TEST_F(Tasks, WinsLightTheStarsAndEarnTheBoxes) {
  Do(Deed::BattleWon, 7);
  Open(screen::Task{});
  EXPECT_EQ(LitStars(), 7);
  // Seven wins fall short of this box, so the tap brings up a module instead, which has to be
  // closed before the screen can be used again.
  game.Tap("Image_Ten/Button_box");
  EXPECT_TRUE(g_MC->IsModuleShowing(qz::UIModule::OpenBox));
  Settle();
  g_MC->CloseTopModule();
  Settle();

  Do(Deed::BattleWon, 5);
  // 7 and 5 make 12 wins, but there are only ten stars to light.
  EXPECT_EQ(LitStars(), 10);
  for (const char* name : {"Image_Five/Button_box", "Image_Ten/Button_box"}) {
    auto& box = game.Find<Button>(name);
    // An earned box keeps moving until it is opened; afterwards it is both still and disabled.
    EXPECT_TRUE(box.HasActions());
    const int gold = Owned(Gold);
    game.Tap(box);
    ASSERT_TRUE(game.WaitUntil([&] { return game.FindByType<OpenBoxLayer>(); }));
    EXPECT_GT(Owned(Gold), gold);
    EXPECT_FALSE(box.IsEnabled() || box.HasActions());
    // Taken away by hand, or the wait for the second box would be met at once by the first box's
    // layer.
    game.FindByType<OpenBoxLayer>()->RemoveFromParent();
  }
}

TEST_F(Tasks, TheFlourishOfAFinishedTaskRemovesItself) {
  InformationManager::GetInstance().ShowTaskComplete();
  game.Look("task-complete", 0.6);
  EXPECT_TRUE(game.IsShown("TaskComplete"));
  EXPECT_TRUE(game.AdvanceUntil([&] { return !game.IsShown("TaskComplete"); }, 3));
}

class TaskShapes : public ShopTest, public testing::WithParamInterface<ScreenShape> {
 protected:
  TaskShapes() : ShopTest(GetParam()) { game.Join(); }
};

// A row's awards stay clear of each other and of its claim button, and the list scrolled to its
// end shows its last row whole, though a wide screen's top bar pushes the list down.
TEST_P(TaskShapes, RowsKeepTheirPartsApartAndTheLastOneComesWhollyIntoView) {
  Edit([](server::Player& player) { player.Count(Deed::ChestOpened, 1); });
  Open(screen::Task{});
  auto& list = game.Find<ListView>("List_tasks");
  ASSERT_GT(list.GetItemCount(), 4);  // more than the list shows at once
  std::size_t mostAwards = 0;
  for (const Node* row : list.GetItems()) {
    const Node& frame = row->Find("Image_bg");
    const Rect button = frame.Find("Button").GetWorldBox();
    std::vector<Rect> awards;
    // Hidden award cells are skipped, since they take up no room the player can see.
    for (const Node* child : frame.Find("Panel_awards").GetChildren()) {
      if (child->IsVisible()) awards.push_back(DrawnBox(child->Find("Panel_icon")));
    }
    mostAwards = std::max(mostAwards, awards.size());
    for (std::size_t k = 0; k < awards.size(); ++k) {
      EXPECT_FALSE(awards[k].Intersects(button)) << "task " << row->GetTag() << ", award " << k;
      EXPECT_TRUE(Inside(awards[k], frame.GetWorldBox())) << "task " << row->GetTag();
      if (k > 0) {
        EXPECT_FALSE(awards[k].Intersects(awards[k - 1])) << "task " << row->GetTag();
      }
    }
  }
  // Unless some row shows two awards, the comparison of neighbours above has never run.
  EXPECT_GE(mostAwards, 2u);

  list.ScrollToEnd();
  // Gives the scroll time to come to rest before the last row is measured.
  game.Advance(1);
  const Rect screen = game.GetDirector().GetViewport().GetVisibleRect();
  const Node& last = *list.GetItem(list.GetItemCount() - 1);
  EXPECT_TRUE(Inside(last.Find("Image_bg").GetWorldBox(), screen));
  game.Look(fmt::format("tasks-end-{}", GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Shapes, TaskShapes, testing::ValuesIn(kScreenShapes));

}  // namespace
}  // namespace test
