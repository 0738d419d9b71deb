/*
 * Works the shop through a client and holds what it shows against the rule tables and the server's
 * own record. A shelf comes as a server reply, is drawn as a list of cells, and changes with
 * purchases, lost links and the turn of the day. Most tests grant money, open a department and let
 * the replies settle before they count. One suite does this in random order, and another looks the
 * stores over at each screen shape.
 */
#include <google/protobuf/text_format.h>

#include <random>

#include "client/screens/menu/OpenBoxLayer.h"
#include "client/screens/shop/StoreCell.h"
#include "client/screens/shop/StoreShelf.h"
#include "client/ui/popups/WaitingDlg.h"
#include "protocol/pb/StoreProto.pb.h"
#include "rules/GameTables.h"
#include "support/client/ShopTest.h"

namespace test {
namespace {

// The first commodity of the hero tab.
constexpr int kShardOffer = 301;
// The item that commodity 301 delivers, and the debris that the exchange tests turn into war gold.
constexpr int kShards = 30100;

class Store : public ShopTest {
 protected:
  // Every test begins with the client joined and no store open.
  Store() { game.Join(); }

  // The money is granted first, so that the store opens on a filled purse.
  void OpenWithMoney(qz::BuyType tab) {
    Grant({{Gold, 10000}, {WarGold, 1000}, {Diamond, 1000}});
    Open(screen::Store{tab});
  }
  // Chooses the cell and then purchases, without waiting for the reply; the caller settles or
  // waits for the outcome it expects.
  void Buy(int index) {
    game.Tap(Item("List_goods", index));
    game.Tap("Button_purchase");
  }
  // What the card counts: the stock of a limited entry, else its quantity.
  std::string Stock(int index) {
    // A limited entry reads like 4/5, four left of five; an unlimited one like X1000.
    const Node& card = Item("List_goods", index);
    const std::string stock = card.Find<Label>("timeLabel").GetText();
    return stock.empty() ? card.Find<Label>("Text_quantity").GetText() : stock;
  }
  int Purchases() {
    // The record is kept in a local because the loop walks a map inside it. The sum runs over all
    // of today's commodities: three of one and two of another give 5.
    const server::PlayerRecord record = world.server.Record(game.account);
    int count = 0;
    for (const auto& [commodity, times] : record.today().purchases()) count += times;
    return count;
  }
  const qz::StoreCommodity& Offer() { return *qz::Tables().store.GetCommodityInfo(kShardOffer); }

  // The shown shelf is the department's own, whole, with the stock that the server counts.
  void ExpectTheGoodsOf(qz::BuyType kind) {
    SCOPED_TRACE(fmt::format("department {}", qz::ToInt(kind)));
    int offered = 0;
    for (const auto& [id, commodity] : qz::Tables().store.GetCommodityAllInfos()) {
      // The comparison adds 1 for each commodity of the department and 0 for the rest.
      offered += commodity.store_id == kind;
    }
    // The discount shelf holds at most six: nine such rows in the tables still make six cells, and
    // four make four.
    if (kind == qz::BuyType::Discount) offered = std::min(offered, 6);
    const server::PlayerRecord record = world.server.Record(game.account);
    auto& list = game.Find<ListView>("List_goods");
    // The loop below reaches for every cell by index, so a wrong count has to end the check here.
    ASSERT_EQ(list.GetItemCount(), offered);
    for (int index = 0; index < offered; ++index) {
      const StoreEntry& entry = static_cast<StoreCell*>(list.GetItem(index))->GetEntry();
      const qz::StoreCommodity* commodity = qz::Tables().store.GetCommodityInfo(entry.item_id);
      ASSERT_TRUE(commodity);
      EXPECT_EQ(commodity->store_id, kind) << "cell " << index;
      const auto bought = record.today().purchases().find(entry.item_id);
      // A commodity not bought today has no entry in the map and counts as 0. With a limit of 5
      // and two bought, the cell must hold 3.
      const int made = bought == record.today().purchases().end() ? 0 : bought->second;
      EXPECT_EQ(entry.remain, commodity->limit - made) << "cell " << index;
    }
  }
};

// Pairs each department with the caption of its tab, since the tests change tabs by tapping the
// caption.
const std::vector<std::pair<qz::BuyType, std::string>> kTabs = {
    {qz::BuyType::Discount, "每日折扣"},
    {qz::BuyType::Chest, "宝箱"},
    {qz::BuyType::Hero, "英雄"},
    {qz::BuyType::Halo, "光环"},
    {qz::BuyType::PassiveSkills, "被动技能"},
    {qz::BuyType::ActiveSkills, "主动技能"}};

TEST_F(Store, ShowsEveryTabItsGoodsAfterAVisitToTheMapSkins) {
  // The map skins are opened and closed first, and must leave nothing behind that disturbs the
  // shelves.
  Open(screen::MapSkinLayer{});
  g_MC->CloseTopModule();
  Settle();
  OpenWithMoney(qz::BuyType::Discount);
  // The second round comes back to tabs whose goods have been shown before, which must be as
  // complete as on the first visit.
  for (int round = 0; round < 2; ++round) {
    for (const auto& [kind, caption] : kTabs) {
      Choose(caption);
      ExpectTheGoodsOf(kind);
    }
  }
}

// A good shows the picture that its row names, so a chest stands free on its pedestal, and any
// other good the item's icon in its quality frame.
TEST_F(Store, EachGoodShowsItsOwnPictureOrItsFramedIcon) {
  OpenWithMoney(qz::BuyType::Discount);
  for (const auto& [kind, caption] : kTabs) {
    Choose(caption);
    auto& list = game.Find<ListView>("List_goods");
    ASSERT_GT(list.GetItemCount(), 0) << caption;
    for (int index = 0; index < list.GetItemCount(); ++index) {
      const StoreEntry& entry = static_cast<StoreCell*>(list.GetItem(index))->GetEntry();
      const qz::StoreCommodity& commodity = *qz::Tables().store.GetCommodityInfo(entry.item_id);
      const auto& icon = list.GetItem(index)->Find<Sprite>("icon");
      SCOPED_TRACE(fmt::format("{} cell {}", caption, index));
      // Chests, and no other goods, have a picture of their own in the table; the two branches
      // below rest on that.
      EXPECT_EQ(kind == qz::BuyType::Chest, !commodity.image.empty());
      if (commodity.image.empty()) {
        EXPECT_EQ(icon.GetPictureName(),
                  qz::Png(qz::Tables().items.GetItemInfo(commodity.item)->icon));
        EXPECT_EQ(icon.GetChildren().size(), 2) << "the quality frame's back and border";
      } else {
        EXPECT_EQ(icon.GetPictureName(), qz::Png(commodity.image));
        EXPECT_TRUE(icon.GetChildren().empty());
      }
    }
  }
}

// Whatever the player does, and however late the replies come, the tab shown ends with its goods.
class StoreSequence : public Store, public testing::WithParamInterface<unsigned> {
 protected:
  // Gives 0 to sides - 1. The distribution includes both its ends, hence the subtraction.
  int Roll(int sides) { return std::uniform_int_distribution<int>(0, sides - 1)(dice_); }
  // Seeded by the test's parameter, so a failing sequence can be run again by its seed.
  std::mt19937 dice_{GetParam()};
};

TEST_P(StoreSequence, ShowsEveryTabItsGoodsAfterAnySequenceOfTabsPurchasesAndReplies) {
  // Ten times the money of OpenWithMoney, for up to thirty moves in one run.
  Grant({{Gold, 100000}, {WarGold, 10000}, {Diamond, 10000}});
  std::optional<qz::BuyType> shown;  // none while the store is closed
  // The moves so far, printed with a failure so that the way to it can be read.
  std::vector<std::string> done;
  const auto openStore = [&] {
    const auto& [kind, caption] = kTabs[Roll(kTabs.size())];
    Open(screen::Store{kind});
    shown = kind;
    done.push_back(fmt::format("store on {}", caption));
  };
  for (int move = 0; move < 30; ++move) {
    // With the store closed, only moves 4 and 5 make sense, since the others need it open. With it
    // open all nine can come, and a tab change takes three of them, a third of the rolls.
    switch (shown ? Roll(9) : 4 + Roll(2)) {
      case 0:
      case 1:
      case 2: {  // a tab, at once, maybe while the server is slow
        const auto& [kind, caption] = kTabs[Roll(kTabs.size())];
        const bool slow = Roll(2) == 0;
        // A held server keeps the tab's reply back while the client takes none to two steps. The
        // hold is lifted before the move ends, so the goods can still come.
        world.HoldServer(slow);
        game.TapText(caption);
        shown = kind;
        game.Step(Roll(3));
        world.HoldServer(false);
        done.push_back(fmt::format("tab {}{}", caption, slow ? " slowly" : ""));
        break;
      }
      case 3: {  // a purchase of the first goods
        auto& list = game.Find<ListView>("List_goods");
        // Chests are left out because buying one opens a layer of its own; an empty shelf has
        // nothing to tap.
        if (shown == qz::BuyType::Chest || list.GetItemCount() == 0) break;
        game.Tap(*list.GetItem(0));
        game.Tap("Button_purchase");
        done.push_back("purchase");
        break;
      }
      case 4:  // the map skins, over the store or before it
        Open(screen::MapSkinLayer{});
        g_MC->CloseTopModule();
        done.push_back("map skins");
        break;
      case 5:  // the store, opened anew
        // An open store is closed first, so that two of them never lie over each other.
        if (shown) {
          g_MC->CloseTopModule();
          Settle();
        }
        openStore();
        break;
      case 6:  // the currency store over it
        Open(screen::StoreDiamonds{qz::BuyType::Gold});
        g_MC->CloseTopModule();
        done.push_back("currency store");
        break;
      case 7:
        LoseLinkAndRejoin();
        done.push_back("lost link");
        break;
      case 8: {  // the day turns while the store is open
        const qz::TimeStamp midnight =
            qz::GetFutureTimeStamp(world.server.Now(), 1, 0, qz::kServerZone);
        // Stops one second short of midnight: with 3600 seconds to go, 3599 are skipped. The
        // client then lives through the turn of the day in the next eight.
        world.server.SkipTime(std::chrono::seconds(midnight - world.server.Now() - 1));
        game.Advance(8);
        done.push_back("midnight");
        break;
      }
    }
    Settle();
    Settle();
    // A reward covers the store and goes with a tap in the corner; the loop covers more than one
    // in a row.
    while (ShowsReward()) {
      game.TapAt({5, 5});
      Settle();
    }
    if (!shown) continue;
    // A fatal failure inside the helper ends only the helper, so this macro is what stops the
    // sequence at the first wrong shelf.
    ASSERT_NO_FATAL_FAILURE(ExpectTheGoodsOf(*shown)) << fmt::format("{}", fmt::join(done, ", "));
  }
}

// The range leaves out its end, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, StoreSequence, testing::Range(1u, 9u));

TEST_F(Store, PreviewsAChestAndOpensItOnPurchase) {
  OpenWithMoney(qz::BuyType::Chest);
  EXPECT_EQ(game.GetText("Text_diamonds"), std::to_string(Owned(Diamond)));
  game.Tap(Item("List_goods", 0).Find("Button_info"));
  EXPECT_TRUE(g_MC->IsModuleShowing(qz::UIModule::OpenBox));
  Settle();
  g_MC->CloseTopModule();
  Settle();

  // Taken after the preview, so the price check below covers the purchase alone.
  const int diamonds = Owned(Diamond);
  Buy(0);
  EXPECT_TRUE(game.WaitUntil([&] { return game.FindByType<OpenBoxLayer>(); }));
  EXPECT_EQ(Owned(Diamond), diamonds - qz::Tables().store.GetCommodityInfo(201)->price);
  // The number on screen may lag behind the purse, so the test waits for it instead of reading it
  // once.
  EXPECT_TRUE(game.AdvanceUntil(
      [&] { return game.GetText("Text_diamonds") == std::to_string(Owned(Diamond)); }));
}

TEST_F(Store, RefusesWithoutAChoiceMoneyOrStock) {
  // The server's record says that all five were bought today, so the first cell opens at 0/5.
  Edit([](server::Player& player) {
    (*player.record.mutable_today()->mutable_purchases())[kShardOffer] = 5;
  });
  // Empties each of the client's three purses by exactly what it holds.
  for (const int currency : {Gold, WarGold, Diamond}) {
    g_User->PublicConsume({{currency, g_User->GetItemNum(currency)}});
  }
  Open(screen::Store{qz::BuyType::Hero});
  game.Tap("Button_purchase");
  ExpectError(qz::ErrorCode::STORE_CHOICE_EMPTY);

  EXPECT_EQ(Stock(0), "0/5");
  Buy(0);
  // The purse is empty too, yet the answer speaks of the stock: it is judged before the money.
  ExpectError(qz::ErrorCode::STORE_NOT_ENOUGH);
  EXPECT_EQ(Item("List_goods", 0).Find("Image_bg").GetOpacity(), 130);
  // The next two cells are priced in gold and war gold, and the chest further down in diamonds, so
  // each purse is refused once.
  Buy(1);
  ExpectError(qz::ErrorCode::GOLD_NOT_ENOUGH);
  Buy(2);
  ExpectError(qz::ErrorCode::WARGOLD_NOT_ENOUGH);
  game.Look("store-sold-out");
  Choose("宝箱");
  Buy(0);
  ExpectError(qz::ErrorCode::DIAMOND_NOT_ENOUGH);
  // Still the five that were written into the record; no refusal counted as a purchase.
  EXPECT_EQ(Purchases(), 5);
}

// Each department's cells, frames and counts, and the places of the tabs, the list and the line.
TEST_F(Store, LaysEachDepartmentOutToItsMeasures) {
  OpenWithMoney(qz::BuyType::Hero);
  const Node& panel = game.Find("Panel_content");
  for (int tab = 1; tab <= 6; ++tab) {
    // Tabs stand 160 apart, starting at 130: the second is at 290 and the sixth at 930.
    EXPECT_EQ(panel.Find(fmt::format("Tab_{}", tab)).GetPosition(), (Vec2{160.0 * tab - 30, 550}));
  }
  const auto& list = game.Find<ListView>("List_goods");
  EXPECT_EQ(list.GetPosition(), (Vec2{45, 165}));
  EXPECT_EQ(list.GetSize(), (Size{1035, 370}));
  EXPECT_EQ(panel.Find("Image_btmBar").GetPosition(), (Vec2{568, 160}));
  EXPECT_EQ(panel.Find("Image_topBar").GetPosition(), (Vec2{568, 510}));
  // The confirmation line stays blank until a cell is chosen, and a limited cell counts only
  // what is left: every hero entry is limited.
  EXPECT_FALSE(game.Shows(qz::w("error104")));
  // The expression must match a whole text, so only a bare quantity such as X10 would fail this.
  EXPECT_THAT(game.GetVisibleTexts(),
              testing::Not(testing::Contains(testing::MatchesRegex("X[0-9]+"))));
  game.Tap(Item("List_goods", 0));
  const Node& question = game.Find("Text_question");
  EXPECT_EQ(question.GetPosition(), (Vec2{45, 95}));
  EXPECT_EQ(question.GetAnchor(), anchor::kLeft);

  struct Department {
    qz::BuyType kind;
    Size cell, frame;
  };
  // Gold comes last, because it opens a store of its own over the main one, where the hero and
  // chest shelves are.
  for (const auto& [kind, cell, frame] : {Department{qz::BuyType::Hero, {260, 280}, {170, 300}},
                                          Department{qz::BuyType::Chest, {350, 330}, {320, 350}},
                                          Department{qz::BuyType::Gold, {210, 330}, {195, 350}}}) {
    SCOPED_TRACE(fmt::format("department {}", qz::ToInt(kind)));
    if (kind == qz::BuyType::Gold) {
      Open(screen::StoreDiamonds{kind});
    } else if (kind == qz::BuyType::Chest) {
      Choose("宝箱");
    }
    Node& first = Item("List_goods", 0);
    game.Tap(first);
    EXPECT_EQ(first.GetSize(), cell);
    const Node& card = first.Find("Image_bg");
    // The card's place is turned into the cell's own coordinates; in a cell 260 wide its centre
    // must lie at 130.
    EXPECT_NEAR(first.ToLocal(card.GetWorldPosition()).x, cell.width / 2, 1e-9);
    const Node& selection = card.Find("seleSpt");
    EXPECT_EQ(selection.GetSize(), frame);
    EXPECT_EQ(selection.GetPosition(), card.GetSize().Center());
    if (kind == qz::BuyType::Chest) continue;
    // A limited entry counts what is left, an unlimited one shows its quantity, higher up.
    const bool limited = kind == qz::BuyType::Hero;
    const auto& count = first.Find<Label>(limited ? "timeLabel" : "Text_quantity");
    EXPECT_EQ(count.GetText(),
              limited
                  ? "5/5"
                  : fmt::format(
                        "X{}", static_cast<StoreCell&>(first).GetEntry().GetCommodity()->quantity));
    EXPECT_EQ(count.GetStyle().size, limited ? 18 : 20);
    // The place is a fraction of the card's size, so it moves with the card.
    EXPECT_EQ(count.GetPosition(), card.GetSize().At(limited ? Vec2{0.5, 0.23} : Vec2{0.5, 0.35}));
  }
}

TEST_F(Store, ARefusedChestRevealsNothing) {
  g_User->PublicGain({{Diamond, 5000}});  // of which the server knows nothing
  Open(screen::Store{qz::BuyType::Chest});
  // The client believes it can pay, so the purchase goes out and the refusal is the server's.
  // Neither the opened chest nor the spinner may be left on screen.
  Buy(2);
  ExpectError(qz::ErrorCode::DIAMOND_NOT_ENOUGH);
  EXPECT_FALSE(game.FindByType<OpenBoxLayer>());
  EXPECT_FALSE(game.FindByType<WaitingDlg>());
}

TEST_F(Store, FilesAShelfUnderTheKindThatWasAskedFor) {
  OpenWithMoney(qz::BuyType::Hero);
  war::GetStoreRequest late;
  late.set_store_id(qz::ToInt(qz::BuyType::Chest));
  // Asks for the chest shelf while the hero tab is shown, as if a reply came late. The hero cells
  // must stay in place.
  g_Net->Send<qz::RequestID::GetStore>(late);
  Settle();
  EXPECT_EQ(Stock(0), "5/5");

  // With the server stopped, the three chests can only come from the reply that arrived before.
  world.server.Stop();
  game.TapText("宝箱");
  EXPECT_EQ(game.Find<ListView>("List_goods").GetItemCount(), 3);
}

TEST_F(Store, ADoubleTapBuysOnce) {
  OpenWithMoney(qz::BuyType::Hero);
  const int gold = Owned(Gold);
  Buy(0);
  // The second tap goes to the button's place at once, before the reply to the first has settled.
  game.TapAt(game.Find("Button_purchase").GetWorldPosition());
  Settle();
  EXPECT_EQ(Owned(Gold), gold - Offer().price);
  EXPECT_EQ(Owned(kShards), Offer().quantity);
}

TEST_F(Store, ALinkLostInMidPurchaseLeavesNoSpinnerAndTheTrueStock) {
  OpenWithMoney(qz::BuyType::Hero);
  const int gold = Owned(Gold);
  Buy(0);
  LoseLinkAndRejoin();
  // The link may fall before or after the server takes the purchase, so none or one is right.
  // Gold, shards and stock must all agree with that count: one purchase leaves 4/5.
  const int made = Purchases();
  EXPECT_LE(made, 1);
  EXPECT_EQ(Owned(Gold), gold - made * Offer().price);
  EXPECT_EQ(g_User->GetItemNum(kShards), made * Offer().quantity);
  EXPECT_EQ(Stock(0), fmt::format("{}/5", 5 - made));
  EXPECT_FALSE(game.FindByType<WaitingDlg>());
}

TEST_F(Store, APurchaseMadeWhileTheLinkIsDownStartsNoWait) {
  OpenWithMoney(qz::BuyType::Hero);
  world.server.DropLink(game.account);
  // The client has to have noticed the loss; otherwise the purchase would start on a link it still
  // believes in.
  ASSERT_TRUE(game.WaitUntil([] { return !g_Net->IsConnected(); }));
  Buy(0);
  game.Advance(0.5);
  EXPECT_FALSE(game.FindByType<WaitingDlg>());
  EXPECT_TRUE(game.WaitUntil([] { return g_Net->IsConnected(); }));
  Settle();
  // After the reconnection nothing was bought, so the tap made without a link was not kept for
  // later.
  EXPECT_EQ(Purchases(), 0);
}

TEST_F(Store, TheCurrencyStoreOverTheMainStoreActsAlone) {
  OpenWithMoney(qz::BuyType::Hero);
  Open(screen::StoreDiamonds{qz::BuyType::WarGold});
  const int warGold = Owned(WarGold);
  Buy(0);
  // A currency purchase is confirmed by a toast, not by the reward display of the main store.
  ExpectToast(qz::w("a00262"));
  EXPECT_EQ(Owned(WarGold), warGold + 100);

  Open(screen::StoreDiamonds{qz::BuyType::Gold});
  const int gold = Owned(Gold);
  Buy(0);
  ExpectToast(qz::w("a00262"));
  EXPECT_EQ(Owned(Gold), gold + 1000);
  EXPECT_EQ(Stock(0), "X1000");
  EXPECT_FALSE(ShowsReward());

  // One step back must lead to the hero shelf, whose first entry neither currency purchase has
  // touched.
  game.Tap("Button_back");
  Settle();
  EXPECT_EQ(Stock(0), "5/5");
}

TEST_F(Store, RestocksJustAfterMidnight) {
  OpenWithMoney(qz::BuyType::Hero);
  Buy(0);
  ExpectReward(Offer().quantity);
  const qz::TimeStamp midnight = qz::GetFutureTimeStamp(world.server.Now(), 1, 0, qz::kServerZone);
  // Three seconds before midnight the countdown must still come to read five, so it runs to a
  // moment a little past midnight. Restocking waits for that moment, and the shelf keeps 4/5 until
  // then.
  world.server.SkipTime(std::chrono::seconds(midnight - world.server.Now() - 3));
  EXPECT_TRUE(game.AdvanceUntil([&] { return game.GetText("Text_countdown_data") == "00:00:05"; }));
  EXPECT_EQ(Stock(0), "4/5");
  game.Advance(8);
  EXPECT_EQ(Stock(0), "5/5");
  EXPECT_THAT(game.GetText("Text_countdown_data"), testing::StartsWith("23:59:5"));
}

TEST_F(Store, AShelfEndsAtTheFirstGapAndAnUnknownCommodityIsNotSold) {
  war::GetStoreResponse reply;
  // Sorted by position, the entries stand at 1, 2 and 4. Nothing stands at 3, so the shelf ends
  // after two and item 302 is dropped.
  ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
      "storeItem { item_position: 2 item_id: 301 max_num: 5 item_num: 2 }"
      "storeItem { item_position: 4 item_id: 302 } storeItem { item_position: 1 item_id: 77777 }",
      &reply));
  const StoreShelf shelf = ReadShelf(reply);
  ASSERT_EQ(shelf.size(), 2);
  // The second cell is item 301, with 5 at most and 2 bought, which leaves 3.
  EXPECT_EQ(shelf[1].remain, 3);
  // The first cell holds an id that the tables do not know, and buying it is treated like buying
  // with nothing chosen.
  EXPECT_EQ(CheckCanBuy(&shelf[0]), qz::ErrorCode::STORE_CHOICE_EMPTY);
}

TEST_F(Store, ExchangesAllTheDebrisOfAFiveStarHero) {
  // The debris can be exchanged because the hero has all five stars; the next test leaves him out
  // and is refused.
  world.server.GrantHero(game.account, 100, 5);
  Grant({{kShards, 37}});
  Settle();
  const int warGold = Owned(WarGold);
  Open(screen::ExchangeItem{kShards});
  game.Advance(3);  // the banner of the achievement that the hero earned has gone
  game.Look("exchange-debris");
  const Node& frame = game.Find("Image_bg");
  EXPECT_EQ(frame.GetSize(), (Size{450, 300}));
  // Turns fractions of the frame into places: at(0.5, 0.8) in 450 by 300 is (225, 240).
  const auto at = [&](double x, double y) { return frame.GetSize().At({x, y}); };
  EXPECT_EQ(game.Find("Text_info").GetPosition(), at(0.5, 0.8));
  EXPECT_EQ(game.Find("Button_exchange").GetPosition(), at(0.5, 0.2));
  for (const auto& [side, x] : {std::pair{"Panel_debris", 0.25}, {"Panel_war_gold", 0.75}}) {
    const Node& icon = game.Find(fmt::format("{}/Image_icon", side));
    EXPECT_EQ(frame.ToLocal(icon.GetWorldPosition()), at(x, 0.55)) << side;
    EXPECT_EQ(icon.Find("Text_num").GetPosition(), icon.GetSize().At({0.5, 0.1})) << side;
    // The exchange is one for one, so both sides show the same number.
    EXPECT_EQ(game.GetText(fmt::format("{}/Text_num", side)), "x37");
  }
  game.Tap("Button_exchange");
  ExpectReward(37);
  EXPECT_EQ(Owned(WarGold), warGold + 37);

  // Opened again with no debris left, it shows x0, and a tap where the button is only closes it.
  Open(screen::ExchangeItem{kShards});
  EXPECT_EQ(game.GetText("Panel_debris/Text_num"), "x0");
  game.TapAt(game.Find("Button_exchange").GetWorldPosition());
  EXPECT_TRUE(g_MC->IsAllModuleClose());
}

TEST_F(Store, ARefusedExchangeStaysOpenUntilATapInsideIt) {
  Grant({{kShards, 5}});
  Settle();
  Open(screen::ExchangeItem{kShards});
  game.Tap("Button_exchange");
  ExpectError(qz::ErrorCode::FAIL);
  // After the refusal the button is dead, the dialog closes at a tap on its text, and the five
  // pieces are still owned.
  EXPECT_FALSE(game.Find<Button>("Button_exchange").IsEnabled());
  game.TapAt(game.Find("Text_info").GetWorldPosition());
  EXPECT_TRUE(g_MC->IsAllModuleClose());
  EXPECT_EQ(Owned(kShards), 5);
}

// Passes the shape on to ShopTest and, unlike Store, does not join by itself; the test enters the
// main menu.
class StoreLooks : public ShopTest, public testing::WithParamInterface<ScreenShape> {
 protected:
  StoreLooks() : ShopTest(GetParam()) {}
  void Look(std::string_view name) { game.Look(fmt::format("{}-{}", name, GetParam().name)); }
};

TEST_P(StoreLooks, StoresAndTasksAreWhole) {
  // Seven won battles are counted before the client enters, so that the tasks have progress to
  // show.
  Edit([](server::Player& player) { player.Count(server::Deed::BattleWon, 7); });
  game.EnterMainMenu();
  game.Tap("Button_5");
  game.Advance(1.5);
  game.Tap(Item("List_goods", 1));
  Look("store");
  Choose("主动技能");
  Look("store-skills");
  Choose("宝箱");
  Look("store-chests");
  game.Tap("Button_gold");
  Settle();
  Look("store-gold");
  // The currency store lies over the main one, so it takes two steps back to reach the menu and
  // its task button.
  for (int stores = 2; stores > 0; --stores) {
    game.PressBack();
    Settle();
  }
  game.Tap("Button_task");
  Look("tasks");
}

INSTANTIATE_TEST_SUITE_P(Shapes, StoreLooks, testing::ValuesIn(kScreenShapes));

}  // namespace
}  // namespace test
