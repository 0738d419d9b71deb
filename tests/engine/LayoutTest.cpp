/*
 * Writes small JSON layouts into the sample content, loads them and checks the widgets that come
 * out. The fixture's constructor lays down a chain of styles and a translator, so both are in
 * place before a test loads anything. The tests cover placement relative to the parent, the
 * precedence of styles and includes, copies of a template and the report on a broken file.
 * Expected positions follow from the size of the parent and count from the bottom left.
 */
#include "SampleTest.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

class LayoutTest : public SampleTest {
 protected:
  LayoutTest() {
    // The title style builds on the body style, and the button takes its caption from the title
    // style, so a caption's colour is found two steps away.
    Write("Layout/styles.json", R"({
      "text.body": {"fontSize": 10, "color": "#00ff00"},
      "text.title": {"style": "text.body", "outline": 2},
      "button.gold": {"image": "frame.png", "size": [80, 30], "textStyle": "text.title"}
    })");
    // The brackets tell a translated key from a literal text: the key "ok" shows as <ok>.
    SetLayoutTranslator([](std::string_view key) { return fmt::format("<{}>", key); });
  }

  // Goes by way of a real file, so reading and parsing are tested too. The scene owns the returned
  // widget.
  Widget& Load(const std::string& name, std::string_view json) {
    Write("Layout/" + name + ".json", json);
    return scene.AddChild(LoadLayout(name));
  }
};

TEST_F(LayoutTest, SharesAndEdgesFollowTheParentUntilCodeTakesOver) {
  auto& root = Load("Frame", R"({"children": [
    {"name": "Centred", "image": "red.png"},  // a comment
    {"name": "Share", "image": "red.png", "pos": ["25%", "100%-20"]},
    {"name": "Corner", "type": "text", "text": "一", "right": 10, "bottom": 5},
    {"name": "Band", "type": "panel", "left": 10, "right": 30, "top": 0, "size": [0, "10%"]}
  ]})");
  EXPECT_THAT(root.Find("Centred").GetPosition(), IsAt(200, 150));
  // A position set by code ends the layout's hold on it, so the resize below leaves it at (1, 2).
  // The label's text also changes before the resize, and its new width has to count.
  root.Find("Centred").SetPosition(1, 2);
  root.Find<Label>("Corner").SetText("一二");
  root.SetSize({800, 600});

  EXPECT_THAT(root.Find("Centred").GetPosition(), IsAt(1, 2));
  // A quarter of 800 is 200, and 600 - 20 is 580.
  EXPECT_THAT(root.Find("Share").GetPosition(), IsAt(200, 580));
  // The right edge stays 10 from the parent's: 800 - 10 less the 40 that two characters take is
  // 750.
  EXPECT_THAT(root.Find("Corner").GetBoundingBox().origin, IsAt(750, 5));
  // Held at both sides, the band ignores its own width of 0 and gets 800 - 10 - 30 = 760. Its
  // height is a tenth of 600, hung from the top: 600 - 60 = 540.
  EXPECT_EQ(root.Find("Band").GetBoundingBox(), (Rect{{10, 540}, {760, 60}}));
}

TEST_F(LayoutTest, AControlWinsOverItsStyleAndItsInclude) {
  Write("Layout/Ok.json", R"({"style": "button.gold", "key": "ok", "children": [{"name": "A"}]})");
  auto& root = Load("Dialog", R"({"children": [
    {"name": "Button", "include": "Ok", "fontSize": 12, "children": [{"name": "B"}]},
    {"name": "Title", "style": "text.title", "textColor": [255, 0, 0]}
  ]})");
  auto& button = root.Find<Button>("Button");
  const TextStyle caption = button.GetTitleLabel().GetStyle();

  EXPECT_EQ(driver.GetText("Button"), "<ok>");
  // The size 12 comes from the control itself and beats the 10 of the body style; the outline
  // comes from the title style and the colour from the body style.
  EXPECT_EQ(std::tuple(caption.size, caption.outline, caption.color),
            std::tuple(12, 2, Color(0, 255, 0)));
  // The caption's colour must not tint the button's picture.
  EXPECT_EQ(button.GetColor(), kWhite);
  EXPECT_TRUE(button.TryFind("A") && button.TryFind("B"));
  EXPECT_EQ(root.Find<Label>("Title").GetColor(), Color(255, 0, 0));
  EXPECT_EQ(StyleOf("text.title").size, 10);
  EXPECT_EQ(MakeStyled<Button>("button.gold")->GetSize(), Size(80, 30));
}

TEST_F(LayoutTest, ATemplateOutlastsTheItemsMadeOfIt) {
  auto& root = Load("Rows", R"({"children": [{"name": "List", "type": "list", "size": [200, 100],
    "children": [{"name": "Item", "visible": false, "size": ["100%", 40],
                  "children": [{"name": "Text", "type": "text", "text": "name", "right": 0}]}]}]})");
  auto& list = root.Find<ListView>("List");
  for (const char* name : {"first", "second"}) {
    // The second round clones the template after the list has been emptied, which works only if
    // emptying spares the template.
    list.RemoveAllItems();
    list.PushItem(CloneLayout(root.Find("Item")));
    list.PushItem(CloneLayout(root.Find("Item"))).Find<Label>("Text").SetText(name);
    EXPECT_THAT(driver.GetVisibleTexts(), ::testing::ElementsAre("name", name));
  }
  // Items stack from the top of a list 100 high: the first covers 60 to 100 and the second 20 to
  // 60. The width is 100% of 200.
  EXPECT_EQ(list.GetItem(1)->GetWorldBox(), (Rect{{0, 20}, {200, 40}}));
}

TEST_F(LayoutTest, ABrokenLayoutIsNamedAndStillLoads) {
  // The cases provoke these two kinds of problem on purpose, so they are allowed beforehand.
  driver.GetProblems().Allow(ProblemKind::BrokenFile);
  driver.GetProblems().Allow(ProblemKind::MissingStyle);
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"({"children": [)", "parse error"},
      {R"([1, 2])", "must be an object"},
      {R"({"children": 3})", "must be an object"},
      {R"({"type": "slider"})", "slider"},
      {R"({"name": "Row", "sise": [1, 2]})", "\"Row\": its type has no property \"sise\""},
      {R"({"pos": ["half", {}]})", "\"pos\" must be"},
      {R"({"type": "text", "color": "#12"})", "must be a colour"},
      {R"({"style": "button.absent"})", "button.absent"},
      {R"({"children": [{"include": "Broken8"}]})", "contains itself"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The number is the case's index, and the last case relies on it: it includes "Broken8", which
    // is itself. A case put in before it shifts the number.
    const std::string name = fmt::format("Broken{}", i);
    EXPECT_TRUE(Load(name, cases[i].first).IsRunning());
    // One file gives exactly one problem, even the "pos" case with two bad entries. The check has
    // to stop the test, since back() would otherwise show the problem of another case.
    ASSERT_EQ(driver.GetProblems().GetSeen().size(), i + 1);
    EXPECT_THAT(driver.GetProblems().GetSeen().back(),
                AllOf(HasSubstr("Layout/" + name + ".json"), HasSubstr(cases[i].second)));
  }
}

}  // namespace
}  // namespace engine
