/*
 * Checks chests from their slots on the main menu, through the wait, the advert, the diamonds and
 * the share, to the reveal of what was inside. The Chests tests play against a server that can
 * grant chests and items and skip time, while the reveal tests pop up a list of items without one.
 * EnterWith comes first, because the slots are part of the menu; Start then begins a wait, and
 * SkipReveal sees the reveal through to its end.
 */
#include "client/net/NetManager.h"
#include "client/player/UserDataManager.h"
#include "client/screens/menu/BoxButton.h"
#include "client/screens/menu/OpenBoxLayer.h"
#include "client/ui/Toolkit.h"
#include "support/client/OnlineGame.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using qz::BoxState;

constexpr int kTwoHourChest = 40003;
// Ready almost as soon as it is started, so a test can open it without moving the clock.
constexpr int kInstantChest = 40007;
constexpr int kEightHourChest = 40008;

class Chests : public testing::Test {
 protected:
  // Grants before entering, so the menu finds the chests already there. They fill the slots in the
  // order given: the first lands in box1, the second in box2.
  void EnterWith(std::initializer_list<int> chests) {
    for (const int chest : chests) world.server.GrantChest(game.account, chest);
    game.EnterMainMenu();
  }
  BoxState StateOf(std::string_view slot) { return game.Find<BoxButton>(slot).GetState(); }
  // Needs a chest that is not yet opening, as only then does the dialog offer Button_start. The
  // dialog of a long wait stays up afterwards, and the caller has to close it.
  void Start(std::string_view slot) {
    game.Tap(slot);
    game.Tap("Button_start");
    game.Advance(0.5);
  }
  // Waits for the hint that follows the last item, since an earlier touch would only skip ahead.
  // The touch after it closes the reveal.
  void SkipReveal() {
    ASSERT_TRUE(game.WaitUntil([&] { return game.FindByType<OpenBoxLayer>(); }));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.IsShown("Text_hint"); }, 30));
    game.TapAt({5, 5});
    game.Advance(0.2);
  }

  test::World world;
  test::OnlineGame game{world, "Ann"};
};

TEST_F(Chests, OneOpensAtATimeAndAnAdvertOrDiamondsShortenTheWait) {
  EnterWith({kTwoHourChest, kEightHourChest});
  game.Tap("box1");
  // The chest stands behind the panel at four fifths of its height, and hops 50 px up onto it.
  const Node& chest = game.Find("Image_chest");
  const Size panel = chest.GetParent()->GetSize();
  EXPECT_EQ(chest.GetParent()->GetName(), "Image_bg");
  // A touch outside the panel closes the dialog; the panel holds no close control of its own.
  EXPECT_FALSE(chest.GetParent()->TryFind("Button_close"));
  game.Look("chest_dialog");
  EXPECT_EQ(chest.GetPosition(), (Vec2{panel.width * 0.5, panel.height * 0.8 + 50}));
  EXPECT_EQ(game.GetText("Text_time"), "2" + qz::w("a00204"));
  EXPECT_FALSE(game.IsShown("spr_gold"));
  game.Tap("Button_start");
  game.Look("chest_opening", 0.5);
  // The two hours have just begun to run, so the clock already shows a second less.
  EXPECT_EQ(game.GetText("Panel_2/Text_cd"), "01:59:59");
  EXPECT_EQ(game.GetText("Text_cost"), "x12");
  // Ann has no 12 diamonds yet, so paying is refused and the chest goes on waiting.
  game.Tap("Button_instant");
  EXPECT_TRUE(game.Shows(qz::w("error2000")));
  game.Tap("Button_ad");
  game.Advance(1);
  // The advert shortens the wait, and the price falls with it from 12 to 9.
  EXPECT_EQ(game.GetText("Text_cost"), "x9");
  game.PressBack();
  game.Advance(0.2);
  // While one chest is opening, no slot invites the player to open another. The tip is back on
  // box2 once box1 is empty.
  EXPECT_FALSE(game.IsShown("Image_tip"));

  Start("box2");
  EXPECT_TRUE(game.Shows(qz::w("a00100")));
  game.TapAt({5, 5});
  // Exactly the price after the advert, so the purchase must leave 0.
  world.server.Grant(game.account, {{qz::ItemID::Diamond, 9}});
  game.Look("chest_slots", 3);
  game.Tap("box1");
  game.Tap("Button_instant");
  SkipReveal();
  EXPECT_TRUE(g_MC->IsAllModuleClose());
  EXPECT_EQ(g_User->GetItemNum(qz::ItemID::Diamond), 0);
  EXPECT_EQ(StateOf("box1"), BoxState::Empty);
  EXPECT_TRUE(game.IsShown("box2/Image_tip"));
}

TEST_F(Chests, EachLookOfASlotStandsAtItsHeight) {
  EnterWith({kInstantChest, kTwoHourChest});
  // The heights are shares of the slot, so each is measured against the node's own parent.
  const auto heightOf = [&](const Node& node) { return node.GetParent()->GetHeight(); };
  const Node& tip = game.Find("box2/Image_tip");
  EXPECT_NEAR(tip.GetPosition().y, 0.9 * heightOf(tip), 5);  // it bobs 5 px either way
  Start("box1");
  game.TapAt({5, 5});
  game.Advance(0.5);
  ASSERT_EQ(StateOf("box1"), BoxState::Opened);
  const Node& glow = game.Find("box1/Effect_ready");
  EXPECT_EQ(glow.GetPosition(), (Vec2{70, 90}));
  EXPECT_EQ(glow.GetZOrder(), -1);
  const Node& ready = game.Find("box1/Image_ready");
  EXPECT_DOUBLE_EQ(ready.GetPosition().y, 0.2 * heightOf(ready));
  EXPECT_EQ(ready.Find<Label>("Text_ready").GetStyle().size, 18);

  // The slot counts from the record it is given.
  const BoxData opening{.id = 2,
                        .type = BoxState::Opening,
                        .open_time = g_User->GetServerTime(),
                        .item_id = kTwoHourChest,
                        .position = 2};
  game.Find<BoxButton>("box2").SetData(&opening);
  EXPECT_EQ(game.Find<BoxButton>("box2").GetState(), BoxState::Opening);
  const Node& cd = game.Find("box2/Image_cd");
  EXPECT_DOUBLE_EQ(cd.GetPosition().y, 0.9 * heightOf(cd));
  EXPECT_EQ(cd.Find("Text_cd").GetPosition(), (Vec2{90, 17}));
  // The record's open_time is the server's present time, so nothing is left to count down, yet the
  // slot keeps the Opening state it was given.
  EXPECT_EQ(game.GetText("box2/Text_cd"), "00:00:00");
}

TEST_F(Chests, TheWaitGoesOnInTheBackgroundAndEndsTheDialog) {
  EnterWith({kTwoHourChest, kEightHourChest});
  Start("box1");
  game.GetDirector().SetInBackground(true);
  // Leaves about three seconds of the wait. Start has used half a second and the next step takes
  // one, so the chest is still opening; the three seconds after that carry it past the end.
  world.server.SkipTime(2h - 3s);
  game.GetDirector().SetInBackground(false);
  game.Advance(1);
  EXPECT_EQ(StateOf("box1"), BoxState::Opening);
  game.Look("chest_ready", 3);
  EXPECT_EQ(StateOf("box1"), BoxState::Opened);
  // The dialog that Start left open has to close by itself when the chest is ready.
  EXPECT_TRUE(g_MC->IsAllModuleClose());
}

TEST_F(Chests, SharingDoublesTheGoldAndTheNextChestFliesIntoTheFreedSlot) {
  EnterWith({kInstantChest});
  Start("box1");
  game.Tap("box1");
  game.Look("chest_share");
  game.TapText("分享");
  SkipReveal();
  // A single opening is worth about 1000 gold, as the direct one below shows, so at least 1998
  // means that the share doubled it.
  EXPECT_GE(g_User->GetItemNum(qz::ItemID::Gold), 2 * 999);

  world.server.GrantChest(game.account, kInstantChest);
  // The grant happens on the server alone, so the client asks for its chests anew.
  g_Net->Send<qz::RequestID::GetBoxList>();
  game.Look("chest_flying", 1.4);
  // The slot stays empty while the chest is in flight, at 1.4 s, and takes it only on arrival,
  // before 2.4 s.
  EXPECT_EQ(StateOf("box1"), BoxState::Empty);
  game.Advance(1);
  EXPECT_EQ(StateOf("box1"), BoxState::Normal);

  const int gold = g_User->GetItemNum(qz::ItemID::Gold);
  Start("box1");
  game.Tap("box1");
  game.Advance(1);
  game.TapText("直接打开");
  SkipReveal();
  EXPECT_NEAR(g_User->GetItemNum(qz::ItemID::Gold) - gold, 1000, 1);
}

// A share takes a moment to report back, and the slot offers it again if tapped meanwhile: the
// reveal that the share earns stands over everything, and no box is left to take the chest twice.
TEST_F(Chests, AShareThatReportsBackUnderASecondOfferIsRevealedOnTop) {
  EnterWith({kInstantChest});
  Start("box1");
  const int gold = g_User->GetItemNum(qz::ItemID::Gold);
  game.Tap("box1");
  game.TapText("分享");
  game.Advance(0.5);
  // The share has not reported back yet, so this tap brings up the offer a second time.
  game.Tap("box1");
  ASSERT_TRUE(game.WaitUntil([&] { return game.FindByType<OpenBoxLayer>(); }));
  game.Advance(3);
  game.Look("chest_share_pending");
  // The reveal stands on top, alone.
  EXPECT_EQ(game.FindByType<BaseDlg>(), game.FindByType<OpenBoxLayer>());
  // 直接打开, "open directly", belongs to the second offer, which must be gone so that it cannot take
  // the same chest.
  EXPECT_FALSE(game.Shows("直接打开"));
  SkipReveal();
  EXPECT_FALSE(game.FindByType<OpenBoxLayer>());
  EXPECT_EQ(StateOf("box1"), BoxState::Empty);
  EXPECT_GT(g_User->GetItemNum(qz::ItemID::Gold), gold);
}

// The reveal is the one thing on the screen while it shows: a tap on a live slot beneath it, as it
// comes in, while items come one by one and when the tap is the one that closes it, leaves the slot
// alone. Once it has gone the slot takes the tap.
TEST_F(Chests, ARevealKeepsItsTouchesFromTheSlotsBeneath) {
  EnterWith({kInstantChest, kTwoHourChest});
  Start("box1");
  game.Tap("box1");
  game.TapText("直接打开");
  ASSERT_TRUE(game.WaitUntil([&] { return game.FindByType<OpenBoxLayer>(); }));
  // Taps go to this point and not to the slot by name, so they reach whatever lies on top there.
  const Vec2 slot = game.Find("box2").GetWorldBox().Center();
  const auto tapSlot = [&](std::string_view when) {
    game.TapAt(slot);
    game.Advance(0.5);
    EXPECT_FALSE(g_MC->IsModuleShowing(qz::UIModule::OpenBox)) << when;
  };
  game.Advance(0.1);
  tapSlot("coming in");
  tapSlot("one by one");
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.IsShown("Text_hint"); }, 30));
  tapSlot("closing");
  EXPECT_FALSE(game.FindByType<OpenBoxLayer>());
  // Shows that the slot was live all along, and that the reveal was what kept the earlier taps
  // from it.
  game.Tap("box2");
  EXPECT_TRUE(g_MC->IsModuleShowing(qz::UIModule::OpenBox));
}

TEST_F(Chests, WhatCannotLieInASlotShowsEmptyAndOnlyChestsHaveAPreview) {
  EnterWith({});
  // Neither id is a chest that a slot can hold, so the slot shows Empty although the record says
  // Normal.
  for (const int itemId : {qz::ItemID::Gold, 40000}) {
    const BoxData box{.id = 1, .type = BoxState::Normal, .item_id = itemId, .position = 1};
    game.Find<BoxButton>("box1").SetData(&box);
    game.Tap("box1");
    EXPECT_EQ(StateOf("box1"), BoxState::Empty);
  }
  g_MC->OpenModule(screen::OpenBox{qz::ItemID::Gold});
  EXPECT_TRUE(g_MC->IsAllModuleClose());

  g_MC->OpenModule(screen::OpenBox{40002});
  // An update of the boxes arrives while the preview is up and must leave it in place.
  qz::dispatchEvent(qz::BOX_UPDATE{});
  game.Look("chest_preview");
  EXPECT_EQ(game.GetText("Text_goldNum"), "4000-5000");
  EXPECT_EQ(game.GetText("Text_num_gold"), "x20");
  EXPECT_FALSE(game.IsShown("Button_start"));
}

TEST(ChestReveal, TouchesSkipAheadToAnOverviewWithTheBestFirst) {
  test::Game game;
  game.RunEmptyScene();
  // The counts all differ, so "x3" or "x7" is enough to tell which item an icon shows.
  const std::vector<qz::ItemAmount> items{{20002, 1}, {20001, 2}, {999, 9},   {30140, 3},
                                          {30120, 4}, {30110, 5}, {32002, 6}, {32010, 7}};
  g_MC->PopUp(screen::BoxReveal{items});
  game.Look("chest_reveal_one", 0.7);
  // One touch for each item, which brings the reveal to its overview without closing it.
  for (int touch = 0; touch < 8; ++touch) game.TapAt({5, 5});
  game.Look("chest_reveal", 1.5);

  std::map<std::string, Vec2> places;
  for (Node* icon : game.Find("Panel_items").GetChildren()) {
    places[icon->Find<Label>("Text_num").GetText()] = icon->GetPosition();
    for (const char* caption : {"Text_name", "Text_num"}) {
      const TextStyle style = icon->Find<Label>(caption).GetStyle();
      EXPECT_EQ(style.size, 20) << caption;
      EXPECT_EQ(style.color, kWhite) << caption;
    }
  }
  // Eight items go in and seven icons come out, so one of them is not drawn.
  EXPECT_EQ(places.size(), 7u);
  EXPECT_EQ(places["x3"], (Vec2{100, 250}));
  EXPECT_EQ(places["x4"], (Vec2{250, 250}));
  EXPECT_EQ(places["x7"], (Vec2{250, 50}));

  game.TapAt({5, 5});
  game.Advance(0.2);
  EXPECT_FALSE(game.FindByType<OpenBoxLayer>());
}

// Alone, an item stands at its own size; the overview's rows stand where they are whatever their
// number.
TEST(ChestReveal, AnItemAloneKeepsItsSizeAndTheTopRowItsHeight) {
  test::Game game;
  game.RunEmptyScene();
  g_MC->PopUp(screen::BoxReveal{{{30140, 3}, {30120, 4}}});
  game.Advance(0.4);
  // At 0.4 s the first icon exists but has no size yet. At 1.2 s it stands at full size, at 2.2 s
  // the second does, and by 3.7 s both are in the overview's top row.
  EXPECT_EQ(game.Find("Panel_items").GetChildren().front()->GetScale(), 0)
      << "nothing comes before the reveal is in view";
  game.Advance(0.8);
  const auto iconOf = [&](std::string_view count) -> Node& {
    for (Node* icon : game.Find("Panel_items").GetChildren()) {
      if (icon->Find<Label>("Text_num").GetText() == count) return *icon;
    }
    // Ends the test with an error, as there is no icon to return a reference to.
    throw std::runtime_error("no icon");
  };
  EXPECT_DOUBLE_EQ(iconOf("x3").GetScale(), 1);
  game.Advance(1);
  EXPECT_DOUBLE_EQ(iconOf("x4").GetScale(), 1);
  game.Advance(1.5);
  for (const char* count : {"x3", "x4"}) EXPECT_EQ(iconOf(count).GetPosition().y, 250);
  game.TapAt({5, 5});
  game.Advance(0.2);

  g_MC->PopUp(screen::BoxReveal{{{20002, 1}}});
  game.Look("chest_reveal_single", 1);
  EXPECT_EQ(iconOf("x1").GetPosition(), (Vec2{400, 250}));
  game.TapAt({5, 5});
  game.Advance(0.2);
  EXPECT_FALSE(game.FindByType<OpenBoxLayer>());
}

// The richest chest holds two currencies and eight kinds of card: two full rows, each centred on
// the screen, with no name over another; the look fails on any caption that the screen cuts.
class ChestRevealShapes : public testing::TestWithParam<test::ScreenShape> {};

TEST_P(ChestRevealShapes, AFullChestLiesWholeAndApartOnTheScreen) {
  test::Game game(GetParam());
  game.RunEmptyScene();
  std::vector<qz::ItemAmount> items{{20002, 648}, {20001, 35}};
  for (const int card : {30140, 30120, 30110, 32002, 32010, 32001, 32003, 32005}) {
    items.push_back({card, 12});
  }
  g_MC->PopUp(screen::BoxReveal{items});
  game.Advance(0.7);
  // The items number ten, the two currencies and eight cards, and each gets a touch.
  for (std::size_t touch = 0; touch < items.size(); ++touch) game.TapAt({5, 5});
  game.Look(fmt::format("chest_reveal_full_{}", GetParam().name), 2);

  const Rect screen{{}, game.GetDirector().GetSceneSize()};
  std::vector<Rect> names;
  // The heights are compared exactly, so an icon slightly off its row would form a row of its own
  // and fail the count of two.
  std::map<double, std::vector<double>> rows;  // the icons' centres, by height
  for (const Node* icon : game.Find("Panel_items").GetChildren()) {
    const Rect box = icon->GetWorldBox();
    rows[box.Center().y].push_back(box.Center().x);
    const Rect name = icon->Find("Text_name").GetWorldBox();
    // Each name is held against those before it, so every pair is compared once.
    for (const Rect& other : names) EXPECT_FALSE(name.Intersects(other));
    names.push_back(name);
  }
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& [height, centres] : rows) {
    ASSERT_EQ(centres.size(), 5u) << height;
    const auto [left, right] = std::ranges::minmax(centres);
    // Halfway between the outermost icons must be the middle of the screen, within a pixel.
    EXPECT_NEAR((left + right) / 2, screen.Center().x, 1) << height;
  }
}

// Names the tests after the printed shape, so that text must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(AtEveryShape, ChestRevealShapes, testing::ValuesIn(test::kScreenShapes),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace client
