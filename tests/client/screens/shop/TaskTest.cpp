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

  void Do(Deed deed, int times = 1) {
    Edit([=](server::Player& player) { player.Count(deed, times); });
    game.Advance(0.1);
  }
  Node& Row(int taskId) {
    return *game.Find<ListView>("List_tasks").GetContent().GetChildByTag(taskId);
  }
  int LitStars() {
    int lit = 0;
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
  const Vec2 button = Row(kChestTask).Find("Button").GetWorldPosition();
  game.TapAt(button);
  game.TapAt(button);
  game.Advance(0.5);
  EXPECT_FALSE(ShowsReward());
  EXPECT_FALSE(
      game.Shows(qz::w(fmt::format("error{}", qz::ToInt(qz::ErrorCode::RECEIVED_ALREADY)))));
  ExpectReward(kChestTaskGold);
  EXPECT_FALSE(ShowsReward());
  EXPECT_EQ(Owned(Gold), gold + kChestTaskGold);
  EXPECT_TRUE(Item("List_tasks", 0).Find("Image_received").IsVisible());
}

TEST_F(Tasks, TheRewardSurvivesARebuildAndTheScreenClosing) {
  Do(Deed::ChestOpened);
  Open(screen::Task{});
  game.Tap(Row(kChestTask).Find("Button"));
  game.Advance(0.3);
  Do(Deed::SignIn);
  ExpectReward(kChestTaskGold);

  game.Tap(Item("List_tasks", 0).Find("Button"));
  game.Advance(0.3);
  game.Tap("Button_back");
  ExpectReward(100);
}

TEST_F(Tasks, WinsLightTheStarsAndEarnTheBoxes) {
  Do(Deed::BattleWon, 7);
  Open(screen::Task{});
  EXPECT_EQ(LitStars(), 7);
  game.Tap("Image_Ten/Button_box");
  EXPECT_TRUE(g_MC->IsModuleShowing(qz::UIModule::OpenBox));
  Settle();
  g_MC->CloseTopModule();
  Settle();

  Do(Deed::BattleWon, 5);
  EXPECT_EQ(LitStars(), 10);
  for (const char* name : {"Image_Five/Button_box", "Image_Ten/Button_box"}) {
    auto& box = game.Find<Button>(name);
    EXPECT_TRUE(box.HasActions());
    const int gold = Owned(Gold);
    game.Tap(box);
    ASSERT_TRUE(game.WaitUntil([&] { return game.FindByType<OpenBoxLayer>(); }));
    EXPECT_GT(Owned(Gold), gold);
    EXPECT_FALSE(box.IsEnabled() || box.HasActions());
    game.FindByType<OpenBoxLayer>()->RemoveFromParent();
  }
}

TEST_F(Tasks, TheFlourishOfAFinishedTaskRemovesItself) {
  InformationManager::GetInstance().ShowTaskComplete();
  game.Look("task-complete", 0.6);
  EXPECT_TRUE(game.IsShown("TaskComplete"));
  EXPECT_TRUE(game.AdvanceUntil([&] { return !game.IsShown("TaskComplete"); }, 3));
}

}  // namespace
}  // namespace test
