#include "SampleTest.h"
#include "engine/core/Utf8.h"
#include "engine/text/LineBreaker.h"

namespace engine {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

using TextTest = SampleTest;

TEST(Utf8Test, RoundTripsAndReplacesMalformedBytes) {
  EXPECT_EQ(DecodeUtf8("aé王😀"), U"aé王😀");
  EXPECT_EQ(EncodeUtf8(U"aé王😀"), "aé王😀");
  // Neither the overlong pair nor the sequence cut short by the end is merged: each bad byte gives
  // one replacement, and the z between them survives.
  EXPECT_EQ(DecodeUtf8("\xC0\x80z\xE7\x8E"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(LineBreakerTest, BreaksWhereAReaderWould) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", "|"},
      {"ab cd ef", "ab|cd|ef|"},
      {"abcdefghi", "abcd|efgh|i|"},
      {"a\n\nb\n", "a||b||"},
      {"一二三四五", "一二三四|五|"},
      {"一二三四，五", "一二三|四，五|"},
      {"一二三（四）", "一二三|（四）|"},
      {"一二100点", "一二|100点|"},
  };
  for (const auto& [text, expected] : cases) {
    const std::u32string characters = DecodeUtf8(text);
    std::string lines;
    // With each character 1 wide, a line holds four. The ranges exclude their end and leave out
    // the space or newline at a break, and empty text still gives one empty line. A comma may not
    // start a line, so it takes the character before it along.
    for (const auto [begin, end] : BreakLines(characters, std::vector(characters.size(), 1.0), 4)) {
      lines += EncodeUtf8(characters.substr(begin, end - begin)) + "|";
    }
    EXPECT_EQ(lines, expected);
  }
}

TEST_F(TextTest, ALabelFollowsItsTextWrapsAlignsAndShrinks) {
  auto& label = scene.Add<Label>("一二三四五六");
  EXPECT_EQ(label.GetSize(), Size(120, 25));
  EXPECT_EQ(label.SetWrapWidth(70).GetSize(), Size(70, 50));

  label.SetAlignment(HAlign::Right, VAlign::Center).SetSize({200, 45});
  // One line of 120 x 25 in a box of 200 x 45: 200 - 120 = 80 from the left, (45 - 25) / 2 = 10
  // from the bottom.
  EXPECT_THAT(label.GetTextRect().origin, IsAt(80, 10));

  label.SetSize({90, 25});
  EXPECT_TRUE(label.IsOverflowing());
  EXPECT_FALSE(label.SetShrinkToFit(true).IsOverflowing());
  EXPECT_EQ(label.GetLineCount(), 1);
  EXPECT_EQ(scene.Add<Label>("一二三四").SetMaxWidth(40).GetWidth(), 40);
}

TEST_F(TextTest, RichTextFlowsAroundItsNodes) {
  auto& text = scene.Add<RichText>(Size{100, 0});
  auto made = Make<Sprite>("red.png", Size{30, 45});
  // Taken before the move; the text then owns the sprite, and the reference holds until Clear.
  const Sprite& icon = *made;
  text.AddText("一二三").AddText("四五六", Color{255, 0, 0}).AddNode(std::move(made));
  text.AddLineBreak().AddText("七");

  // Five characters fill the first line; the sixth and the icon share a second one of 45, so the
  // height is 25 + 45 + 25. The icon stands on the last line, at y 25.
  EXPECT_EQ(text.GetSize(), Size(100, 95));
  EXPECT_THAT(icon.GetBoundingBox().origin, IsAt(20, 25));
  EXPECT_THAT(text.Clear().GetChildren(), IsEmpty());
}

TEST_F(TextTest, TheDriverSpotsClippedText) {
  scene.AddAt<Label>({200, 150}, "whole");
  scene.AddAt<Label>({395, 150}, "off the edge");
  scene.AddAt<Label>({200, 250}, "far too much text").SetSize({60, 25});
  auto& list = scene.Add<ListView>(Size{100, 30});
  for (const char* text : {"row", "scrolled", "wider than the list"}) list.AddItem<Label>(text);

  // "scrolled" is merely out of view and can be reached, so it does not count; text wider than its
  // list does.
  EXPECT_THAT(driver.GetClippedTexts(),
              UnorderedElementsAre("off the edge", "far too much text", "wider than the list"));
}

}  // namespace
}  // namespace engine
