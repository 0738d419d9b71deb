/*
 * Drives the toolkit's widgets through a running client: taps, drags and keys go in, and the tests
 * read back texts, pictures, pixels and open modules. The fixture starts an empty scene, and most
 * tests put a node into it and keep a reference while the scene owns the node. Time moves when a
 * test calls Step, Advance or AdvanceUntil, so the place of those calls among the taps is part of
 * what is tested. Callbacks write into locals of the test body, which the checks then read.
 */
#include "client/ui/Toolkit.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "client/ui/toolkit/SkillText.h"
#include "client/ui/widgets/RollNumberLabel.h"
#include "client/ui/widgets/TabButton.h"
#include "client/ui/widgets/TapIcons.h"
#include "engine/render/Bitmap.h"
#include "engine/text/FontCache.h"
#include "support/client/Game.h"

namespace client {
namespace {

using testing::ElementsAre;

class ToolkitTest : public testing::Test, public test::Game {
 protected:
  ToolkitTest() { RunEmptyScene(); }

  // Moves the node into the scene and hands back a reference, which is good only while the node
  // stays in the scene.
  template <class T>
  T& Put(Owned<T> node) {
    return qz::AddRelaPos(GetScene(), std::move(node));
  }
};

TEST_F(ToolkitTest, AnIgnoredTapStillRemovesTheRedPoint) {
  int taps = 0;
  auto& button = Put(qz::CreateBtn(qz::BtnType::GreenShort));
  qz::BtnAddTouch(
      button, [&] { ++taps; }, qz::ButtonEffectType::Short);

  qz::ShowRP(button, true);
  // With the UI disabled, the tap must take the red point away and yet leave the callback
  // uncalled.
  g_MC->SetEnableUI(false);
  Tap(button);
  EXPECT_FALSE(button.GetChildByName("RedPoint"));
  EXPECT_EQ(taps, 0);

  g_MC->SetEnableUI(true);
  // The first tap counts and the second falls within its press effect, so the total stays at 1. A
  // second later the effect is over and the next tap makes it 2.
  Tap(button);
  Tap(button);
  EXPECT_EQ(taps, 1) << "the press effect is still playing";
  Advance(1);
  Tap(button);
  EXPECT_EQ(taps, 2);
}

// The callback removes the very button whose tap is being handled, so the touch code must survive
// losing its node in mid-call. Disabling the button changes its picture but does not stop its
// touches.
TEST_F(ToolkitTest, AGreyedButtonStillTakesTapsAndMayRemoveItself) {
  auto& button = Put(qz::CreateBtn(qz::BtnType::GreenShort));
  button.SetName("Button_get_3");
  qz::BtnAddTouch(
      button, [&] { button.RemoveFromParent(); }, qz::ButtonEffectType::Long);
  qz::EnableButton(button, false);
  EXPECT_EQ(button.GetPictureName(), "UI/button/huise_duan_button.png");
  Tap(button);
  EXPECT_FALSE(IsShown("Button_get_3"));
}

TEST_F(ToolkitTest, ToastsStackAndATenthTakesTheFirstSlot) {
  // The ten toasts come without a frame between them, and nine texts remain because the tenth
  // replaces the one in the first slot.
  for (int number = 0; number < 10; ++number) qz::alert(std::to_string(number));
  EXPECT_THAT(GetVisibleTexts(), testing::SizeIs(9));
  // After 0.2 seconds the first slot must stand more than 30 above the second. The next wait
  // brings the total to 2 seconds, by which time no toast is left.
  Advance(0.2);
  EXPECT_GT(GetScene().GetChildByTag(qz::ZORDER::Info + 1)->GetPosition().y,
            GetScene().GetChildByTag(qz::ZORDER::Info + 2)->GetPosition().y + 30);
  Advance(1.8);
  EXPECT_THAT(GetVisibleTexts(), testing::IsEmpty());
}

// Names and chat lines may hold emoji: each text font falls back on colour pictures for them, and
// the marks that join or vary them take no room. A missing glyph would fail the test.
TEST_F(ToolkitTest, EmojiDrawInTheirOwnColoursBesideTheText) {
  Font& font = Director::Get().GetFonts().Get("");
  for (const char32_t emoji : {U'😀', U'❤', U'👍', U'🐱'}) {
    const Glyph glyph = font.GetGlyph(emoji, 24, 0);
    EXPECT_TRUE(glyph.picture && glyph.coloured) << static_cast<int>(emoji);
    EXPECT_NEAR(glyph.box.size.width, 26, 4) << "about as wide as a character";
    EXPECT_FALSE(font.GetGlyph(emoji, 24, 2).picture) << "a picture has no outline";
  }
  EXPECT_FALSE(font.GetGlyph(U'王', 24, 0).coloured);
  EXPECT_EQ(font.GetAdvance(U'\uFE0F', 24), 0);

  auto& plain = Put(qz::CreateLabel("Alice星", qz::WHITE, 24));
  plain.SetY(plain.GetPosition().y + 40);
  auto& named = Put(qz::CreateLabel("Alice❤️😀星", qz::YELLOW, 24));
  // The two labels differ by a heart and a face, each about 26.4 wide at size 24, so by 52.8. The
  // variation mark after the heart must add nothing.
  EXPECT_NEAR(named.GetWidth() - plain.GetWidth(), 2 * 26.4, 2);
  Screenshot("emoji-label");
}

// A label's colour, outline and shadow belong to its letters: a picture in the text keeps its own
// colours, in a label as in a rich text's coloured run.
TEST_F(ToolkitTest, EmojiKeepTheirOwnColoursUnderATextColour) {
  constexpr double kSize = 40;
  constexpr Color kRed{230, 20, 20};
  constexpr Color kBlue{20, 20, 230};
  // Sets the three texts in rows 100 apart, so that the pixels counted for one do not take in
  // another's.
  const auto put = [&](Owned<Node> node, double y) -> Node& {
    return GetScene().AddChild(std::move(node)).SetPosition(300, y);
  };
  Node& white = put(qz::CreateLabel("🌟王", qz::WHITE, kSize), 500);
  Node& outlined = put(qz::CreateLabel("🌟王", kRed, kSize, kBlue, 3), 400);
  // Changes a copy of the label's present style, so that the colour and outline it was created
  // with stay beside the new shadow.
  dynamic_cast<Label&>(outlined).SetStyle([&] {
    TextStyle style = dynamic_cast<Label&>(outlined).GetStyle();
    style.shadow = 4;
    return style;
  }());
  auto rich = Make<RichText>();
  rich->SetStyle({.size = kSize});
  rich->AddText("🌟王", kRed);
  Node& richRed = put(std::move(rich), 300);
  Step();

  const Bitmap screen = GetDirector().CaptureScreen().value();
  // Counts the pixels of the text's left or right half that match.
  const auto count = [&](const Node& node, bool left, const std::function<bool(Color)>& match) {
    const Affine toPixels = GetDirector().GetViewport().SceneToPixels();
    const Rect box = toPixels.Bounds(node.GetWorldBox());
    const double middle = box.Center().x;
    int found = 0;
    for (int y = static_cast<int>(box.Bottom()); y < static_cast<int>(box.Top()); ++y) {
      for (int x = static_cast<int>(left ? box.Left() : middle);
           x < static_cast<int>(left ? middle : box.Right()); ++x) {
        if (match(screen.At(x, y))) ++found;
      }
    }
    return found;
  };
  // The red text colour (230, 20, 20) fails this test on green, and the blue outline fails both
  // colour tests, so neither adds to the star's count.
  const auto yellow = [](Color c) { return c.r > 200 && c.g > 150 && c.b < 100; };
  const auto red = [](Color c) { return c.r > 200 && c.g < 40 && c.b < 40; };
  // The star in white text is the measure for the other two, which may differ by an eighth: with
  // 800 yellow pixels, by 100. The floor of 100 keeps the comparison from passing on a star that
  // was hardly drawn.
  const int ownYellow = count(white, true, yellow);
  ASSERT_GT(ownYellow, 100);
  EXPECT_EQ(count(white, false, red), 0);
  // The star stands in the left half of the text, the letter in the right.
  for (const Node* coloured : {&outlined, &richRed}) {
    EXPECT_NEAR(count(*coloured, true, yellow), ownYellow, ownYellow / 8)
        << "the star as it is in white text";
    EXPECT_GT(count(*coloured, false, red), 50) << "the letter is red";
  }
  Screenshot("emoji-in-coloured-text");
}

// An emoji may be several characters: a skin tone, a variation, a flag's two letters, pictures
// joined into one. Typing, the limit, the arrows and erasing take each whole, the way it is typed
// (a key, a paste or an input method's commit) making no difference.
TEST_F(ToolkitTest, AnEditBoxTakesAndErasesEachEmojiWhole) {
  auto& box = Put(Make<EditBox>(Size{300, 40}));
  // The limit counts code points: the letter is 1, the face 1 and the toned thumb 2, which makes
  // 4. The heart with its mark brings 6, the flag would need 8 and is left out whole, and the
  // exclamation mark fills the seventh place.
  box.SetMaxLength(7).SetName("Edit_line");
  TypeInto("Edit_line", "a😀👍🏽");
  // The composed letters are provisional: the text typed next takes their place, and "xin" must
  // not show up in the result.
  GetDirector().GetInput().ComposeText("xin");
  GetDirector().GetInput().TypeText("❤️🇨🇳");
  EXPECT_EQ(box.GetText(), "a😀👍🏽❤️")
      << "the flag's two letters do not fit in the last place";
  Type("!");
  EXPECT_EQ(box.GetText(), "a😀👍🏽❤️!");

  // The two erasures take the "!" and the heart with its mark, the arrow passes the whole thumb,
  // and the last erasure takes the face. The caret is then between "a" and the thumb, which Delete
  // removes from the other side.
  for (const Key key : {Key::Backspace, Key::Backspace, Key::Left, Key::Backspace}) PressKey(key);
  EXPECT_EQ(box.GetText(), "a👍🏽");
  PressKey(Key::Delete);
  EXPECT_EQ(box.GetText(), "a");
  // Three people and two joiners are 5 code points, so with the "a" they make 6 and fit.
  Type("👨‍👩‍👧");
  EXPECT_EQ(box.GetText(), "a👨‍👩‍👧");
  PressKey(Key::Backspace);
  EXPECT_EQ(box.GetText(), "a");
}

TEST_F(ToolkitTest, ABarWrapsAtEachHundredAndJumpsDown) {
  struct Case {
    double target, end;
    int wraps;
  };
  // Each bar starts at 40. A target of 250 passes 100 and 200 and ends at 50 after two wraps; 100
  // counts as one wrap and ends at 0; 0 lies below the start and is reached without a wrap.
  for (const Case& fill : {Case{250, 50, 2}, Case{100, 0, 1}, Case{0, 0, 0}}) {
    auto& bar = Put(Make<ProgressBar>()).SetPercent(40);
    int wraps = 0;
    bool done = false;
    qz::ProgressTo(
        bar, fill.target, [&] { done = true; }, [&] { ++wraps; });
    ASSERT_TRUE(AdvanceUntil([&] { return done; }, 2)) << fill.target;
    EXPECT_EQ(bar.GetPercent(), fill.end);
    EXPECT_EQ(wraps, fill.wraps);
  }
}

TEST_F(ToolkitTest, WordsAndFramesChangeAtTheirBounds) {
  // 20 still gets the first word and 20.5 the next, so the bound belongs to the lower range.
  EXPECT_EQ(qz::GetPropertyStr(qz::Property::Atk, 20), qz::w("a00034"));
  EXPECT_EQ(qz::GetPropertyStr(qz::Property::Atk, 20.5), qz::w("a00031"));
  EXPECT_EQ(qz::GetPropertyStr(qz::Property::Speed, -1), "?");
  EXPECT_EQ(qz::GetPropertyStr(qz::Property::Crit, 5), "");
  EXPECT_EQ(qz::GetPortraitFrame(-3), qz::GetPortraitFrame(14));
  EXPECT_EQ(qz::GetPortraitFrame(15), "UI/touxiang/frame/baiyin.png");
  EXPECT_THAT(qz::GetSkillDescLabel(2010, 9)->GetText(), Not(testing::HasSubstr("{")));
  EXPECT_EQ(qz::GetSkillDescLabel(-5, 1)->GetText(), "");

  RichText skill;
  // The numbers in the braces do not pick the value: {2} stands first in the text and gets "10",
  // and {1} gets "20".
  qz::AddHeroSkillText(skill, "伤害{2}，持续{1}秒", {"10", "20"});
  EXPECT_EQ(skill.GetText(), "伤害10，持续20秒") << "values go in the placeholders' order";
}

TEST_F(ToolkitTest, AMissingTextShowsItsKeyAndFailsTheTest) {
  std::string shown;
  // The macro catches the failure that the lookup reports and demands that its message hold the
  // key, so the test itself passes. Its nonfatal form allows the statement to use a local
  // variable.
  EXPECT_NONFATAL_FAILURE(shown = qz::w("a99999"), "a99999");
  EXPECT_EQ(shown, "a99999");
}

TEST_F(ToolkitTest, ACounterStridesThenStepsAndNeverPassesItsTarget) {
  int counts = 0;
  auto& counter = Put(Make<RollNumberLabel>(RollNumberParams{.cb = [&] { ++counts; }}));
  counter.SetNumber(100.9);
  Step(25);
  EXPECT_EQ(counter.GetText(), "73");
  // The new target comes while the counter shows 73, before it has reached the first one.
  counter.SetNumber(10000);
  Advance(2);

  counter.SetNumber(0);
  // Looks at the number after each step of the way down, since a stride past 0 could be put right
  // before the end and go unnoticed.
  while (counts < 2) {
    Step();
    ASSERT_GE(counter.GetShownNumber(), 0);
  }
  EXPECT_EQ(counter.GetText(), "0");
}

TEST_F(ToolkitTest, ATabIsSelectedUnlessItRefuses) {
  std::vector<int> asked;
  std::vector<TabButtonItem> items;
  for (const char* name : {"一", "二", "三"}) {
    items.push_back(
        {.tab = &GetScene().AddAt<Sprite>({400 + 150 * items.size(), 320}, "UI/kit/tab_off.png"),
         .callfunc = [&](int index) { return asked.emplace_back(index) != 2; },
         .text = name,
         .normalImageFile = "UI/kit/tab_off.png",
         .highImageFile = "UI/kit/tab_on.png"});
  }
  auto& tabs = GetScene().Add<TabButton>(items, TabButtonOptions{.autoSelectIndex = 3});
  Step();

  // Tab 3 was asked when it was selected automatically, and tapping it again asks nothing. Tab 2
  // refuses and tab 1 accepts, and index 4 has no tab to ask. The refusal leaves no trace, so the
  // last tab is 3 rather than 2.
  for (const int index : {3, 2, 1}) Tap(*items[index - 1].tab);
  tabs.changeCount(4);
  EXPECT_THAT(asked, ElementsAre(3, 2, 1));
  EXPECT_EQ(tabs.getCurTableCount(), 1);
  EXPECT_EQ(tabs.getLastTableCount(), 3);
  EXPECT_EQ(items[2].tab->GetPictureName(), "UI/kit/tab_off.png");
}

// The group is removed before the first step, so its automatic selection must not come later. The
// tab's picture belongs to the scene and outlives the group, and tapping it must not reach the
// callback.
TEST_F(ToolkitTest, ATabGroupThatLeavesAtOnceSelectsNothing) {
  int calls = 0;
  auto& tab = GetScene().AddAt<Sprite>({400, 320}, "UI/kit/tab_off.png");
  GetScene()
      .Add<TabButton>(std::vector<TabButtonItem>{{.tab = &tab,
                                                  .callfunc = [&](int) { return ++calls > 0; },
                                                  .normalImageFile = "UI/kit/tab_off.png",
                                                  .highImageFile = "UI/kit/tab_on.png"}})
      .RemoveFromParent();
  Step(3);
  Tap(tab);
  EXPECT_EQ(calls, 0);
}

TEST_F(ToolkitTest, AnItemIconOpensItsDetailsUnlessTheTouchScrolls) {
  const Vec2 place = Put(Make<TouchIcon>(qz::ItemID::Gold, true)).GetPosition();
  // A touch that moves 25 upwards counts as scrolling and opens nothing, while one that moves 100
  // sideways and 5 up still opens the details.
  Drag(place, place + Vec2{0, 25});
  EXPECT_TRUE(g_MC->IsAllModuleClose());
  Drag(place, place + Vec2{100, 5});
  EXPECT_TRUE(g_MC->IsModuleShowing(qz::UIModule::ItemDetail));
  TapAt({5, 5});
  EXPECT_TRUE(g_MC->IsAllModuleClose());
}

}  // namespace
}  // namespace client
