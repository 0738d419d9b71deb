/*
 * Scrolls lists and pages with simulated drags, wheel turns and taps, and checks the offset they
 * come to rest at. The fixture's list logs taps by row name and gathers scroll events in order. A
 * drag leaves the list moving, so tests advance the time before reading a final offset. Offsets
 * grow towards the end, from 0 to 800 here: 20 rows of 50 less the 200 in view.
 */
#include "SampleTest.h"

namespace engine {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A list of 200 x 200 at the origin with 20 buttons of 200 x 50.
class ScrollTest : public SampleTest {
 protected:
  ScrollTest() {
    for (int i = 0; i < 20; ++i) {
      const std::string name = fmt::format("Row{}", i);
      list.AddItem<Button>().OnTap(Note(name)).SetName(name).SetSize({200, 50});
    }
    list.OnScroll([this](ScrollEvent event) { events.push_back(event); });
  }

  // The scene owns the list; this reference stays good as long as some parent keeps the node.
  ListView& list = scene.Add<ListView>(Size{200, 200});
  std::vector<ScrollEvent> events;
};

TEST_F(ScrollTest, ADragOnAButtonScrollsCoastsAndTapsNothing) {
  list.OnItemTap([&](int index) { log.push_back(fmt::format("item {}", index)); });
  driver.Drag({100, 60}, {100, 160});
  const double released = list.GetOffset();
  // The finger moved by 100; the margin allows for what is used up before a press becomes a drag.
  EXPECT_NEAR(released, 100, 10);
  driver.Advance(3);
  EXPECT_GT(list.GetOffset(), released + 50);
  EXPECT_EQ(events.back(), ScrollEvent::Settled);
  EXPECT_THAT(log, IsEmpty());

  driver.Tap("Row19");
  EXPECT_THAT(log, ElementsAre("Row19", "item 19"));
}

TEST_F(ScrollTest, ItSpringsBackFromItsEndsOrStopsAtThem) {
  driver.Drag({100, 190}, {100, 10});
  EXPECT_LT(list.GetOffset(), 0);
  driver.Advance(1);
  EXPECT_EQ(list.GetOffset(), 0);
  EXPECT_THAT(events, Contains(ScrollEvent::ReachedStart));

  list.ScrollTo(600);
  driver.Drag({100, 10}, {100, 190}, 0.1);
  driver.Advance(2);
  EXPECT_EQ(list.GetOffset(), 800);
  EXPECT_THAT(events, Contains(ScrollEvent::ReachedEnd));
  // One for each drag; the jump by ScrollTo adds none.
  EXPECT_THAT(events, Contains(ScrollEvent::Settled).Times(2));

  list.SetBounce(false);
  driver.Drag({100, 10}, {100, 190});
  // Read without advancing, so the end holds during the drag itself and is not a spring back.
  EXPECT_EQ(list.GetOffset(), 800);
}

TEST_F(ScrollTest, TheWheelScrollsOverAPausedGameButNotThroughADialog) {
  director.Pause();
  driver.TurnWheel({100, 100}, -1);
  driver.TurnWheel({100, 100}, -1);
  driver.Advance(1);
  // Two notches of 90 each, though the game is paused.
  EXPECT_EQ(list.GetOffset(), 180);

  scene.Add<Layer>().SetTouchListener({});
  driver.TurnWheel({100, 100}, -1);
  driver.Advance(1);
  EXPECT_EQ(list.GetOffset(), 180);
}

TEST_F(ScrollTest, ItemsCloseRanksAndFormGrids) {
  list.GetItem(0)->RemoveFromParent();
  list.GetItem(0)->SetSize({200, 80});
  // The resized row takes 120..200, so the next one lies at 70..120 with its centre at 95.
  EXPECT_THAT(list.GetItem(1)->GetWorldPosition(), IsAt(100, 95));
  list.ScrollToEnd();
  list.RemoveAllChildren();
  EXPECT_EQ(list.GetOffset(), 0);

  list.SetLanes(2).SetSpacing(20).SetPadding({10, 5, 10, 5}).SetItemAlignment(0.5);
  for (int i = 0; i < 4; ++i) list.AddItem<Sprite>("red.png", Size{40, 40});
  // Padding of 10 at the sides and a gap of 20 leave lanes of 80, centred on 50 and 150. Below the
  // 5 at the top, the rows are centred on 175 and, 40 + 20 lower, on 115.
  EXPECT_THAT(list.GetItem(0)->GetWorldPosition(), IsAt(50, 175));
  EXPECT_THAT(list.GetItem(3)->GetWorldPosition(), IsAt(150, 115));
}

TEST_F(ScrollTest, PagesTurnOneAtATimeAndLeaveOtherDragsToTheListInThem) {
  auto& pages = scene.Add<PageView>(Size{200, 200});
  pages.PushItem(list.Detach());
  pages.AddItem<Panel>(pages.GetSize());
  pages.OnPageTurn([&](int page) { log.push_back(fmt::format("page {}", page)); });
  const auto swipe = [&](Vec2 from, Vec2 to, double seconds) {
    driver.Drag(from, to, seconds);
    driver.Advance(1);
    return pages.GetOffset();
  };

  EXPECT_EQ(swipe({100, 50}, {100, 150}, 0.2), 0);
  EXPECT_GT(list.GetOffset(), 0);
  // A slow pull of 30 falls back, a quick one of 40 turns the page, and past the last page nothing
  // turns. A slow pull of 90 is enough by itself.
  EXPECT_EQ(swipe({150, 50}, {120, 50}, 1), 0);
  EXPECT_EQ(swipe({150, 50}, {110, 50}, 0.05), 200);
  EXPECT_EQ(swipe({190, 50}, {10, 50}, 0.2), 200);
  EXPECT_EQ(swipe({10, 50}, {100, 50}, 1), 0);
  EXPECT_THAT(log, ElementsAre("page 1", "page 0"));
}

}  // namespace
}  // namespace engine
