/*
 * Drives the item detail panel and the item picker with simulated taps, the fixture itself being
 * the backpack they talk to. Begin opens a panel for one kind of use and taps its button; what the
 * panel then asks for lands in sent, and the test plays the server by calling answer. Requests and
 * replies are thus separate steps, so a test can act on the panel while a request is still open.
 */
#include <gmock/gmock.h>

#include "client/dormant/backpack/ItemDetailUI.h"
#include "client/dormant/backpack/PickItemUI.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/InformationDlg.h"
#include "rules/GameTables.h"
#include "support/client/Game.h"

namespace client {
namespace {

using Use = qz::ItemUseType;

class BackpackTest : public testing::Test, public Backpack, public test::Game {
 protected:
  BackpackTest() { RunEmptyScene(); }

  // Records the request and keeps its callback without calling it; a later Send replaces the
  // callback, so answer belongs to the last request.
  Token Send(const Request& request, std::function<void(const Answer&)> onAnswer) override {
    sent.push_back(request);
    answer = std::move(onAnswer);
    return {};
  }
  std::optional<ComposeRule> GetComposeRule(int) const override { return {{qz::ItemID::Gold, 10}}; }
  std::optional<BreakRule> GetBreakRule(int) const override { return {{qz::ItemID::Gold, 2, 5}}; }
  int GetTaughtSkill(int) const override { return 2010; }
  std::optional<std::string> OnItemUsed(int) override { return std::nullopt; }
  void OnChanged() override { ++changes; }

  // Shows twenty of an item with that use, and taps its button.
  void Begin(Use use, const std::string& shot) {
    item.use_type = {qz::ToInt(use)};
    // Begin may run several times in a test; without this the lookup by name could meet the panel
    // of an earlier round.
    GetScene().RemoveAllChildren();
    GetScene().AddAt<ItemDetailUI>({358, 150}, *this).RefreshUI(item, 20);
    if (!shot.empty()) Look(shot);
    Tap(fmt::format("Button_{}", qz::ToInt(use)));
  }

  qz::ItemInfo item = *qz::Tables().items.GetItemInfo(qz::ItemID::WarGold);
  std::vector<Request> sent;
  std::function<void(const Answer&)> answer;
  int changes = 0;
};

TEST_F(BackpackTest, OnlyAnAffordableBookIsComposedAndOnlyOnceAtATime) {
  Begin(Use::ComposeBook, "dormant_item");
  Tap("kuang_3");
  EXPECT_FALSE(Find<Button>("Button_yes_3").IsEnabled());
  Look("dormant_compose");
  Tap("kuang_2");
  Tap("Button_yes_3");
  // Comes while the first request is unanswered, so it must not send a second.
  Tap("Button_yes_3");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, 1);

  // The counts are changes: 15 books are spent and one Diamond is gained, which has to reach
  // OnChanged once.
  answer({.success = true, .itemProto = {{item.id, -15}, {qz::ItemID::Diamond, 1}}});
  Advance(1);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(FindByType<InformationDlg>());
}

TEST_F(BackpackTest, EachUseSendsItsRequestAndARefusalLeavesThePanelOpen) {
  item.bag_type = 2;
  const std::pair<Use, Call> uses[] = {{Use::Use, Call::UseItem_req},
                                       {Use::Open, Call::OpenBox_req},
                                       {Use::Learn, Call::LearnSkill},
                                       {Use::Break, Call::FenJieItem_req},
                                       {Use::ComposeBook2, Call::HeChengSkill2}};
  for (const auto& [use, call] : uses) {
    Begin(use, use == Use::Learn ? "dormant_book" : "");
    // Some uses ask for confirmation before they send; the others have sent already with the tap
    // in Begin.
    if (IsShown("Button_yes_3")) {
      Look(use == Use::Break ? "dormant_break" : "dormant_compose_one");
      Tap("Button_yes_3");
    }
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(std::exchange(sent, {}).back().call, call);
    answer({.success = false});
    EXPECT_TRUE(IsShown("DlgBg"));
  }
}

TEST_F(BackpackTest, ThePanelsPiecesStandWhereItsContentAreaGivesThem) {
  // A share of {0, 0} is the bottom-left corner of the piece's box, {0, 1} the top-left one.
  const auto Corner = [this](const char* name, Vec2 share) {
    return Find(name).GetBoundingBox().At(share);
  };
  Begin(Use::Break, "");
  EXPECT_EQ(Corner("Image_content/Text_name", {0, 0}), (Vec2{160, 230}));
  EXPECT_EQ(Corner("Text_source", {0, 1}), (Vec2{160, 228}));
  // Eighteen bytes are 15 spaces and one Chinese character, which takes three bytes in UTF-8.
  EXPECT_EQ(Find<Label>("Text_source").GetText().substr(0, 18), std::string(15, ' ') + "商");
  EXPECT_EQ(Corner("Text_desc", {0, 1}), (Vec2{20, 95}));
  EXPECT_EQ(Find("Text_desc").GetWidth(), 310);
  EXPECT_EQ(Find("Node_action").GetPosition(), (Vec2{195, -30}));
  EXPECT_EQ(Find("Button_3").GetScaleX(), 0.8);
  EXPECT_EQ(Find<Node>("kuang_1").GetParent()->GetParent()->GetBoundingBox().Center(),
            (Vec2{195, 124}));

  item.bag_type = 2;
  Begin(Use::Learn, "");
  EXPECT_EQ(Corner("Image_skill", {0.5, 1}), (Vec2{40, 95}));
  EXPECT_EQ(Find("Image_skill").GetScaleX(), 0.6);
  EXPECT_EQ(Corner("Text_skill", {0, 1}), (Vec2{75, 95}));
  EXPECT_EQ(Find("Text_skill").GetWidth(), 260);
}

TEST_F(BackpackTest, PickingAnItemThatIsNotOwnedShowsWhereToFindIt) {
  int sought = 0;
  GetScene().Add<PickItemUI>(qz::ItemID::Diamond, Vec2{400, 300}, [&](int id) { sought = id; });
  TapAt({520, 300});
  EXPECT_EQ(sought, qz::ItemID::Diamond);
  Look("dormant_picker");
  TapAt({10, 10});
  Advance(0.2);
  EXPECT_FALSE(FindByType<PickItemUI>());
}

}  // namespace
}  // namespace client
