/*
 * Sends touches, keys and typed text through the driver to controls in the sample scene. The
 * controls' callbacks write to the fixture's log or to a list of edit events, and the tests
 * compare the order of the entries. An empty log is the proof that something was kept from a
 * control. The first header supplies the macro that expects a test failure, used where the driver
 * itself has to complain.
 */
#include <gtest/gtest-spi.h>

#include "SampleTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class InputTest : public SampleTest {
 protected:
  // Logs the name when a touch begins, and again with "ended" if the listener claimed it. The name
  // is captured by value because the callbacks outlive this call.
  Node& Listen(Node& node, const std::string& name, bool claims, bool swallows) {
    node.SetTouchListener({.began =
                               [=, this](const Touch&) {
                                 log.push_back(name);
                                 return claims;
                               },
                           .ended = [=, this](const Touch&) { log.push_back(name + " ended"); },
                           .swallow = swallows});
    return node;
  }

  Button& AddButton(Node& parent) {
    auto& button = parent.AddAt<Button>({50, 50}, "red.png");
    button.OnTap(Note("tap")).SetName("Button");
    return button;
  }

  EditBox& AddEditBox(const std::string& name, double y) {
    auto& box = scene.AddAt<EditBox>({200, y}, Size{200, 40});
    box.SetName(name);
    return box;
  }
};

TEST_F(InputTest, TouchesGoAgainstDrawOrderUntilOneIsSwallowed) {
  // The front child is asked first but claims nothing, so its wish to swallow has no effect. The
  // parent claims without swallowing, and the touch goes on to the child drawn behind it, which
  // claims and swallows. The scene is therefore never asked, nor is the hidden node.
  Listen(scene, "scene", true, true);
  Node& parent = Listen(scene.Add<Node>(), "parent", true, false);
  Listen(parent.Add<Node>(), "front", false, true);
  Listen(parent.Add<Node>().SetZOrder(-1), "behind", true, true);
  Listen(scene.Add<Node>().SetVisible(false), "hidden", true, true);
  driver.TapAt({1, 1});
  EXPECT_THAT(log, ElementsAre("front", "parent", "behind", "parent ended", "behind ended"));
}

TEST_F(InputTest, ATapMustEndOnTheButtonAndNotBeCancelled) {
  const Button& button = AddButton(scene);
  // Three near misses: a touch that leaves the button, one that starts outside it, and one that is
  // cancelled before the finger lifts.
  driver.Drag({50, 50}, {150, 50});
  driver.Drag({150, 50}, {50, 50});
  driver.TouchDown({50, 50});
  EXPECT_TRUE(button.IsPressed());
  director.GetInput().CancelTouch();
  EXPECT_FALSE(button.IsPressed());
  driver.TouchUp({50, 50});
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(InputTest, DimmedIsNotDisabled) {
  auto& panel = scene.Add<Panel>();
  AddButton(panel).SetDimmed(true);
  // The one tap that counts. After it the panel above the button is disabled, and then clipped to
  // 20 by 20, which leaves the button's place at (50, 50) outside. Those taps go by position,
  // since Tap by name reports a control that it cannot reach.
  driver.Tap("Button");
  panel.SetEnabled(false);
  driver.TapAt({50, 50});
  panel.SetEnabled(true).SetClipping(true).SetSize({20, 20});
  driver.TapAt({50, 50});
  EXPECT_THAT(log, ElementsAre("tap"));
}

TEST_F(InputTest, TheDriverFailsOnACoveredControlAndAMissingPicture) {
  AddButton(scene);
  // The layer is added after the button and so lies over it, and its listener makes it take
  // touches.
  scene.Add<Layer>().SetTouchListener({});
  EXPECT_NONFATAL_FAILURE(driver.Tap("Button"), "covered");
  // U+0037 is the digit 7, which this font does not have.
  EXPECT_NONFATAL_FAILURE(scene.Add<Label>("7", TextStyle{.font = "Fonts/digits.fnt"}), "U+0037");
  if (!std::getenv("TC_ALLOW_MISSING_ART")) {
    EXPECT_NONFATAL_FAILURE(scene.Add<Sprite>("absent.png"), "absent.png");
  }
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(InputTest, ACheckBoxToggles) {
  auto& box = scene.AddAt<CheckBox>({50, 50}, "red.png", "green.png");
  // The box is checked before the handler is attached, so the first tap reports "off".
  box.SetChecked(true).OnToggle([&](bool checked) { log.push_back(checked ? "on" : "off"); });
  driver.Tap(box);
  driver.Tap(box);
  EXPECT_THAT(log, ElementsAre("off", "on"));
}

TEST_F(InputTest, AnEditBoxEditsWholeCharactersUpToItsLimit) {
  auto& box = AddEditBox("Name", 100).SetMaxLength(4).SetPlaceholder("名字");
  EXPECT_TRUE(driver.Shows("名字"));
  // The line break is dropped and the limit counts characters, not bytes: four fit, and the fifth
  // is left out.
  driver.TypeInto("Name", "双a\n王之战");
  EXPECT_EQ(box.GetText(), "双a王之");
  // Left puts the caret before the last character, Backspace takes 王, Home goes to the front and
  // Delete takes 双.
  for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Delete}) driver.PressKey(key);
  EXPECT_EQ(box.GetText(), "a之");

  // Text being composed is shown at the caret but is not yet part of the box's text, and Delete
  // leaves both alone. The typed 国 then takes its place.
  director.GetInput().ComposeText("guo");
  driver.PressKey(Key::Delete);
  EXPECT_THAT(driver.GetVisibleTexts(), ElementsAre("guoa之"));
  driver.Type("国");
  box.SetPassword(true);
  EXPECT_EQ(box.GetText(), "国a之");
  EXPECT_THAT(driver.GetVisibleTexts(), ElementsAre("•••"));
}

TEST_F(InputTest, SelectingAllMarksTheTextForTheNextKeyToReplace) {
  std::vector<EditEvent> events;
  auto& box = AddEditBox("Name", 100).OnEdit([&](EditEvent event) { events.push_back(event); });
  driver.TypeInto("Name", "wrong");
  events.clear();
  // Replacing the marked text counts as one change, not as a deletion and an insertion.
  driver.PressKey(Key::SelectAll);
  driver.Type("王");
  EXPECT_EQ(box.GetText(), "王");
  EXPECT_THAT(events, ElementsAre(EditEvent::Changed));

  driver.PressKey(Key::SelectAll);
  // Left and End drop the marking and put the caret at the front or the end, so the letters are
  // added to 王 and replace nothing.
  driver.PressKey(Key::Left);
  driver.Type("a");
  driver.PressKey(Key::SelectAll);
  driver.PressKey(Key::End);
  driver.Type("b");
  EXPECT_EQ(box.GetText(), "a王b");

  for (const Key key : {Key::Backspace, Key::Delete}) {
    driver.PressKey(Key::SelectAll);
    driver.PressKey(key);
    EXPECT_EQ(box.GetText(), "");
    driver.Type("cd");
  }
  // A tap in the box puts the caret there and lets the text go.
  driver.PressKey(Key::SelectAll);
  // The tap falls behind the short text, so the "e" goes to its end.
  driver.Tap(box);
  driver.Type("e");
  EXPECT_EQ(box.GetText(), "cde");
}

TEST_F(InputTest, TheKeyboardPassesBetweenBoxesAndEscapeFirstEndsTheEditing) {
  std::vector<EditEvent> events;
  auto& first = AddEditBox("First", 200).OnEdit([&](EditEvent event) { events.push_back(event); });
  const auto& second = AddEditBox("Second", 100);
  scene.Hold(director.OnBackKey(Note("back")));

  driver.TypeInto("First", "x");
  // Enter ends the editing before it submits, so a handler of Submitted finds the box already
  // closed.
  driver.PressKey(Key::Enter);
  EXPECT_THAT(events, ElementsAre(EditEvent::Began, EditEvent::Changed, EditEvent::Ended,
                                  EditEvent::Submitted));
  first.Focus();
  driver.PressKey(Key::Tab);
  EXPECT_TRUE(second.HasFocus());
  // The box has the keyboard and uses up this press; the handler of the back key hears nothing.
  driver.PressBack();
  EXPECT_THAT(log, IsEmpty());

  first.Focus();
  // A removed box must give up the keyboard, or it would swallow the next press as well.
  first.RemoveFromParent();
  driver.PressBack();
  EXPECT_THAT(log, ElementsAre("back"));
}

}  // namespace
}  // namespace engine
