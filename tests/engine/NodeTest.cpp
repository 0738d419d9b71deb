/*
 * Checks the node tree through its public calls: coordinates, drawing order, lookup by path,
 * entering and leaving the scene, actions and timers. Nodes join the fixture's scene, the driver
 * moves time or touches forward, and the outcome is read from the tree or the log. Spy nodes and
 * Note callbacks write to that one log, so it gives the order of events across nodes. Removal
 * takes effect at once, but destruction waits for a driver step.
 */
#include "SampleTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using NodeTest = SampleTest;

// Notes its steps, and can do something as it enters or exits.
class Spy final : public Node {
 public:
  Spy(std::vector<std::string>& log, std::string name) : log_(log) { SetName(std::move(name)); }
  ~Spy() override { log_.push_back("~" + GetName()); }

  std::function<void()> entering = [] {};
  std::function<void()> exiting = [] {};

 private:
  void onEnter() override {
    log_.push_back("+" + GetName());
    entering();
  }
  void onExit() override {
    log_.push_back("-" + GetName());
    exiting();
  }

  std::vector<std::string>& log_;
};

TEST_F(NodeTest, ConvertsThroughAnchorRotationAndMirroring) {
  // The child lies 20 right of the parent's centre; scaled by -2 that is 40 left, and a clockwise
  // quarter turn puts it 40 above, at 100, 140. The 40 x 20 box grows to 80 x 40 and, turned,
  // spans 80..120 by 60..140, which decides the two hits.
  auto& parent = scene.AddAt<Node>({100, 100}, Size{40, 20});
  parent.SetAnchor(anchor::kCenter).SetRotation(90).SetScale(-2, 2);
  const auto& child = parent.AddAt<Node>({40, 10}, Size{4, 2});

  EXPECT_THAT(child.GetWorldPosition(), IsAt(100, 140));
  EXPECT_THAT(child.ToLocal(child.ToWorld({3, 1})), IsAt(3, 1));
  EXPECT_THAT(parent.GetBoundingBox().origin, IsAt(80, 60));
  EXPECT_TRUE(parent.HitTest({100, 135}));
  EXPECT_FALSE(parent.HitTest({135, 100}));
  EXPECT_FALSE(parent.SetScale(0).HitTest({100, 100}));
}

TEST_F(NodeTest, EqualZOrdersKeepTheOrderOfAdding) {
  auto& first = scene.Add<Node>().SetZOrder(5);
  auto& second = scene.Add<Node>();
  auto& third = scene.AddChild(Make<Node>(), -1);
  EXPECT_THAT(scene.GetChildren(), ElementsAre(&third, &second, &first));
  // Now level with second, first goes ahead of it: the order of adding counts, not the order in
  // which z was set.
  first.SetZOrder(0);
  EXPECT_THAT(scene.GetChildren(), ElementsAre(&third, &first, &second));
}

TEST_F(NodeTest, FindsTheNearestAndStandsInForTheMissing) {
  auto& deep = scene.Add<Node>().SetName("Row").Add<Label>().SetName("Text");
  auto& near = scene.Add<Sprite>().SetName("Text");
  // near is a direct child and deep a grandchild, so the plain name gives near; asking for a Label
  // passes over the Sprite.
  EXPECT_EQ(&scene.Find("Text"), &near);
  EXPECT_EQ(&scene.Find("Row/Text"), &deep);
  EXPECT_EQ(&scene.Find<Label>("Text"), &deep);
  EXPECT_EQ(scene.TryFind("Text/Row"), nullptr);

  driver.GetProblems().Allow(ProblemKind::MissingControl);
  auto& standIn = scene.Find<Button>("Button_absent").SetTitle("x");
  EXPECT_FALSE(standIn.IsShown());
  EXPECT_EQ(&scene.Find<Button>("Button_absent"), &standIn);
  EXPECT_THAT(driver.GetProblems().GetSeen(), ElementsAre(HasSubstr("Button_absent")));
}

TEST_F(NodeTest, ARemovedNodeExitsAtOnceAndIsDestroyedWithTheFrame) {
  auto made = Make<Spy>(log, "parent");
  const NodeRef<Spy> child = made->Add<Spy>(log, "child");
  child->Hold(Token(Note("token")));
  scene.AddChild(std::move(made)).RemoveFromParent();

  EXPECT_FALSE(child);
  // The child leaves before its parent, and the token it holds is let go between the two.
  EXPECT_THAT(log, ElementsAre("+parent", "+child", "-child", "token", "-parent"));
  log.clear();
  driver.Step();
  EXPECT_THAT(log, ElementsAre("~parent", "~child"));
}

TEST_F(NodeTest, EnterAndExitStepsMayChangeTheTree) {
  auto made = Make<Spy>(log, "parent");
  Spy& parent = *made;
  Spy& first = parent.Add<Spy>(log, "first");
  Spy& second = parent.Add<Spy>(log, "second");
  // first enters ahead of second, so second is gone before its turn and logs nothing; late joins a
  // parent that is already in and enters at once.
  first.entering = [&] { second.RemoveFromParent(); };
  first.exiting = [&] { parent.RemoveFromParent(); };
  parent.entering = [&] { parent.Add<Spy>(log, "late"); };
  scene.AddChild(std::move(made));
  first.RemoveFromParent();

  EXPECT_THAT(log, ElementsAre("+parent", "+late", "+first", "-first", "-late", "-parent"));
  EXPECT_THAT(scene.GetChildren(), IsEmpty());
  driver.Step();
}

// Every kind of callback removes everything that it can, and goes on using its node.
TEST_F(NodeTest, CallbacksMayRemoveTheirNodeItsParentOrTheScene) {
  using Callback = std::function<void()>;
  const std::vector<std::function<void(Button&, Callback)>> triggers{
      [&](Button& node, Callback f) { driver.Tap(node.OnTap(f)); },
      [&](Button& node, Callback f) {
        node.OnPress([f](PressPhase phase, const Touch&) {
          if (phase == PressPhase::Began) f();
        });
        driver.TouchDown({50, 50});
        driver.TouchUp({51, 50});
      },
      [&](Button& node, Callback f) { node.Run(Forever(Sequence(Call(f), Delay(0.05)))); },
      [&](Button& node, Callback f) { node.EveryFrame([f](double) { f(); }); },
      [&](Button& node, Callback f) { node.Hold(director.Every(0.01, f)); },
      [&](Button& node, Callback f) { node.After(0.01, f); },
  };
  const std::vector<std::function<void(Node&)>> removals{
      [](Node& node) { node.RemoveFromParent(); },
      [](Node& node) { node.GetParent()->RemoveFromParent(); },
      [](Node& node) { node.GetParent()->RemoveAllChildren(); },
      [](Node& node) { node.Detach().reset(); },
      [&](Node&) { director.ReplaceScene(Make<Scene>()); },
  };

  for (const auto& trigger : triggers) {
    for (const auto& remove : removals) {
      // Fetched anew for each pair, since one of the removals replaces the scene.
      auto& parent = driver.GetScene().Add<Node>();
      auto& button = parent.AddAt<Button>({50, 50}, "red.png");
      parent.Add<Node>().Run(Forever(RotateBy(1, 1)));
      const NodeRef<Button> watched = button;
      int calls = 0;
      trigger(button, [&] {
        remove(button);
        // The button is used after its removal, even after its owner was reset, so it has to
        // outlive the callback.
        button.SetTitle("gone").Run(MoveBy(1, {1, 1}));
        ++calls;
      });
      // Long enough for the repeating triggers to come round several times, so a count of 1 shows
      // that removal stopped them.
      driver.Advance(0.2);
      EXPECT_EQ(calls, 1);
      EXPECT_FALSE(watched);
    }
  }
}

TEST_F(NodeTest, ADetachedOrFrozenNodeKeepsItsActionsForLater) {
  auto& node = scene.Add<Node>().Run(MoveBy(1, {60, 0}));
  driver.Advance(0.5);
  Owned<Node> detached = node.Detach();
  driver.Advance(1);
  auto& shelf = scene.Add<Node>();
  shelf.SetFrozen(true);
  shelf.AddChild(std::move(detached));
  driver.Advance(1);
  // Half of the move was done before the detaching; the two seconds spent detached and then frozen
  // add nothing.
  EXPECT_THAT(node.GetPosition(), IsAt(30, 0));

  node.Reparent(scene);
  driver.Advance(0.5);
  EXPECT_THAT(node.GetPosition(), IsAt(60, 0));
}

TEST_F(NodeTest, ANamedTimerReplacesItsNamesake) {
  scene.After(0.1, Note("old"), "key");
  scene.After(0.2, Note("new"), "key");
  scene.Every(0.15, Note("tick"), "ticks");
  scene.After(0.35, [&] { scene.CancelTimer("ticks"); });
  // The second timer takes over the key, so "old" is not logged. Ticks come at 0.15 and 0.3 with
  // "new" at 0.2 between them, and the cancel at 0.35 forestalls the tick at 0.45.
  driver.Advance(1);
  EXPECT_THAT(log, ElementsAre("tick", "new", "tick"));
}

}  // namespace
}  // namespace engine
