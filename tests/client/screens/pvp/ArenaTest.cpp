/*
 * Plays the arena through its screens, from the ticket through the draft and the battles to the
 * chest at the end of the run. The tests put a player's run and purse in place on the server, tap
 * their way through the client, and compare what g_User and the screen hold with the server's
 * record. Anything a screen should find on opening has to be set before it opens, and a draft
 * needs a paid ticket first. Some tests hold back the server, cut the link or close the screen
 * halfway to see that both sides still agree afterwards. The fixtures differ in their player and
 * in whether they run once, for each ticket case or for each screen shape.
 */
#include <gmock/gmock.h>

#include "client/player/UserDataManager.h"
#include "client/screens/menu/OpenBoxLayer.h"
#include "client/screens/pvp/arena/ArenaBuyDlg.h"
#include "client/screens/pvp/arena/ArenaLayer.h"
#include "client/screens/pvp/arena/ArenaRuleInfoDlg.h"
#include "client/ui/Toolkit.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Director.h"
#include "rules/Arena.h"
#include "rules/GameTables.h"
#include "server/Game.h"
#include "support/client/Hand.h"
#include "support/client/Lobby.h"

namespace client {
namespace {

using qz::UIModule;

// A point near the left edge, where a tap closes the open dialog or moves the chest scene on.
constexpr Vec2 kOutside{20, 300};
// The tests rely on the unit tables having no entry under this id.
constexpr int kUnknownUnit = 424242;

// Expects a hand on the control that leaves it in sight, and whole on the screen.
test::HandLook ExpectHandOn(test::Game& game, const std::string& control) {
  const engine::Node& target = game.Find(control);
  const engine::SkeletonUnit* finger = nullptr;
  // Only direct children are searched, so the hand has to hang on the control itself.
  for (const engine::Node* child : target.GetChildren()) {
    if (const auto* hand = dynamic_cast<const engine::SkeletonUnit*>(child)) finger = hand;
  }
  // Without a hand the test is marked as failed but goes on with an empty look, rather than
  // following a null pointer.
  if (!finger) {
    ADD_FAILURE() << "no hand on " << control;
    return {};
  }
  const test::HandLook look = test::LookOf(*finger);
  test::ExpectOn(look, target.GetWorldBox(), control);
  const engine::Rect screen{{}, engine::SceneSize()};
  // A rectangle equals its own intersection with the screen only if no part of it sticks out.
  EXPECT_TRUE(screen.Intersection(look.hand) == look.hand)
      << control << ": the hand leaves the screen";
  return look;
}

class Arena : public testing::Test {
 protected:
  void Open() {
    ann.Join();
    g_MC->OpenModule(screen::Arena{});
    ann.Advance(1);
  }

  // Polls until the stage is reached. The arena must be open, because the layer is dereferenced at
  // each try.
  bool Reaches(ArenaStage stage) {
    return test::Eventually(ann, [&] { return ann.FindByType<ArenaLayer>()->GetStage() == stage; });
  }

  // Starts from the ticket dialog and pays with the diamond button, so the player must already
  // hold the price. The second tap leads from the paid ticket into the draft.
  void BeginRun() {
    test::TapAndSettle(ann, "Image_bg/Button_2");
    ann.Tap("Button_new");
    ann.Advance(2);
  }

  // Marks an offer, then confirms it. The wait covers both the server's answer and the arrival of
  // the next three cards, so that calls can follow one another directly.
  void Pick(int offer) {
    ann.Tap(fmt::format("Button_arms_{}", offer));
    ann.Tap("Button_Choice");
    ann.Advance(3.5);
  }

  // The world comes first because the game is built on it and has to be destroyed before it.
  test::World world;
  test::OnlineGame ann{world, "Ann"};
};

TEST_F(Arena, ARunGoesFromTheTicketThroughDraftAndBattlesToItsChest) {
  test::OnlineGame bob(world, "Bob");
  // Bob joins in the middle of a run, with 4 wins and 2 losses, so the score expected of him below
  // starts from 4.
  world.server.SetArenaRun(bob.account, 4, 2);
  world.server.Grant(ann.account, {{qz::ItemID::Diamond, 500}});
  bob.EnterMainMenu();
  ann.EnterMainMenu();
  const int diamonds = g_User->GetItemNum(qz::ItemID::Diamond);

  ann.Tap("Button_arena");
  ann.Look("arena-ticket");
  BeginRun();
  EXPECT_EQ(g_User->GetItemNum(qz::ItemID::Diamond), diamonds - qz::Rules().ARENA_COST_NUM);
  for (const int offer : {1, 2, 3}) Pick(offer);
  // A mark without a confirmation is not a pick. The three picks before it and the three after it
  // make up the six that end the draft.
  ann.Tap("Button_arms_2");
  ann.Look("arena-draft");
  for (const int offer : {2, 1, 3}) Pick(offer);
  ASSERT_TRUE(Reaches(ArenaStage::Star));

  test::TapAndSettle(bob, "Button_arena");
  bob.Look("arena-run", 3);
  for (int losses = 1; losses <= qz::kArenaLossesToFinish; ++losses) {
    bob.Tap("Button_start");
    ann.Tap("Button_start");
    // Bob is named first and wins each time: after the first battle he reads 5 wins and Ann 1
    // loss. The loop ends when Ann's losses finish her run.
    test::DecideBattle({&bob, &ann});
    for (test::OnlineGame* game : {&bob, &ann}) {
      test::ReturnToMenu(*game);
      test::TapAndSettle(*game, "Button_arena");
    }
    EXPECT_EQ(bob.GetText("Text_win"), std::to_string(4 + losses));
    EXPECT_EQ(ann.GetText("Text_lost"), std::to_string(losses));
  }

  ann.Look("arena-complete", 3);
  EXPECT_FALSE(ann.IsShown("Image_box_next"));
  // Read before the claim, so that the comparison at the end measures the chest alone.
  const int gold = g_User->GetItemNum(qz::ItemID::Gold);
  ann.Tap("Button_claim");
  ann.Look("arena-end");
  ann.TapAt(kOutside);
  ann.TapAt(kOutside);
  ann.Look("arena-end-opening", 1.5);
  EXPECT_TRUE(test::Closes(ann, UIModule::Arena));
  EXPECT_GT(g_User->GetItemNum(qz::ItemID::Gold), gold);

  // The next run keeps nothing of this one.
  g_MC->OpenModule(screen::Arena{});
  ann.Advance(1);
  BeginRun();
  EXPECT_TRUE(ann.IsShown("Node_1/Image_arrow"));
}

TEST_F(Arena, TheTicketNeedsItsPriceAndGoesWithTheScreen) {
  Open();
  // Takes away all the war gold through g_User, with no edit on the server, so that Button_1
  // cannot be paid for.
  g_User->PublicConsume({{qz::ItemID::WarGold, g_User->GetItemNum(qz::ItemID::WarGold)}});
  ann.Tap("Image_bg/Button_1");
  EXPECT_TRUE(test::ComesToShow(ann, qz::ErrorCode::WARGOLD_NOT_ENOUGH));
  ann.TapAt(kOutside);
  // Declining the ticket closes the arena behind it as well.
  EXPECT_TRUE(test::Closes(ann, UIModule::Arena));

  g_MC->OpenModule(screen::Arena{});
  // Closed again before any time has passed. The second that follows would bring to light a ticket
  // dialog that still came up without its screen.
  g_MC->CloseTopModule();
  ann.Advance(1);
  EXPECT_EQ(ann.FindByType<ArenaBuyDlg>(), nullptr);

  Open();
  ann.Tap("Image_bg/Button_close");
  EXPECT_TRUE(test::Closes(ann, UIModule::Arena)) << "its close control declines, as outside";
}

// A ticket bought with one button, the war gold and diamonds held, and what the button lacks.
struct TicketCase {
  const char* button;
  int warGold;
  int diamonds;
  // Empty when the purchase is expected to go through.
  std::optional<qz::ErrorCode> shortage;
};

// GoogleTest finds this function by the type of its argument, so it has to stay in the namespace
// of TicketCase. It makes failures name the case in words.
void PrintTo(const TicketCase& test, std::ostream* out) {
  *out << fmt::format("{} with {} war gold and {} diamonds", test.button, test.warGold,
                      test.diamonds);
}

class ArenaTicket : public testing::TestWithParam<TicketCase> {
 protected:
  test::World world;
  test::OnlineGame bea{world, "Bea"};
};

// Each button pays in its own currency, also when the other would pay too, and the wallet then
// reads what the server holds.
TEST_P(ArenaTicket, IsPaidInTheCurrencyOfTheButtonTapped) {
  const qz::Constants& rules = qz::Rules();
  const TicketCase& test = GetParam();
  // Set before Bea joins, so that her client starts out with these amounts.
  world.server.Edit(bea.account, [&](server::Player& player) {
    (*player.record.mutable_items())[qz::ItemID::WarGold] = test.warGold;
    (*player.record.mutable_items())[qz::ItemID::Diamond] = test.diamonds;
  });
  bea.Join();
  g_MC->OpenModule(screen::Arena{});
  bea.Advance(1);
  bea.Tap(fmt::format("Image_bg/{}", test.button));
  if (test.shortage) {
    EXPECT_TRUE(test::ComesToShow(bea, *test.shortage));
  }
  bea.Advance(1);

  const server::PlayerRecord record = world.server.Record(bea.account);
  // The string_view makes this a comparison of text. Two plain char pointers would be compared by
  // address.
  const bool paysWarGold = !test.shortage && test.button == std::string_view("Button_1");
  const bool paysDiamonds = !test.shortage && !paysWarGold;
  // In the first case 100 war gold less the price of 100 leaves 0, and the lookup with at() needs
  // the entry to be there even then. With 99 war gold and 500 diamonds nothing may be taken from
  // either, although the diamonds would cover the other button.
  EXPECT_EQ(record.items().at(qz::ItemID::WarGold),
            test.warGold - (paysWarGold ? rules.ARENA_WAR_NUM : 0));
  EXPECT_EQ(record.items().at(qz::ItemID::Diamond),
            test.diamonds - (paysDiamonds ? rules.ARENA_COST_NUM : 0));
  EXPECT_EQ(record.user().pay_arena(), test.shortage ? 0 : 1);
  EXPECT_EQ(bea.FindByType<ArenaLayer>()->GetStage(),
            test.shortage ? ArenaStage::No : ArenaStage::New);

  bea.Advance(2);
  // Despite its name, Button_strength carries the count of war gold.
  EXPECT_EQ(bea.GetText("Button_strength/Text_count"),
            std::to_string(record.items().at(qz::ItemID::WarGold)));
  EXPECT_EQ(g_User->GetItemNum(qz::ItemID::Diamond), record.items().at(qz::ItemID::Diamond));
}

// With the prices of the shipped constants: 100 war gold or 50 diamonds.
INSTANTIATE_TEST_SUITE_P(
    EachWay, ArenaTicket,
    testing::Values(TicketCase{"Button_1", 100, 50}, TicketCase{"Button_2", 100, 50},
                    TicketCase{"Button_1", 99, 500, qz::ErrorCode::WARGOLD_NOT_ENOUGH},
                    TicketCase{"Button_2", 1000, 49, qz::ErrorCode::DIAMOND_NOT_ENOUGH}));

// The ticket's answer comes before the server's fresh record of the run.
TEST_F(Arena, ANewRunShowsNoneOfTheLastRunsPicks) {
  // A run with all its wins is complete at once, which gives the test a finished run with a full
  // lineup to leave behind.
  world.server.SetArenaRun(ann.account, qz::kArenaWinsToFinish, 0);
  world.server.Grant(ann.account, {{qz::ItemID::Diamond, 500}});
  Open();
  ASSERT_TRUE(Reaches(ArenaStage::Complete));
  ann.Tap("Button_claim");
  ann.Advance(2);
  ann.TapAt(kOutside);
  ASSERT_TRUE(test::Closes(ann, UIModule::Arena));
  // Makes sure the client still holds every pick of the old run. If the slots were already empty
  // here, the checks below would pass without proving anything.
  ASSERT_EQ(std::ranges::count_if(g_User->GetArenaData().position, [](int id) { return id != 0; }),
            qz::kUnitSlots);

  g_MC->OpenModule(screen::Arena{});
  ann.Advance(1);
  // BeginRun would go on into the draft. Here the test stops right after the payment, while the
  // old picks could still show.
  test::TapAndSettle(ann, "Image_bg/Button_2");
  ann.Look("arena-new-run");
  ASSERT_EQ(ann.FindByType<ArenaLayer>()->GetStage(), ArenaStage::New);
  EXPECT_EQ(ann.GetText("Text_draft"), qz::w("pvp_arena_draft"));
  for (int position = 1; position <= qz::kUnitSlots; ++position) {
    EXPECT_FALSE(ann.IsShown(fmt::format("Node_{}/Panel_unit", position))) << position;
  }
}

TEST_F(Arena, ThePickIsTheOfferThatWasSentAndTheDraftResumes) {
  world.server.Grant(ann.account, {{qz::ItemID::Diamond, 500}});
  Open();
  BeginRun();
  // Nothing is marked yet, so the choice answers with a request to select a soldier first.
  ann.Tap("Button_Choice");
  EXPECT_TRUE(ann.Shows("请先选中小兵"));

  // With the server held, the choice of offer 1 stays unanswered while the mark moves to offer 3.
  // The answer must fill the slot with the unit that was sent, not the one marked when it arrives.
  world.HoldServer(true);
  ann.Tap("Button_arms_1");
  ann.Tap("Button_Choice");
  ann.Tap("Button_arms_3");
  world.HoldServer(false);
  ann.Advance(0.5);
  const int picked = world.server.Record(ann.account).arena().lineup(0);
  EXPECT_EQ(g_User->GetArenaData().position[0], picked);

  g_MC->CloseTopModule();  // in mid-flight
  ann.Advance(3);
  g_MC->OpenModule(screen::Arena{});
  ann.Look("arena-new");
  // With a pick already made, the same button takes the draft up again: the first slot names its
  // unit and the arrow stands at the second.
  ann.Tap("Button_new");
  ann.Advance(2);
  EXPECT_EQ(ann.GetText("Node_1/Text_name"), qz::Tables().actors.GetSoldierInfo(picked)->name);
  EXPECT_TRUE(ann.IsShown("Node_2/Image_arrow"));

  world.HoldServer(true);
  Pick(2);
  g_MC->CloseTopModule();  // before the answer
  ann.Advance(0.5);
  // The answer now arrives with the arena closed, and g_User still has to take in the second pick.
  world.HoldServer(false);
  ann.Advance(0.5);
  EXPECT_EQ(g_User->GetArenaData().position[1], world.server.Record(ann.account).arena().lineup(1));
}

TEST_F(Arena, BetweenTwoOffersNoTapIsLostUnseen) {
  world.server.Grant(ann.account, {{qz::ItemID::Diamond, 500}});
  Open();
  BeginRun();
  const auto& choice = ann.Find<Button>("Button_Choice");
  // The return type is spelled out because a lambda would otherwise return the button by value.
  const auto card = [&](int offer) -> Button& {
    return ann.Find<Button>(fmt::format("Button_arms_{}", offer));
  };
  ann.Tap("Button_arms_1");
  ann.Tap("Button_Choice");
  // Long enough for the pick to be under way, yet too short for the next cards to have come in.
  ann.Advance(0.3);
  // The offer is gone: its cards leave dimmed and take no tap, and the choice says why it waits.
  EXPECT_TRUE(card(3).IsDimmed());
  ann.TapAt(card(3).GetWorldBox().Center());
  EXPECT_FALSE(ann.IsShown("Button_arms_3/Image_highlight"));
  ann.Tap("Button_Choice");
  EXPECT_TRUE(ann.Shows(qz::w("pvp_arena_offer_coming")));

  // The next cards come in one by one; the first takes its tap while the others are on their way.
  ASSERT_TRUE(ann.AdvanceUntil(
      [&] { return !card(1).IsDimmed() && card(1).GetScale() >= 1 && card(3).GetScale() < 1; }, 5));
  ann.Look("arena-offer-coming-in", 0);
  EXPECT_TRUE(choice.IsDimmed()) << "no live choice over cards still coming";
  ann.Tap("Button_arms_1");
  // The choice stays dimmed until all the cards are in place. The mark set on the first card
  // before that must survive the wait.
  ASSERT_TRUE(ann.AdvanceUntil([&] { return !choice.IsDimmed(); }, 3));
  EXPECT_TRUE(ann.IsShown("Button_arms_1/Image_highlight")) << "the early mark is kept";
  // Read before the choice is tapped, since the pick brings a new offer. The server counts offers
  // from 0, so offer(0) is Button_arms_1.
  const int offered = world.server.Record(ann.account).arena().offer(0);
  ann.Tap("Button_Choice");
  ann.Advance(0.5);
  EXPECT_EQ(g_User->GetArenaData().position[1], offered);
}

TEST_F(Arena, TheMarkOfAnOfferStandsOverItsPlaceInTheRow) {
  world.server.Grant(ann.account, {{qz::ItemID::Diamond, 500}});
  Open();
  BeginRun();
  Node& panel = ann.Find("Panel_1");
  for (const int offer : {1, 2, 3}) {
    ann.Tap(fmt::format("Button_arms_{}", offer));
    const Vec2 mark = panel.ToLocal(
        ann.Find(fmt::format("Button_arms_{}/Image_highlight", offer)).GetWorldPosition());
    // The three marks belong at 0.35, 0.50 and 0.65 of the panel's width, all at three quarters of
    // its height, give or take one unit.
    EXPECT_NEAR(mark.x, (0.2 + 0.15 * offer) * panel.GetWidth(), 1) << offer;
    EXPECT_NEAR(mark.y, 0.75 * panel.GetSize().height, 1) << offer;
  }
  ann.Look("arena-offers");
}

TEST_F(Arena, ADraftGoesOnAfterALinkLostInMidPick) {
  world.server.Grant(ann.account, {{qz::ItemID::Diamond, 500}});
  Open();
  BeginRun();
  ann.Tap("Button_arms_1");
  // The link goes between the mark and the choice, so the pick is sent into a broken connection.
  // The arena has to come back to the stage from which a draft can be resumed.
  world.server.DropLink(ann.account);
  ann.Tap("Button_Choice");
  ASSERT_TRUE(Reaches(ArenaStage::New));
  ann.Tap("Button_new");
  ann.Advance(4);
  Pick(3);
  const server::ArenaRun run = world.server.Record(ann.account).arena();
  std::vector<int> lineup(run.lineup().begin(), run.lineup().end());
  EXPECT_FALSE(lineup.empty());
  // The server lists only the picks made, while the client has a fixed row with 0 in each empty
  // slot, so the list is filled up with zeros. The test does not say whether the interrupted pick
  // counted, only that both sides agree.
  lineup.resize(qz::kUnitSlots);
  EXPECT_THAT(g_User->GetArenaData().position, testing::ElementsAreArray(lineup));
}

TEST_F(Arena, UnitsAndChestsThatTheTablesDoNotKnowAreLeftOut) {
  world.server.Grant(ann.account, {{qz::ItemID::Diamond, 500}});
  Open();
  test::TapAndSettle(ann, "Image_bg/Button_2");
  // Edited between the payment and the opening of the draft, so that the first cards shown already
  // include the unknown unit.
  world.server.Edit(ann.account, [](server::Player& player) {
    player.record.mutable_arena()->set_offer(0, kUnknownUnit);
  });
  ann.Tap("Button_new");
  ann.Advance(2);
  EXPECT_FALSE(ann.IsShown("Button_arms_1"));
  EXPECT_TRUE(ann.IsShown("Button_arms_2"));
  // offer(1) belongs to the second button and is read before the pick replaces it.
  const int offered = world.server.Record(ann.account).arena().offer(1);
  Pick(2);
  EXPECT_EQ(g_User->GetArenaData().position[0], offered);
}

TEST_F(Arena, ARunWithoutAChestOrWithAnUnknownUnitShowsTheRest) {
  // One win beyond the finish still counts as complete, but no chest is listed for that number.
  world.server.SetArenaRun(ann.account, qz::kArenaWinsToFinish + 1, 0);
  world.server.Edit(ann.account, [](server::Player& player) {
    player.record.mutable_arena()->set_lineup(1, kUnknownUnit);
  });
  Open();
  ASSERT_TRUE(Reaches(ArenaStage::Complete));
  ann.Look("arena-unknown", 3);
  EXPECT_TRUE(ann.IsShown("Node_1/Panel_unit"));
  // lineup(1) is the second slot, so Node_2 stays empty while the slot before it is drawn as
  // usual.
  EXPECT_FALSE(ann.IsShown("Node_2/Panel_unit"));
  EXPECT_FALSE(ann.IsShown("Node_now"));
  EXPECT_FALSE(ann.IsShown("Node_next"));
  test::TapAndSettle(ann, "Button_claim");
  EXPECT_TRUE(ann.IsShown("Button_claim")) << "no chest to claim, so the run waits";
}

TEST_F(Arena, TheBackKeyLeavesTheQueueAndGivingUpEarnsTheChestSoFar) {
  world.server.SetArenaRun(ann.account, 5, 1);
  Open();
  EXPECT_EQ(ann.GetText("Text_nextBox"), qz::w("a00176", 1));
  test::TapAndSettle(ann, "Button_start");
  ann.Look("arena-matching");
  g_MC->CloseTopModule();
  EXPECT_TRUE(test::Closes(ann, UIModule::BattleArenaReady));
  // Closing the screen is not enough: the server must have taken the player out of the queue too,
  // or a match could still be made.
  world.server.WithGame(
      [&](server::Game& game) { EXPECT_FALSE(game.matchmaker.IsQueued(ann.account.number)); });

  test::TapAndSettle(ann, "Button_get");
  test::Confirm(ann);
  ASSERT_TRUE(Reaches(ArenaStage::Complete));
  // Giving up ends the run without adding a loss to the one it had.
  EXPECT_EQ(world.server.Record(ann.account).arena().lost(), 1);
  ExpectHandOn(ann, "Button_claim");
  test::TapAndSettle(ann, "Button_claim");
  EXPECT_EQ(ann.Find<Sprite>("Image_boxName").GetPictureName(), "UI/arena/tier2.png");
}

TEST_F(Arena, TheRunsChestIsCountedWhenItOpensAndShowsAllItHolds) {
  world.server.SetArenaRun(ann.account, 12, 0);
  Open();
  ASSERT_TRUE(Reaches(ArenaStage::Complete));
  const std::string gold = ann.GetText("Button_gold/Text_count");
  const std::string warGold = ann.GetText("Button_strength/Text_count");
  ann.Tap("Button_claim");
  ann.Advance(2);
  // Claiming brings up the closed chest only, so the wallet must not give its contents away yet.
  EXPECT_EQ(ann.GetText("Button_gold/Text_count"), gold) << "not before the chest opens";
  EXPECT_EQ(ann.GetText("Button_strength/Text_count"), warGold);

  ann.TapAt(kOutside);
  ASSERT_TRUE(ann.AdvanceUntil([&] { return ann.FindByType<OpenBoxLayer>() != nullptr; }, 5));
  ann.TapAt(kOutside);  // one more tap for the opening, which the reveal must not take as a skip
  ann.Advance(1);
  ann.Look("arena-chest-first-item", 0);
  const auto name = [](int itemId) { return qz::Tables().items.GetItemInfo(itemId)->name; };
  EXPECT_TRUE(ann.Shows(name(qz::ItemID::Gold))) << "the first item, seen whole";
  std::vector<std::string> shown;
  // Gathers the texts before each tap, so every item is noted while it is on show. Repeats do no
  // harm to the superset check, and the limit of 30 taps ends the loop if the closing hint never
  // comes.
  for (int taps = 0; taps < 30 && !ann.IsShown("Text_hint"); ++taps) {
    for (const std::string& text : ann.GetVisibleTexts()) shown.push_back(text);
    ann.TapAt(kOutside);
    ann.Advance(0.5);
  }
  ann.Look("arena-chest-opened");
  EXPECT_THAT(shown, testing::IsSupersetOf({name(qz::ItemID::Gold), name(qz::ItemID::WarGold)}));
}

// Nobody stands in for a person in the arena, as the computer does in ranked play: the lone player
// sees the wait go on, and the cancel takes the player out of the queue.
TEST_F(Arena, ALonePlayerWaitsWithTheClockRunningAndCanLeave) {
  world.server.SetArenaRun(ann.account, 3, 1);
  Open();
  ASSERT_TRUE(Reaches(ArenaStage::Star));
  ann.Tap("Button_start");
  ASSERT_TRUE(test::Opens(ann, UIModule::BattleArenaReady));
  ann.Advance(60);
  ann.Look("arena-waiting-alone", 0);
  // The clock runs in step with the 60 seconds of game time just passed.
  EXPECT_EQ(ann.GetText("Text_clock"), "01:00");
  EXPECT_TRUE(g_MC->IsModuleShowing(UIModule::BattleArenaReady));
  world.server.WithGame([&](server::Game& game) {
    EXPECT_TRUE(game.matchmaker.IsQueued(ann.account.number));
    // Idle shows that no battle room was made for the player while the wait went on.
    EXPECT_EQ(game.rooms.StateOf(ann.account.number), qz::BattleState::Idle);
  });

  // Button_connect is the control that cancels the wait.
  ann.Tap("Button_connect");
  EXPECT_TRUE(test::Closes(ann, UIModule::BattleArenaReady));
  world.server.WithGame(
      [&](server::Game& game) { EXPECT_FALSE(game.matchmaker.IsQueued(ann.account.number)); });
  EXPECT_EQ(ann.FindByType<ArenaLayer>()->GetStage(), ArenaStage::Star) << "the run goes on";
}

// The screen's brightness, 0 to 255.
double MeanLight(const engine::Bitmap& screen) {
  double sum = 0;
  const engine::Color* pixels = screen.GetPixels();
  // Widened before the multiplication, so the product is not limited to an int. The bitmap needs
  // at least one pixel, as the sum is divided by this count.
  const std::size_t count = static_cast<std::size_t>(screen.GetWidth()) * screen.GetHeight();
  // A plain mean of the three channels: pure white gives 255 and pure red 85.
  for (std::size_t i = 0; i < count; ++i) sum += (pixels[i].r + pixels[i].g + pixels[i].b) / 3.0;
  return sum / static_cast<double>(count);
}

// The chest bursts open as the chest that it is, and the white of its opening clears from the
// reveal rather than giving way to it in one frame.
TEST_F(Arena, TheRunsChestOpensAsItselfIntoTheReveal) {
  world.server.SetArenaRun(ann.account, 12, 0);
  Open();
  ASSERT_TRUE(Reaches(ArenaStage::Complete));
  ann.Tap("Button_claim");
  ann.Advance(2);
  ann.TapAt(kOutside);
  ann.Advance(1);
  ann.Look("arena-chest-opening", 0);
  const qz::ArenaInfo* tier = qz::Tables().common.GetArenaInfoByWins(12);
  ASSERT_TRUE(ann.IsShown("Image_chest"));
  // The picture must come from the table's chest for 12 wins, not from a fixed image.
  EXPECT_EQ(ann.Find<Sprite>("Image_chest").GetPictureName(), qz::GetItemIcon(tier->item_id));

  std::vector<double> light;
  // Samples three seconds at 30 frames a second, one brightness for each frame.
  for (int frame = 0; frame < 90; ++frame) {
    ann.Advance(1.0 / 30);
    light.push_back(MeanLight(*engine::Director::Get().CaptureScreen()));
  }
  ASSERT_NE(ann.FindByType<OpenBoxLayer>(), nullptr);
  EXPECT_GT(std::ranges::max(light), 230) << "the opening turns white";
  double steepest = 0;
  for (std::size_t frame = 1; frame < light.size(); ++frame) {
    // Keeps the largest fall from one frame to the next; a rise is negative and never replaces it.
    // A fall from 240 to 210 counts as 30 and passes, while one from 240 to 190 counts as 50 and
    // fails. As the light must drop from above 230 to below 160, the clearing has to take at least
    // two frames.
    steepest = std::max(steepest, light[frame - 1] - light[frame]);
  }
  EXPECT_LT(steepest, 40) << "the white clears softly";
  EXPECT_LT(light.back(), 160) << "and is gone";
}

TEST_F(Arena, ThePrizesAndTheRulesCanBeRead) {
  world.server.SetArenaRun(ann.account, 12, 0);
  Open();
  ASSERT_TRUE(Reaches(ArenaStage::Complete));
  ann.Tap("Button_Reward");
  ann.Look("arena-prizes");
  EXPECT_THAT(ann.GetVisibleTexts(), testing::IsSupersetOf({"0-2胜：", "12胜："}));
  // Tapping a line of the prize list opens the contents of that chest on top of it.
  ann.TapText("12胜：");
  ann.Look("arena-chest");
  EXPECT_TRUE(ann.IsShown("Text_num_gold"));
  // Two dialogs now lie one over the other, and each tap outside closes just one.
  for (int dialogs = 2; dialogs > 0; --dialogs) {
    ann.TapAt(kOutside);
    ann.Advance(0.5);
  }
  ann.Tap("Button_Explain");
  ann.Look("arena-rules");
  ann.TapAt(kOutside);
  ann.Advance(0.5);
  // Put up directly with other texts, to look at the same dialog in its narrow form.
  qz::popView(Make<ArenaRuleInfoDlg>(RuleInfoData{qz::w("a00186"), qz::w("a00189")}));
  ann.Look("arena-rules-narrow");
}

class ArenaAtShape : public testing::TestWithParam<test::ScreenShape> {
 protected:
  // Buys a ticket and picks that many units, each the offer of that place in turn.
  void Draft(int picks) {
    // Granted before joining, so the diamonds for the ticket are there when the arena opens.
    world.server.Grant(ann.account, {{qz::ItemID::Diamond, 500}});
    ann.Join();
    g_MC->OpenModule(screen::Arena{});
    ann.Advance(1);
    test::TapAndSettle(ann, "Image_bg/Button_2");
    ann.Tap("Button_new");
    ann.Advance(2);
    for (int pick = 1; pick <= picks; ++pick) {
      // Goes round the three cards: picks 1 to 6 take offers 1, 2, 3, 1, 2, 3.
      ann.Tap(fmt::format("Button_arms_{}", (pick - 1) % 3 + 1));
      ann.Tap("Button_Choice");
      ann.Advance(3.5);
    }
  }

  test::World world;
  test::OnlineGame ann{world, "Ann", test::TestSettings(GetParam())};
};

TEST_P(ArenaAtShape, ARunReopenedInMidDraftShowsItsPicks) {
  Draft(3);
  g_MC->CloseTopModule();
  ann.Advance(1);

  g_MC->OpenModule(screen::Arena{});
  ann.Look(fmt::format("arena-reopened-{}", GetParam().name));
  ASSERT_EQ(ann.FindByType<ArenaLayer>()->GetStage(), ArenaStage::New);
  // The line counts the picks already made against all the slots, so the player can tell a resumed
  // draft from a new one.
  EXPECT_EQ(ann.GetText("Text_draft"), qz::w("pvp_arena_draft_resumed", 3, qz::kUnitSlots));
  for (const int position : {1, 2, 3}) {
    EXPECT_TRUE(ann.IsShown(fmt::format("Node_{}/Panel_unit", position))) << position;
  }
  EXPECT_FALSE(ann.IsShown("Node_4/Panel_unit"));
  // The arrow marks the first empty slot, right after the three picks.
  EXPECT_TRUE(ann.IsShown("Node_4/Image_arrow"));
}

// At a run's end a hand points at the claim, and then at the frame of the run's chest, leaving each
// in sight with the chest's name.
TEST_P(ArenaAtShape, TheRunsEndPointsAtTheClaimAndTheChestLeavingThemInSight) {
  world.server.SetArenaRun(ann.account, 12, 0);
  ann.Join();
  g_MC->OpenModule(screen::Arena{});
  ASSERT_TRUE(test::Eventually(
      ann, [&] { return ann.FindByType<ArenaLayer>()->GetStage() == ArenaStage::Complete; }));
  ExpectHandOn(ann, "Button_claim");
  ann.Tap("Button_claim");
  ann.Advance(2);
  ann.Look(fmt::format("arena-run-end-chest-{}", GetParam().name), 0);
  // The hand has moved on from the claim button to the chest's frame, and is held to the same
  // rules there.
  const test::HandLook look = ExpectHandOn(ann, "Image_frame");
  EXPECT_FALSE(look.bounds.Intersects(ann.Find("Image_boxName").GetWorldBox()))
      << "the hand covers the chest's name";
}

// However the window is shaped, the run's track shows all its marks as the draft ends.
TEST_P(ArenaAtShape, TheTrackShowsEveryMarkAsTheDraftEnds) {
  // Filling every slot ends the draft without a further tap, and the run's track takes its place.
  Draft(qz::kUnitSlots);
  ASSERT_EQ(ann.FindByType<ArenaLayer>()->GetStage(), ArenaStage::Star);
  ann.Advance(3);
  ann.Look(fmt::format("arena-track-{}", GetParam().name));
  constexpr int kWins = 0;
  constexpr int kLosses = 0;
  const auto ExpectMarks = [&](std::string_view row, int marks, int reached) {
    for (int index = 1; index <= marks; ++index) {
      const std::string name = fmt::format("Image_{}_{}", row, index);
      const engine::Node& mark = ann.Find(name);
      // The width check catches marks that count as shown but have been squeezed to almost
      // nothing.
      EXPECT_TRUE(ann.IsShown(name) && mark.GetWorldBox().size.width > 20) << name;
      // The inner image lights up a mark that has been reached. A new run stands at 0 wins and 0
      // losses, so none may be lit in either row.
      EXPECT_EQ(mark.Find("Image").IsVisible(), index <= reached) << name;
    }
  };
  ExpectMarks("win", qz::kArenaWinsToFinish, kWins);
  ExpectMarks("lost", qz::kArenaLossesToFinish, kLosses);
}

// Takes the first three of the shared shapes and adds a window of 1024 by 576.
INSTANTIATE_TEST_SUITE_P(AtEveryShape, ArenaAtShape,
                         testing::Values(test::kScreenShapes[0], test::kScreenShapes[1],
                                         test::kScreenShapes[2],
                                         test::ScreenShape{"1024x576", {1024, 576}}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace client
