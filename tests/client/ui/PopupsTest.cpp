/*
 * Exercises the popups laid over a scene, such as message boxes, spinners, rewards, achievement
 * banners and share cards, without a server. The first fixture checks behaviour: who closes what,
 * what waits in turn, and when sound and scene pause. The second runs at several screen shapes and
 * mostly takes pictures, with some checks of geometry. Rewards and achievements go through one
 * shared manager that queues them, so its state can outlast a scene and the order of calls decides
 * what shows. Popups need a running scene, which both fixtures start in their constructors.
 */
#include <gmock/gmock.h>

#include "client/app/DelayedSpinner.h"
#include "client/guide/GuideStep.h"
#include "client/guide/layers/GuideSpeakLayer.h"
#include "client/player/UserDataManager.h"
#include "client/ui/GameSceneBase.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/AchievementToast.h"
#include "client/ui/popups/InformationDlg.h"
#include "client/ui/popups/InformationManager.h"
#include "client/ui/popups/MessageBoxDlg.h"
#include "client/ui/popups/RuleInfoDlg.h"
#include "client/ui/popups/WaitingDlg.h"
#include "client/ui/toolkit/Share.h"
#include "client/ui/widgets/RollNumberLabel.h"
#include "client/ui/widgets/TabButton.h"
#include "client/ui/widgets/TapIcons.h"
#include "rules/GameTables.h"
#include "support/client/Game.h"

namespace client {
namespace {

constexpr int kGold = qz::ItemID::Gold;
constexpr Vec2 kCorner{5, 5};

// The braces nest as reward, list of items, and one item with its count.
ItemReward Gold(int count) { return {{{kGold, count}}}; }
InformationManager& Rewards() { return InformationManager::GetInstance(); }

class PopupsTest : public testing::Test, public test::Game {
 protected:
  PopupsTest() { RunEmptyScene(); }
};

// Each box asks for a pause, so closing one of two must leave scene and sound paused, and closing
// the second releases them. The taps must work although the interface is switched off, since a box
// could otherwise never be answered.
TEST_F(PopupsTest, PausingBoxesCountAndIgnoreTheInputSwitch) {
  int confirmed = 0;
  g_MC->SetEnableUI(false);
  MessageBoxDlg::Tell(
      "甲", [&] { ++confirmed; }, true);
  MessageBoxDlg::Tell("乙", {}, true);

  Tap("Button_first");
  EXPECT_TRUE(GameSceneBase::GetRunning()->IsPause());
  EXPECT_TRUE(G_SoundUtil->GetAudio().IsPaused());
  Tap("Button_first");
  EXPECT_FALSE(GameSceneBase::GetRunning()->IsPause());
  EXPECT_FALSE(G_SoundUtil->GetAudio().IsPaused());
  EXPECT_EQ(confirmed, 1);
}

TEST_F(PopupsTest, AButtonMayTakeItsBoxAndItsSceneAway) {
  MessageBoxDlg* box = nullptr;
  // The callback refers to the variable, not its value, because the box exists only once this call
  // returns. When the button is tapped the pointer is set.
  box = &MessageBoxDlg::Tell(
      "甲",
      [&] {
        // The box and then the scene go away while the button's own callback is still running. The
        // tap must not touch either afterwards, and the pause that the box held must still be
        // released.
        box->RemoveFromParent();
        GetDirector().ReplaceScene(Make<GameSceneBase>());
      },
      true);
  Tap("Button_first");
  Step();
  EXPECT_FALSE(FindByType<MessageBoxDlg>());
  EXPECT_FALSE(G_SoundUtil->GetAudio().IsPaused());
}

// A box tied to an owner closes when that node leaves the tree, with no button tapped and no time
// passed.
TEST_F(PopupsTest, ABoxGoesWithItsOwner) {
  Node& owner = GetScene().Add<Node>();
  MessageBoxDlg::Tell("甲").BelongTo(owner);
  owner.RemoveFromParent();
  EXPECT_FALSE(FindByType<MessageBoxDlg>());
}

TEST_F(PopupsTest, OneEventTakesEverySpinnerDown) {
  for (int count = 0; count < 3; ++count) qz::popView(Make<WaitingDlg>());
  qz::dispatchEvent(qz::STOP_WAITING{});
  EXPECT_FALSE(FindByType<WaitingDlg>());
}

TEST_F(PopupsTest, TheReconnectOverlayCountsDownUntilTheLinkIsBack) {
  qz::dispatchEvent(qz::RECONNECT{0});
  // The number shown is 6 less the number in the event, so 0 gives 6 and 2 gives 4. The later
  // event must replace the text: exactly one is visible.
  EXPECT_TRUE(Shows(qz::w("a00244", 6)));
  qz::dispatchEvent(qz::RECONNECT{2});
  EXPECT_THAT(GetVisibleTexts(), testing::ElementsAre(qz::w("a00244", 4)));
  qz::dispatchEvent(qz::CONNECT_SUCCESS{});
  EXPECT_THAT(GetVisibleTexts(), testing::IsEmpty());
}

TEST_F(PopupsTest, RewardsShowInTurnAndOneUnknownItemHidesItsRecord) {
  Rewards().ShowInfoDlg(Gold(11));
  // The unknown id -5 drops this whole record, the valid 22 gold included, so 33 follows 11
  // directly. One popup is closed by a tap in the corner and the other by a tap in the centre.
  Rewards().ShowInfoDlg(ItemReward{{{kGold, 22}, {-5, 1}}});
  Rewards().ShowInfoDlg(Gold(33));
  EXPECT_TRUE(Shows("x11") && !Shows("x33"));
  TapAt(kCorner);
  Advance(0.2);
  EXPECT_TRUE(Shows("x33") && !Shows("x22"));
  TapAt(SceneSize().Center());
  Advance(0.2);
  EXPECT_FALSE(FindByType<InformationDlg>());
}

TEST_F(PopupsTest, TheNextRewardShowsAsSoonAsTheLastLeaves) {
  Rewards().ShowInfoDlg(Gold(11));
  Rewards().ShowInfoDlg(Gold(22));
  // No time is advanced after the removal, so the next reward has to be shown by the removal
  // itself.
  FindByType<InformationDlg>()->RemoveFromParent();
  EXPECT_TRUE(Shows("x22"));
}

// Rows are 240 high, four cards to a row; a lone row gets 1.2 rows of room, which lifts it.
TEST_F(PopupsTest, RewardCardsStandInRowsSpacedAsTheFirst) {
  // For a number of cards, the height the content needs and where the centre of each card is
  // expected.
  struct Case {
    int count;
    double contentHeight;
    std::vector<Vec2> centres;
  };
  const double card = 0.95 * 136;  // of a card's frame
  // Measured between centres, so one card's width fewer than the row holds is taken from 410, and
  // the rest is shared among one gap more than there are cards. For two cards of 129.2 the gap is
  // 93.6, which puts the centres at 183.6 and 406.4.
  const auto gap = [card](int perRow) { return (410 - card * (perRow - 1)) / (perRow + 1); };
  // Half a row plus the extra fifth: 120 + 48 = 168, in content 288 high.
  const double lone = 120 + 0.2 * 240;
  const std::vector<Case> cases{
      {1, 1.2 * 240, {{90 + gap(1), lone}}},
      {2, 1.2 * 240, {{90 + gap(2), lone}, {90 + card + 2 * gap(2), lone}}},
      {5,
       2 * 240,
       {{90 + gap(4), 360},
        {90 + card + 2 * gap(4), 360},
        {90 + 2 * card + 3 * gap(4), 360},
        {90 + 3 * card + 4 * gap(4), 360},
        {90 + gap(4), 120}}},
  };
  for (const Case& rewards : cases) {
    Rewards().ShowInfoDlg(ItemReward{std::vector<qz::ItemAmount>(rewards.count, {kGold, 1})});
    const auto* view = FindByType<ScrollView>();
    ASSERT_TRUE(view);
    // A view's content is never lower than the view.
    EXPECT_DOUBLE_EQ(view->GetContent().GetHeight(),
                     std::max(view->GetHeight(), rewards.contentHeight))
        << rewards.count;
    const std::vector<Node*> cards = view->GetContent().GetChildren();
    ASSERT_EQ(cards.size(), rewards.centres.size());
    for (std::size_t index = 0; index < cards.size(); ++index) {
      EXPECT_NEAR(cards[index]->GetPosition().x, rewards.centres[index].x, 1e-9) << index;
      EXPECT_NEAR(cards[index]->GetPosition().y, rewards.centres[index].y, 1e-9) << index;
    }
    // The box must go before the next case, or the next reward would wait in the queue and the old
    // cards would be measured again.
    FindByType<InformationDlg>()->RemoveFromParent();
  }
}

TEST_F(PopupsTest, ABoxTitleStandsTwentyBelowThePanelTopAndTheTextFiftyBelowThat) {
  MessageBoxDlg::Show({.title = "提示", .content = "甲", .buttons = {{"好"}}});
  const Label* title = nullptr;
  const Label* text = nullptr;
  for (Node* node : GetShownNodes()) {
    if (auto* label = dynamic_cast<const Label*>(node)) {
      if (label->GetText() == "提示") title = label;
      if (label->GetText() == "甲") text = label;
    }
  }
  ASSERT_TRUE(title && text);
  const double top = title->GetParent()->GetHeight();  // of the panel
  EXPECT_DOUBLE_EQ(title->GetPosition().y, top - 20);
  // The title's height counts between the two distances. With a panel 300 high and a title of 30,
  // the title would be at 280 and the text at 200.
  EXPECT_DOUBLE_EQ(text->GetPosition().y, top - 20 - title->GetHeight() - 50);
}

TEST_F(PopupsTest, AWaitingSpinnerGoesUpOnlyWhenNoneIsUp) {
  // Counts spinners among the scene's direct children, so that one too many is noticed where a
  // search for a single one would not tell.
  const auto countSpinners = [this] {
    return std::ranges::count_if(GetScene().GetChildren(), [](const Node* node) {
      return dynamic_cast<const WaitingDlg*>(node) != nullptr;
    });
  };
  qz::popView(Make<WaitingDlg>());
  // Waits before putting a spinner up, and 0.3 seconds is past that delay. It must remember
  // whether the spinner on screen is its own, as stopping may remove no other.
  DelayedSpinner spinner;
  spinner.Start();
  Advance(0.3);
  EXPECT_EQ(countSpinners(), 1) << "another's spinner was up";
  spinner.Stop();
  EXPECT_EQ(countSpinners(), 1) << "that spinner is not ours to take down";

  qz::dispatchEvent(qz::STOP_WAITING{});
  spinner.Start();
  Advance(0.3);
  qz::dispatchEvent(qz::STOP_WAITING{});  // someone else's answer takes ours down
  spinner.Start();
  Advance(0.3);
  EXPECT_EQ(countSpinners(), 1) << "ours is gone, so it goes up again";
  // Starting again while its own spinner is still up must not add a second one.
  spinner.Start();
  Advance(0.3);
  EXPECT_EQ(countSpinners(), 1);
  spinner.Stop();
  EXPECT_EQ(countSpinners(), 0);
}

TEST_F(PopupsTest, WaitingRewardsOutlastASceneButNotALogout) {
  for (const int count : {11, 22, 33}) Rewards().ShowInfoDlg(Gold(count));
  // The reward on show, 11, leaves with its scene, while 22 and 33 keep waiting. A bare scene does
  // not bring the next one up, but the scene started afterwards does.
  GetDirector().ReplaceScene(Make<GameSceneBase>());
  Advance(1);
  EXPECT_FALSE(FindByType<InformationDlg>());
  RunEmptyScene();
  Step();
  EXPECT_TRUE(Shows("x22"));

  // At this point 22 is on screen and 33 still waits. Clearing the login state must empty the
  // queue, or 33 would appear in the new scene.
  GameControl::ClearValueForType(qz::GameControlType::Login);
  RunEmptyScene();
  Step();
  EXPECT_FALSE(FindByType<InformationDlg>());
}

TEST_F(PopupsTest, TheNextAchievementStartsAsTheLastBeginsToFade) {
  const auto nameOf = [](int id) { return qz::Tables().achievements.GetInfo(id)->name; };
  // The unknown id between the two must be skipped without taking up a turn.
  for (const int id : {139, -5, 140}) Rewards().addAchievementText(id);
  Advance(0.5);  // the first once the guide has been silent a moment
  // This makes 3.8 seconds in all, when the second banner is not yet up. At 4.2 seconds both are,
  // because the second starts as the first begins to fade and does not wait until it is gone.
  Advance(3.3);
  EXPECT_FALSE(Shows(nameOf(140)));
  Advance(0.4);
  EXPECT_TRUE(Shows(nameOf(139)) && Shows(nameOf(140)));
  Advance(0.15);
  const Label* name = nullptr;
  for (const Node* node : GetShownNodes()) {
    const auto* label = dynamic_cast<const Label*>(node);
    if (label && label->GetText() == nameOf(139)) name = label;
  }
  ASSERT_TRUE(name);
  // Climbs from the label to the banner that holds it, as the two fade at different speeds and
  // their opacities are compared separately.
  const Node* banner = name;
  while (banner && !dynamic_cast<const AchievementToast*>(banner)) banner = banner->GetParent();
  ASSERT_TRUE(banner);
  EXPECT_EQ(name->GetOpacity(), 0) << "its words fade in half a second";
  EXPECT_GT(banner->GetOpacity(), 0) << "the banner in 0.7 s";
  Advance(4);
  EXPECT_FALSE(FindByType<AchievementToast>());
}

// While the guide speaks, and in the pause between two speeches, an achievement's banner waits:
// it would stand on the speech's words. It comes up once the guide has fallen silent.
TEST_F(PopupsTest, AnAchievementWaitsForTheGuideToFallSilent) {
  const auto speak = [] {
    GuideStep step{.type = step::Speak{.content = "ti0001"}};
    GuideSpeakLayer::AddToScene(nullptr, step);
  };
  const auto hush = [this] { FindByType<GuideSpeakLayer>()->RemoveFromParent(); };
  speak();
  Advance(1);
  Rewards().addAchievementText(139);
  Advance(2);
  EXPECT_FALSE(FindByType<AchievementToast>()) << "over the speech";
  hush();
  // The pause of 0.1 seconds is too short to count as silence, so the waiting banner must not slip
  // in before the second speech.
  Advance(0.1);
  speak();
  Advance(2);
  EXPECT_FALSE(FindByType<AchievementToast>()) << "between two speeches";
  hush();
  // The silence now lasts long enough. The banner needs no further call, as it has been waiting
  // since it was requested.
  Advance(1.1);
  EXPECT_TRUE(FindByType<AchievementToast>()) << "once the guide is silent";
}

TEST_F(PopupsTest, SharedPicturesAreWrittenAndLeaveNoCardBehind) {
  for (const auto& file : {qz::ScreenShoot(qz::RoomType::Double), qz::CreateSharePic()}) {
    ASSERT_TRUE(file);
    // Overwriting lets the test run again into a folder that already holds the pictures.
    std::filesystem::copy(*file, test::ShotFolder(),
                          std::filesystem::copy_options::overwrite_existing);
  }
  EXPECT_FALSE(IsShown("Image_head"));
}

TEST_F(PopupsTest, RankBadgesPutTheirStarsAndPowerWhereTheyBelong) {
  Node& card = qz::AddShareUI(GetScene());
  EXPECT_EQ(card.Find("Image_rank").GetPosition(), Vec2(170, 55)) << "in the card's panel";

  // Returns the first direct child that the given test accepts, or null, which the callers assert
  // against before using it.
  const auto firstChild = [](const Node& badge, const auto& wanted) -> Node* {
    for (Node* child : badge.GetChildren()) {
      if (wanted(child)) return child;
    }
    return nullptr;
  };
  const auto stars = qz::CreateRankIcon(17);
  const Node* star = firstChild(*stars, [](const Node* child) {
    // A star may be drawn lit or unlit, so either picture marks a child as a star.
    const auto* sprite = dynamic_cast<const Sprite*>(child);
    return sprite && (sprite->GetPictureName() == qz::StarPicture(true) ||
                      sprite->GetPictureName() == qz::StarPicture(false));
  });
  ASSERT_TRUE(star);
  EXPECT_EQ(star->GetPosition(), Vec2(100, 35)) << "the first star, by default";
  // The stars that follow a badge stand clear of it, and so of its ribbon, at every rank.
  for (const auto& [id, rank] : qz::Tables().commanders.GetRankInfo()) {
    // Each rank is tried one above its own star figure, and every star child must begin at or
    // beyond the badge's right edge.
    const auto badge = qz::CreateRankIcon(rank.star + 1);
    for (const Node* child : badge->GetChildren()) {
      const auto* sprite = dynamic_cast<const Sprite*>(child);
      const bool isStar = sprite && (sprite->GetPictureName() == qz::StarPicture(true) ||
                                     sprite->GetPictureName() == qz::StarPicture(false));
      if (!isStar) continue;
      EXPECT_GE(sprite->GetBoundingBox().Left(), badge->GetWidth()) << rank.name;
    }
  }

  const auto top = qz::CreateRankIcon(500, {.power = 3});
  const Node* power = firstChild(*top, [](const Node* child) {
    const auto* label = dynamic_cast<const Label*>(child);
    return label && label->GetText() == "3";
  });
  ASSERT_TRUE(power);
  EXPECT_DOUBLE_EQ(power->GetScale(), 0.6);
}

TEST_F(PopupsTest, TheItemDetailTitlesItsPanelAndCountsWhatIsOwned) {
  const int item = qz::ItemID::Diamond;
  ASSERT_TRUE(g_MC->OpenModule(screen::ItemDetail{.itemId = item}));
  Advance(0.5);
  const Node& panel = Find("Image_bg");
  const Node& title = *Find("Image_title").GetChildren().front();
  // The title's position is relative to its parent, so it is taken through world space into the
  // panel's coordinates before being compared with shares of the panel's size.
  const Vec2 place = panel.ToLocal(title.GetParent()->ToWorld(title.GetPosition()));
  EXPECT_NEAR(place.x, panel.GetWidth() * 0.5, 0.01);
  EXPECT_NEAR(place.y, panel.GetHeight() * 0.9, 0.01);
  EXPECT_EQ(GetText("Text_3"), qz::w("a00075") + ":");
  EXPECT_EQ(GetText("Text_num"), std::to_string(g_User->GetItemNum(item)));
}

class PopupLooks : public testing::TestWithParam<test::ScreenShape>, public test::Game {
 protected:
  PopupLooks() : Game(GetParam()) { RunEmptyScene(); }

  // The shape's name goes into the picture's name, so the shapes do not overwrite each other.
  // Emptying the scene keeps one popup out of the next one's picture.
  void LookAndClear(std::string_view name) {
    Look(fmt::format("{}_{}", name, GetParam().name));
    GetScene().RemoveAllChildren();
  }
};

// There is no expectation in the body: each popup is raised and handed to the look helper. Each
// must be cleared before the next, above all the rewards, which would otherwise queue.
TEST_P(PopupLooks, NothingIsClipped) {
  MessageBoxDlg::Show({.title = "提示",
                       .content = qz::w("a00051"),
                       .buttons = {{qz::w("a00004")}, {qz::w("a00005")}}});
  LookAndClear("message_box");

  qz::popView(Make<RuleInfoDlg>(RuleInfoData{"规则", qz::w("ti0001") + "\n" + qz::w("ti0002")}));
  LookAndClear("rules");

  Rewards().addAchievementText(139);
  LookAndClear("achievement");

  // The overlay and both messages are raised together on purpose, to be seen in one picture.
  qz::dispatchEvent(qz::RECONNECT{1});
  qz::alert(qz::w("a00210"));
  qz::alertErrorMsg(qz::ErrorCode::GOLD_NOT_ENOUGH);
  LookAndClear("reconnect");

  // Five items make a full row of four and a second row with one card.
  Rewards().ShowInfoDlg(ItemReward{{{kGold, 1200},
                                    {qz::ItemID::Diamond, 5},
                                    {qz::ItemID::WarGold, 80},
                                    {40003, 1},
                                    {30110, 12}}});
  LookAndClear("reward_items");
  Rewards().ShowInfoDlg(SkillReward{2010});
  LookAndClear("reward_skill");

  qz::popView(Make<WaitingDlg>());
  LookAndClear("spinner");
}

TEST_P(PopupLooks, TabsCountersAndIconsFitTheScreen) {
  qz::CoverScene(GetScene().Add<Sprite>("UI/common/uibg.png"));
  auto& page = GetScene().Add<Node>(qz::kDesignSize);
  qz::SetAutoScale(page);

  std::vector<TabButtonItem> tabs;
  for (const char* name : {"普通", "困难", "噩梦"}) {
    // The position uses the number of tabs already in the list, read before this one is added,
    // which gives x of 400, 570 and 740.
    tabs.push_back(
        {.tab = &page.AddAt<Sprite>({400 + 170 * tabs.size(), 560}, "UI/kit/tab_off.png"),
         .text = name,
         .normalImageFile = "UI/kit/tab_off.png",
         .highImageFile = "UI/kit/tab_on.png"});
  }
  page.Add<TabButton>(tabs, TabButtonOptions{.autoSelectIndex = 2});
  auto& counter =
      page.AddAt<RollNumberLabel>({568, 460}, RollNumberParams{.bmpFont = qz::kPowerFont});
  counter.SetNumber(30000);

  int column = 0;
  // Places each icon 155 to the right of the last, from 100 to 875 for the six shown. It returns
  // the icon, so that a level can be added to one already placed.
  const auto show = [&](Owned<Node> icon) -> Node& {
    return page.AddChild(std::move(icon)).SetPosition(100 + 155 * column++, 320);
  };
  show(qz::CreatePortrait(1, 40));
  show(qz::CreateItemIcon(kGold));
  show(qz::CreateSkillIcon(2010, 3, 4));
  qz::AddLVImage(show(Make<UnitIcon>(qz::Tables().strong.GetAllUnitId().front(), true)), 12);
  show(qz::CreateCareerIcon(qz::CareerType::Archer));
  show(qz::CreateRatingIcon(qz::Rating::SPlus));
  page.AddChild(qz::CreateRankIcon(
                    17, {.pos = {0, -0.6}, .layout = qz::RankIconOptions::Layout::Centred}))
      .SetPosition(400, 150);
  page.AddChild(
          qz::CreateRankIcon(500, {.power = 3, .pos = {150, 35}, .mode = qz::BattleKind::Double}))
      .SetPosition(700, 150);

  Look(fmt::format("widgets_{}", GetParam().name), 0.25);
  // The counter is looked at while still rolling, so it must have left 0 and not yet reached
  // 30000.
  EXPECT_THAT(counter.GetShownNumber(), testing::AllOf(testing::Gt(0), testing::Lt(30000)));
}

// The share card spans the scene with its design box in the middle, on the screen and on the share
// picture alike; the picture's logo keeps its own size.
TEST_P(PopupLooks, TheShareCardAndLogoLieWholeOnScreenAndPicture) {
  // A box lies inside when cutting it to the whole leaves it unchanged. Touching an edge is
  // allowed.
  const auto inside = [](const Rect& box, const Rect& whole) {
    return box.Intersection(whole) == box;
  };
  const Size scene = SceneSize();
  const double scale = qz::GetAutoScale();
  Node& card = qz::AddShareUI(GetScene());
  EXPECT_EQ(card.GetSize(), scene);
  EXPECT_DOUBLE_EQ(card.GetScaleX(), scale);
  // Half of what the scaled design box leaves free goes to each side. Where it fills the scene
  // along one axis, that coordinate is 0.
  EXPECT_EQ(card.GetPosition(), Vec2((scene.width - qz::kDesignSize.width * scale) / 2,
                                     (scene.height - qz::kDesignSize.height * scale) / 2));
  EXPECT_TRUE(inside(card.Find("Image_bg").GetWorldBox(), {{}, scene}));
  LookAndClear("share_card");

  const auto picture = qz::MakeSharePicture();
  const Rect whole{{}, picture->GetSize()};
  EXPECT_TRUE(inside(picture->Find("Image_bg").GetWorldBox(), whole));
  const Node* logo = nullptr;
  for (Node* child : picture->GetChildren()) {
    const auto* sprite = dynamic_cast<const Sprite*>(child);
    if (sprite && sprite->GetPictureName() == "UI/login/logo_zhongwen.png") logo = child;
  }
  ASSERT_TRUE(logo);
  // The logo must not take on the screen's scale, so 1 is expected at each shape, while its place
  // follows the picture's size.
  EXPECT_EQ(logo->GetScaleX(), 1);
  EXPECT_EQ(logo->GetPosition(), picture->GetSize().At({0.12, 0.85}));
  EXPECT_TRUE(inside(logo->GetWorldBox(), whole));
}

INSTANTIATE_TEST_SUITE_P(Shapes, PopupLooks, testing::ValuesIn(test::kScreenShapes));

}  // namespace
}  // namespace client
