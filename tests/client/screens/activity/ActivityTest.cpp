/*
 * Drives the activity centre through the game's own screens against a local server, and checks the
 * rewards, the refusals and the places of the nodes. A test usually sets up the player's record on
 * the server, joins, opens a page by its row's title and taps. What is changed on the server
 * before the join is known to the page, while what is changed behind an open page makes the server
 * refuse what the page still offers. Activities that need special data are built from a record in
 * the test and put straight into the scene.
 */
#include <filesystem>

#include "client/player/ActivityDataManager.h"
#include "client/screens/activity/ActivityPage.h"
#include "client/screens/activity/timed/GrouthFundActivity.h"
#include "client/screens/activity/timed/ListActivity.h"
#include "client/screens/activity/timed/OnlineActivity.h"
#include "protocol/Form.h"
#include "support/client/ShopTest.h"

namespace test {
namespace {

using qz::ErrorCode;

class Activities : public ShopTest {
 protected:
  // Fetches the activity list as part of the join, so stars and spending have to be set on the
  // server before this call for the pages to show them.
  void Join() {
    game.Join();
    ActivityDataManager::GetInstance().GetActivityListRequest();
    Settle();
  }
  void OpenPage(std::string_view row) {
    Open(screen::Activity{});
    Choose(row);
  }
  // The tap lands outside the frame, which closes the centre. A failed ASSERT leaves only this
  // helper, and the test that called it runs on.
  void Close() {
    game.TapAt({5, 5});
    Settle();
    ASSERT_TRUE(g_MC->IsAllModuleClose());
  }
  void Submit(std::string_view box, std::string_view text) {
    game.TypeInto(box, text);
    game.Tap("Button_get");
  }
  // Each row has a button of the same name, so the search starts from the row. Rows count from 0.
  // The tests ask again after a page is reopened and do not keep the reference.
  Button& StepButton(int index) { return Item("List_steps", index).Find<Button>("Button_get"); }
  static bool HasRedPoint(const Node& node) { return node.TryFind("RedPoint") != nullptr; }
  // Reads the server's record and not the game's copy, so it proves that a mail was really sent.
  int Mails() { return world.server.Record(game.account).mails_size(); }

  template <class Page>
  Page& ShowPage(ActivityRecord record) {
    // The page gets its record directly and needs no such activity on the server.
    return game.GetScene().AddAt<Page>({263, 90}, std::move(record));
  }
};

TEST_F(Activities, MarksWhatCanBeClaimedAndKeepsItsPages) {
  Join();
  Open(screen::Activity{});
  EXPECT_TRUE(HasRedPoint(game.Find("Button_tab2")));
  EXPECT_FALSE(HasRedPoint(Item("List_rows", 2)));
  EXPECT_TRUE(HasRedPoint(Item("List_rows", 3)));
  // Looking at the page is enough to clear the red point; nothing is claimed here.
  Choose("七天签到");
  EXPECT_FALSE(HasRedPoint(Item("List_rows", 3)));

  Choose("礼包兑换");
  game.TypeInto("Edit_code", "HALF");
  game.Tap("Button_tab2");
  EXPECT_FALSE(HasRedPoint(game.Find("Button_tab2")) || game.IsShown("Edit_code"));
  game.Tap("Button_tab1");
  Choose("礼包兑换");
  // The text typed before the change of tab is still there, so the page was hidden and not built
  // anew.
  EXPECT_EQ(game.GetText("Edit_code"), "HALF");
  Close();

  Open(screen::Activity{.tab = 2, .page = 9});
  // There is no page 9 under that tab, and the centre then shows none at all.
  EXPECT_FALSE(game.FindByType<ActivityPage>());
}

TEST_F(Activities, LaysTheRowsAndThePagesOutToMeasure) {
  Join();
  Open(screen::Activity{});
  const auto& list = game.Find<ListView>("List_rows");
  const Node& frame = *list.GetParent();
  EXPECT_EQ(frame.GetName(), "Image_bg");
  EXPECT_EQ(list.GetPosition(), (Vec2{15, 42}));
  EXPECT_EQ(list.GetSize(), (Size{220, 380}));
  EXPECT_EQ(list.GetZOrder(), 10);
  // A touch outside the frame closes the centre; the frame holds no close control of its own.
  EXPECT_FALSE(frame.TryFind("Button_close"));
  const Node& row = Item("List_rows", 0);
  EXPECT_EQ(row.GetSize(), (Size{185, 70}));
  const Node& plate = row.Find("Image_plate");
  EXPECT_EQ(plate.GetAnchor(), anchor::kBottomLeft);
  EXPECT_EQ(plate.GetPosition(), (Vec2{-20, 0}));
  EXPECT_EQ(plate.Find<Label>("Text_name").GetStyle().size, 20);
  EXPECT_EQ(plate.Find<Label>("Text_name").GetPosition(), plate.GetSize().Center());
  const Node& arrow = plate.Find("Image_arrow");
  EXPECT_EQ(arrow.GetAnchor(), anchor::kLeft);
  // The arrow is anchored by its left edge to the plate's right one, so it sticks out of the
  // plate.
  EXPECT_EQ(arrow.GetPosition(), (Vec2{plate.GetWidth(), plate.GetHeight() / 2}));
  const Node* page = game.FindByType<ActivityPage>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->GetParent(), &frame);
  EXPECT_EQ(page->GetPosition(), frame.GetSize().At({0.62, 0.44}));
}

TEST_F(Activities, ALongNoticeIsDecodedAndScrolls) {
  Join();
  ServerInfo server = *g_User->GetServerData();
  // The forty line breaks make the text taller than the view, without which there would be nothing
  // to scroll. The blank and the Chinese text show that the encoding is undone.
  server.content = protocol::UrlEncode("今日 开服" + std::string(40, '\n') + "完");
  g_User->SetServerData(server);
  Open(screen::Activity{});
  EXPECT_TRUE(game.Shows("今日 开服"));
  EXPECT_GT(game.Find<ScrollView>("ScrollView_1").GetMaxOffset(), 0);
}

TEST_F(Activities, LaysTheNoticeAndTheCodeOutToMeasure) {
  Join();
  Open(screen::Activity{});
  const auto& scroll = game.Find<ScrollView>("ScrollView_1");
  const Node& frame = *scroll.GetParent();
  EXPECT_EQ(frame.GetSize(), (Size{590, 405}));
  EXPECT_EQ(scroll.GetSize(), (Size{550, 350}));
  EXPECT_EQ(scroll.GetPosition(), (Vec2{20, 0}));
  EXPECT_EQ(game.Find<Label>("Text_notice").GetStyle().size, 18);
  EXPECT_EQ(game.Find("Text_notice").GetWidth(), 540);
  const Node& bar = *game.Find("Text_title").GetParent();
  EXPECT_EQ(bar.GetSize(), (Size{583, 34}));
  // At takes fractions of the size: in a frame of 590 by 405 the bar stands at 295 and 384.75.
  EXPECT_EQ(bar.GetPosition(), frame.GetSize().At({0.5, 0.95}));
  EXPECT_EQ(game.Find<Label>("Text_title").GetStyle().size, 18);

  Choose("礼包兑换");
  const Node& code = game.Find("Edit_code");
  EXPECT_EQ(code.GetSize(), (Size{420, 50}));
  EXPECT_EQ(code.GetPosition(), code.GetParent()->GetSize().At({0.5, 0.41}));
  // The page and the dialog both call their box Edit_code, so the page is closed before the
  // dialog's box is looked up.
  Close();
  Open(screen::NewRedeem{});
  const Node& box = game.Find("Edit_code");
  EXPECT_EQ(box.GetSize(), (Size{420, 40}));
  // It stands by the dialog's frame, which holds the page.
  const Node& dialogFrame = *game.Find("Panel_page").GetParent();
  // The box is not measured from the frame it belongs to by sight, so its place is taken through
  // world coordinates. That can round, hence the tolerance below.
  const Vec2 place = dialogFrame.ToLocal(box.GetWorldPosition());
  EXPECT_NEAR(place.x, 0.5 * dialogFrame.GetWidth(), 1e-6);
  EXPECT_NEAR(place.y, 0.41 * dialogFrame.GetHeight(), 1e-6);
}

TEST_F(Activities, TheSevenDaySignInPaysOnceADay) {
  Join();
  const int gold = Owned(Gold);
  OpenPage("七天签到");
  game.Tap("Button_get_3");
  ExpectReward(800);
  EXPECT_TRUE(game.IsShown("Day_1/Image_tick"));
  EXPECT_EQ(game.GetText("Button_get_3"), qz::w("a00059"));
  // The button still answers after the claim, and it is the server that refuses; the gold below
  // shows that it paid once.
  game.Tap("Button_get_3");
  ExpectError(ErrorCode::RECEIVED_ALREADY);
  EXPECT_EQ(Owned(Gold), gold + 800);

  // The next day, in the dialog over the page: both follow, and it counts once.
  world.server.SkipTime(24h);
  LoseLinkAndRejoin();
  Open(screen::NewSignIn{});
  game.Look("sign-in-dialog");
  game.Tap("Button_get_3");
  ExpectReward(8);
  // The page under the dialog hears of the same sign-in. A second reward would show here if it
  // also took the claim for its own.
  EXPECT_FALSE(ShowsReward());
  game.TapAt({5, 5});
  Settle();
  EXPECT_EQ(g_User->GetSignInDay(), 2);
  EXPECT_TRUE(game.IsShown("Day_2/Image_tick"));
}

// Where a node's anchor lies in another's space.
Vec2 PlaceIn(const Node& space, const Node& node) { return space.ToLocal(node.GetWorldPosition()); }

// Compares places that went through world coordinates, where the last digits may differ.
MATCHER_P(IsAt, expected, "") {
  return std::abs(arg.x - expected.x) < 1e-6 && std::abs(arg.y - expected.y) < 1e-6;
}

TEST_F(Activities, LaysTheSignInDaysOutToMeasure) {
  Join();
  OpenPage("七天签到");
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE(fmt::format("day {}", day));
    const Node& label = game.Find(fmt::format("label{}", day));
    const Node& bg = *label.GetParent();
    // Everything of a day is measured from its label, so a day that stands in the wrong place as a
    // whole is not noticed here.
    const Vec2 at = label.GetPosition();
    EXPECT_EQ(game.GetText(fmt::format("label{}", day)), qz::w("a00202", day));
    const Node& cell = bg.Find(fmt::format("Day_{}", day));
    EXPECT_EQ(cell.GetPosition(), (at + Vec2{0, -65}));
    EXPECT_EQ(cell.GetSize(), (day < 7 ? Size{95, 109} : Size{108, 116}));
    const Node& icon = cell.Find("Panel_icon");
    // The icon is a child of the cell, so its own position would be counted from there; PlaceIn
    // brings it into the space of the label.
    EXPECT_THAT(PlaceIn(bg, icon), IsAt(at + Vec2{0, -55}));
    EXPECT_DOUBLE_EQ(icon.GetScale(), 0.55);
    EXPECT_THAT(PlaceIn(bg, cell.Find("Text_count")), IsAt(at + Vec2{0, -100}));
    EXPECT_EQ(cell.Find<Label>("Text_count").GetStyle().size, 18);
    EXPECT_THAT(PlaceIn(bg, cell.Find("Text_name")), IsAt(at + Vec2{0, -130}));
    EXPECT_EQ(cell.Find<Label>("Text_name").GetStyle().size, 18);
    EXPECT_THAT(PlaceIn(bg, *cell.TryFind("Image_tick")), IsAt(at + Vec2{30, -100}));
    EXPECT_GT(cell.Find("Text_count").GetZOrder(), cell.TryFind("Image_tick")->GetZOrder())
        << "the count reads over the tick that shares its line";
  }
  const Node& effect = game.Find("Day_1/Effect_next");
  // A node is drawn at its own scale times its parent's, so it is the product that has to be 0.7.
  EXPECT_DOUBLE_EQ(effect.GetScale() * effect.GetParent()->GetScale(), 0.7);
}

TEST_F(Activities, LaysTheMonthOutInRowsOfFive) {
  Join();
  Open(screen::Activity{.tab = 2});
  const auto& grid = game.Find<ListView>("List_days");
  EXPECT_EQ(grid.GetPosition(), (Vec2{5, 70}));
  EXPECT_EQ(grid.GetSize(), (Size{580, 290}));
  ASSERT_EQ(grid.GetItemCount(), 7);  // 31 rewards
  const Node& row = *grid.GetItem(0);
  EXPECT_EQ(row.GetSize(), (Size{580, 110}));
  ASSERT_EQ(row.GetChildren().size(), 5u);
  // Six rows of five hold 30 of the 31 rewards, and the seventh holds the last.
  EXPECT_EQ(grid.GetItem(6)->GetChildren().size(), 1u);
  for (int k = 0; const Node* cell : row.GetChildren()) {
    // Cells are 100 wide with a gap of 15, so they start at 10, 125, 240, 355 and 470, and the
    // last ends at 570 of 580. The macro evaluates its argument once, so k goes up by one for each
    // cell.
    EXPECT_EQ(cell->GetBoundingBox().origin, (Vec2{10.0 + 115 * k++, 0}));
    EXPECT_EQ(cell->GetSize(), (Size{100, 105}));
    EXPECT_EQ(cell->Find("Panel_icon").GetPosition(), (Vec2{50, 63}));
    EXPECT_DOUBLE_EQ(cell->Find("Panel_icon").GetScale(), 0.6);
    EXPECT_EQ(cell->Find("Text_count").GetPosition(), (Vec2{50, 21}));
    EXPECT_EQ(cell->TryFind("Image_tick")->GetPosition(), (Vec2{80, 84}));
  }
  EXPECT_EQ(game.Find<RichText>("Text_1").GetAnchor(), anchor::kLeft);
  const auto& resign = game.Find("Button_resign_3");
  EXPECT_EQ(resign.Find("Text_resign").GetPosition(), resign.GetSize().At({0.5, 0.7}));
  EXPECT_EQ(resign.Find<Label>("Text_resign").GetStyle().size, 16);
}

TEST_F(Activities, ARefusedSevenDaySignInCountsNothing) {
  Join();
  OpenPage("七天签到");
  // The page is already open, so it still offers the day that the server now takes for signed.
  Edit([now = world.server.Now()](server::Player& player) { player.record.set_sign_time(now); });
  game.Tap("Button_get_3");
  ExpectError(ErrorCode::RECEIVED_ALREADY);
  EXPECT_FALSE(ShowsReward());
  EXPECT_EQ(g_User->GetSignInDay(), 0);
}

TEST_F(Activities, TheMonthSignInLetsMissedDaysBeMadeUp) {
  // It is the tenth, and eight days have been signed.
  Edit([yesterday = world.server.Now() - qz::kSecondsPerDay](server::Player& player) {
    player.User().set_sign_month(8);
    player.User().set_signmonthdate(yesterday);
  });
  Join();
  Open(screen::Activity{.tab = 2});
  EXPECT_EQ(game.Find<ListView>("List_days").GetItemCount(), 7);  // rows of five
  // A missed day cannot be made up before today has been signed.
  game.Tap("Button_resign_3");
  ExpectError(ErrorCode::NOT_SIGNIN);
  game.Tap("Button_sign_1");
  ExpectReward(15);
  // Today's sign-in makes nine of ten days, so one is left to make up.
  EXPECT_EQ(game.GetText("Text_2"), qz::w("a00203") + "1");
  game.Look("sign-in-month-signed");
  game.Tap("Button_resign_3");
  ExpectToast(qz::w("a00150"));  // a missed day costs diamonds
  world.server.Grant(game.account, {{qz::ItemID::Diamond, 30}});
  game.Tap("Button_resign_3");
  ExpectReward(400);
  EXPECT_EQ(Owned(qz::ItemID::Diamond), 0);
  // All ten days are signed now, so it is refused for want of a missed day and no longer for want
  // of diamonds.
  game.Tap("Button_resign_3");
  ExpectError(ErrorCode::CHANCE_NOT_ENOUGH);
  Close();

  world.server.SkipTime(24h);
  Open(screen::Activity{.tab = 2});
  game.Tap("Button_sign_1");
  ExpectReward(5);
  // Eight at the start, today, the day made up and the next day make 11, and the game and the
  // server agree on it.
  EXPECT_EQ(g_User->GetSignInDay(SignIn::Month), 11);
  EXPECT_EQ(world.server.Record(game.account).user().sign_month(), 11);
}

TEST_F(Activities, ARefusedMonthSignInGivesNothingAndLeavesItsButtonDisabled) {
  // Today counts as unsigned for want of a date, but the month has no reward left.
  Edit([](server::Player& player) { player.User().set_sign_month(31); });
  Join();
  Open(screen::Activity{.tab = 2});
  game.Tap("Button_sign_1");
  ExpectToast(qz::w("a00150"));
  // Both halves must be false: no reward is shown, and the button that was tapped stays off.
  EXPECT_FALSE(ShowsReward() || game.Find<Button>("Button_sign_1").IsEnabled());
}

TEST_F(Activities, AStepThatIsReachedIsClaimedForGood) {
  world.server.SetStars(game.account, 4);
  Join();
  const int gold = Owned(Gold);
  OpenPage("王冠之路");
  EXPECT_EQ(game.GetText("Text_time"), "2025/03/01 00:00:00 - 2025/03/31 23:59:59");
  // From noon on the tenth to the end of the 31st it is 21 days and 11:59:59. The last digit is
  // left out because the clock runs on while the page opens.
  EXPECT_THAT(game.GetText("Text_title"), testing::StartsWith(qz::w("a00198", 21) + " 11:59:5"));
  EXPECT_FALSE(StepButton(1).IsEnabled());
  game.Tap(StepButton(0));
  EXPECT_FALSE(StepButton(0).IsVisible());
  ExpectReward(500);
  EXPECT_EQ(Owned(Gold), gold + 500);

  Close();
  OpenPage("王冠之路");
  // The page is opened again to show that the claim was kept and the button not merely hidden by
  // the tap.
  EXPECT_FALSE(StepButton(0).IsVisible());
}

TEST_F(Activities, ARefusedClaimBringsTheButtonBack) {
  world.server.SetStars(game.account, 4);
  Join();
  OpenPage("王冠之路");
  // The stars go after the page has been opened, so the button is still enabled and the claim
  // reaches a server that refuses it.
  Edit([](server::Player& player) { player.record.mutable_single_stats()->set_max_star(0); });
  game.Tap(StepButton(0));
  ExpectError(ErrorCode::FAIL);
  EXPECT_TRUE(StepButton(0).IsVisible());
}

TEST_F(Activities, SpendingFillsTheBars) {
  Grant({{Diamond, 120}});
  // The diamonds are paid on the server before the join, so the game learns of the spending from
  // the activity list alone.
  Edit([](server::Player& player) { ASSERT_EQ(player.Pay({{Diamond, 120}}), ErrorCode::SUCCESS); });
  Join();
  OpenPage("钻石回馈");
  EXPECT_TRUE(StepButton(0).IsEnabled());
  EXPECT_EQ(Item("List_steps", 2).Find<Label>("Text_progress").GetText(), "120/500");
  // A full bar has a scale of 0.7, so 120 of 500 gives 0.24 * 0.7 = 0.168.
  EXPECT_DOUBLE_EQ(Item("List_steps", 2).Find("Image_fill").GetScaleX(), 0.168);
  game.Look("activity-spending");
}

TEST_F(Activities, LaysAStepOutToMeasure) {
  Join();
  OpenPage("钻石回馈");
  const auto& list = game.Find<ListView>("List_steps");
  EXPECT_EQ(list.GetPosition(), (Vec2{5, 5}));
  EXPECT_EQ(list.GetSize(), (Size{580, 265}));
  EXPECT_EQ(list.GetParent()->GetName(), "Image_bg");
  const Node& row = Item("List_steps", 1);
  EXPECT_EQ(row.GetSize(), (Size{585, 88}));
  const Node& bg = row.Find("bg");
  EXPECT_EQ(bg.GetSize(), (Size{580, 85}));
  EXPECT_EQ(bg.GetAnchor(), anchor::kBottomLeft);
  EXPECT_EQ(bg.GetPosition(), (Vec2{0, 0}));
  const auto at = [&](double x, double y) { return Vec2{580 * x, 85 * y}; };

  const std::vector<ShownAward> awards = ShownAwards(bg);
  ASSERT_EQ(awards.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    // Each award stands 0.08 of the width after the one before: the icons are at 46.4 and 92.8 of
    // 580, and the counts at 29 and 75.4.
    const Vec2 icon = at(0.08 + 0.08 * k, 0.35);
    EXPECT_NEAR(awards[k].icon.x, icon.x, 1e-9) << k;
    EXPECT_NEAR(awards[k].icon.y, icon.y, 1e-9) << k;
    EXPECT_NEAR(awards[k].iconWidth, 45, 1e-9) << k;
    const Vec2 count = at(0.05 + 0.08 * k, 0.5);
    EXPECT_NEAR(awards[k].count.x, count.x, 1e-9) << k;
    EXPECT_NEAR(awards[k].count.y, count.y, 1e-9) << k;
    EXPECT_EQ(awards[k].label->GetAnchor(), anchor::kLeft);
    EXPECT_EQ(awards[k].label->GetStyle().size, 12);
  }
  const auto& condition = bg.Find<RichText>("Text_condition");
  EXPECT_EQ(condition.GetPosition(), at(0.04, 0.8));
  EXPECT_EQ(condition.GetAnchor(), anchor::kLeft);
  const Node& frame = bg.Find("Image_progress");
  EXPECT_EQ(frame.GetSize(), (Size{158, 17}));
  EXPECT_EQ(frame.GetPosition(), at(0.6, 0.5));
  const Node& fill = frame.Find("Image_fill");
  EXPECT_EQ(fill.GetAnchor(), anchor::kLeft);
  EXPECT_EQ(fill.GetPosition(), (Vec2{158 * 0.03, 17 * 0.5}));
  EXPECT_EQ(bg.Find("Button_get").GetPosition(), at(0.85, 0.5));
  // The button and the mark for a received step share one place, so they must not be shown
  // together.
  EXPECT_EQ(bg.Find("Image_received").GetPosition(), at(0.85, 0.5));
}

TEST_F(Activities, AnActivityMayLackItsPeriodItsGoalAndItsItems) {
  Join();
  ShowPage<ListActivity>({.id = 9,
                          .items = {{.id = 1,
                                     .award = {{77777, 1}, {Gold, 5}},
                                     .condition = {qz::ActConditionType::Consume, 0}}}});
  game.Advance(2);
  EXPECT_FALSE(game.IsShown("Text_time") || game.IsShown("Text_title"));
  // A goal of 0 counts as reached and fills the bar to its full 0.7, where a plain division by the
  // goal would give no usable scale.
  EXPECT_DOUBLE_EQ(game.Find("Image_fill").GetScaleX(), 0.7);
  EXPECT_EQ(ShownAwards(Item("List_steps", 0).Find("bg")).size(), 1u)
      << "the unknown item is left out";
}

TEST_F(Activities, OnlineRewardsFallDueInTurn) {
  Join();
  const auto step = [](int id, int seconds, int result) {
    return ActivityItem{id, {{Gold, 100 * id}}, {.value = seconds}, result};
  };
  ShowPage<OnlineActivity>(
      {.id = 9,
       .name = "在线奖励",
       .items = {step(1, 5, ActivityItem::kClaimed), step(2, 10, 0), step(3, 90, 0)}});
  game.Look("activity-online");
  EXPECT_FALSE(StepButton(1).IsEnabled());
  game.Advance(10);
  EXPECT_TRUE(StepButton(1).IsEnabled());
  EXPECT_FALSE(StepButton(2).IsEnabled());
  // Ten seconds have gone by, yet the third step still shows its whole 90: its wait does not begin
  // while the second is unclaimed.
  EXPECT_TRUE(game.Shows("01:30后可领取"));

  qz::dispatchEvent(qz::GET_ACTIVITY_AWARD{});
  // The event starts the count afresh. The record still has the second step unclaimed, so its ten
  // seconds are shown again.
  EXPECT_TRUE(game.Shows("00:10后可领取"));
}

TEST_F(Activities, TheFundOpensItsStepsOnlyOnceItIsBought) {
  Join();
  const ActivityRecord fund{.id = 9,
                            .items = {{1, {{Diamond, 300}}, {qz::ActConditionType::Arena, 0}}}};
  Node& page = ShowPage<GrouthFundActivity>(fund);
  game.Look("activity-fund");
  game.Tap("Button_buy");
  ExpectError(ErrorCode::STORE_NOT_ENOUGH);  // the local server sells none
  // The goal of 0 is reached from the start, so it is the missing purchase alone that keeps the
  // step shut.
  EXPECT_FALSE(StepButton(0).IsEnabled());

  // The old page goes first, so that the names looked up below can belong only to the new one,
  // which is built after the fund is marked as bought.
  page.RemoveFromParent();
  ActivityDataManager::GetInstance().MarkFundBought();
  ShowPage<GrouthFundActivity>(fund);
  EXPECT_TRUE(StepButton(0).IsEnabled());
  EXPECT_FALSE(game.IsShown("Button_buy"));
}

TEST_F(Activities, AnInviterIsNamedOnceAndByNumber) {
  const std::string bob = std::to_string(world.server.CreatePlayer("Bob").number);
  Join();
  OpenPage("邀请好友");
  // The page counts who entered the player's id; it does not show the id itself.
  EXPECT_EQ(game.GetText("Text_num"), "0/10");
  EXPECT_FALSE(game.Shows(std::to_string(game.account.number)));
  // Bob's number with ".0" or "e0" would pass for his number if the text were read as a decimal.
  // The long one has 18 digits, and 999 belongs to nobody.
  for (const std::string& text : std::vector<std::string>{"", "abc", bob + ".0", bob + "e0",
                                                          "-" + bob, "123456789012345678", "999"}) {
    SCOPED_TRACE(text);
    Submit("Edit_inviter", text);
    ExpectError(ErrorCode::INVITE_ID_INVALID);
  }
  Submit("Edit_inviter", std::to_string(game.account.number));
  ExpectError(ErrorCode::INVITE_SELF);

  game.Tap("Button_share1");
  EXPECT_TRUE(std::filesystem::exists(qz::GetSettings().writableFolder / "share.png"));

  const int mails = Mails();
  Submit("Edit_inviter", bob);
  ExpectToast(qz::w("a00210"));
  EXPECT_EQ(game.GetText("Text_invited"), qz::w("a00216") + bob);
  EXPECT_FALSE(game.IsShown("Edit_inviter"));
  // Bob's number is accepted after all the refusals, and it brings exactly one mail.
  EXPECT_EQ(Mails(), mails + 1);
  game.Look("activity-invited");
}

TEST_F(Activities, AGiftCodeIsRedeemedOnceAndARefusalFreesTheButton) {
  world.server.SetGiftCodes(R"({"ONE": {"reward": "20002#5"}, "TWO": {"reward": "20002#6"}})");
  Join();
  const int mails = Mails();
  OpenPage("礼包兑换");
  Submit("Edit_code", "NONE");
  ExpectError(ErrorCode::CODE_INVALID);
  Submit("Edit_code", "ONE");
  ExpectToast(qz::w("a00210"));
  // The box still holds ONE, so the same code goes out a second time.
  game.Tap("Button_get");
  ExpectError(ErrorCode::CODE_REDEEMED);
  Close();

  Open(screen::NewRedeem{});
  game.Look("redeem-dialog");
  Submit("Edit_code", "TWO");
  ExpectToast(qz::w("a00060"));
  // One mail for each code that was accepted; the two refusals sent none.
  EXPECT_EQ(Mails(), mails + 2);

  // An answer that comes after the dialog has gone reaches nothing. A quick one may come before.
  game.Tap("Button_get");
  game.FindByType<BaseDlg>()->RemoveFromParent();
  const auto isAnswered = [&] { return game.Shows(qz::w("error10021")); };
  // The answer may have come before the dialog was removed, and then there is nothing left to
  // check. Otherwise its text must not turn up within the wait.
  if (!isAnswered()) {
    EXPECT_FALSE(game.WaitUntil(isAnswered, 0.2));
  }
}

class ActivityLooks : public ShopTest, public testing::WithParamInterface<ScreenShape> {
 protected:
  ActivityLooks() : ShopTest(GetParam()) {}
  void Look(std::string_view page) {
    // The shape's name is part of the picture's name, which keeps the pictures of different shapes
    // apart.
    game.Look(fmt::format("activity-{}-{}", page, GetParam().name));
  }
};

TEST_P(ActivityLooks, EveryPageIsWhole) {
  world.server.SetStars(game.account, 10);
  game.EnterMainMenu();
  game.Tap("Button_act");
  Settle();
  for (int row = 0;
       const char* page : {"notice", "redeem", "invite", "seven-days", "rank", "arena"}) {
    // The names follow the order of the rows, so a row added in between would put the later
    // pictures under wrong names.
    game.Tap(Item("List_rows", row++));
    Look(page);
  }
  game.Tap("Button_tab2");
  Look("month");
  game.TapAt({5, 5});
  game.Advance(0.5);
  EXPECT_TRUE(g_MC->IsAllModuleClose());
}

// Runs the walk through the pages once for each shape in the list.
INSTANTIATE_TEST_SUITE_P(Shapes, ActivityLooks, testing::ValuesIn(kScreenShapes));

}  // namespace
}  // namespace test
