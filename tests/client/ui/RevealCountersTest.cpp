#include <gtest/gtest.h>

#include "client/player/UserDataManager.h"
#include "client/screens/menu/OpenBoxLayer.h"
#include "client/ui/Toolkit.h"
#include "client/ui/widgets/RollNumberLabel.h"
#include "rules/Arena.h"
#include "rules/GameTables.h"
#include "server/player/Player.h"
#include "support/client/MessageGate.h"

namespace client {
namespace {

using qz::RequestID;
using qz::ItemID::Gold;
using qz::ItemID::WarGold;

constexpr Vec2 kOutside{5, 5};
constexpr int kInstantChest = 40007;
constexpr int kFiveWins = 5;

// The counters of a purse, wherever they stand, hidden or not: the menu's and every top bar's.
std::vector<const RollNumberLabel*> CountersOf(const Node& node, std::string_view purse) {
  std::vector<const RollNumberLabel*> found;
  const auto* counter = dynamic_cast<const RollNumberLabel*>(&node);
  if (counter && node.GetParent() && node.GetParent()->GetName() == purse) found.push_back(counter);
  for (const Node* child : node.GetChildren()) {
    for (const RollNumberLabel* inner : CountersOf(*child, purse)) found.push_back(inner);
  }
  return found;
}

constexpr std::pair<int, std::string_view> kPurses[] = {{Gold, "Button_gold"},
                                                        {WarGold, "Button_strength"}};

// Which of the server's two messages reaches the game first: the new counts, or the reply that
// opens the reveal.
enum class First { Counts, Reply };

// A place that opens a reveal: how it is reached, and how its chest is earned.
struct Place {
  std::string name;
  RequestID reply;
  // On the server, before the player enters the menu.
  std::function<void(test::World&, const test::OnlineGame&)> prepare;
  std::function<void()> reach = [] {};
  std::function<void(test::OnlineGame&)> earn;
  // What it takes, once the reply has come, for the reveal to open.
  std::function<void(test::OnlineGame&)> open = [](test::OnlineGame&) {};
};

const Place kPlaces[] = {
    {.name = "MenuChest",
     .reply = RequestID::ReceiveBox,
     .prepare =
         [](test::World& world, const test::OnlineGame& game) {
           world.server.GrantChest(game.account, kInstantChest);
         },
     .earn =
         [](test::OnlineGame& game) {
           game.Tap("box1");
           game.Tap("Button_start");
           game.Advance(0.5);
           game.Tap("box1");
           game.Advance(1);
           game.TapText("直接打开");
         }},
    {.name = "StoreChest",
     .reply = RequestID::StoreOpenBox,
     .prepare =
         [](test::World& world, const test::OnlineGame& game) {
           world.server.Grant(game.account, {{qz::ItemID::Diamond, 1000}});
         },
     .reach = [] { g_MC->OpenModule(screen::Store{qz::BuyType::Chest}); },
     .earn =
         [](test::OnlineGame& game) {
           game.Tap(*game.Find<ListView>("List_goods").GetItem(0));
           game.Tap("Button_purchase");
         }},
    {.name = "TaskWinBox",
     .reply = RequestID::TaskReward,
     .prepare =
         [](test::World& world, const test::OnlineGame& game) {
           world.server.Edit(game.account, [](server::Player& player) {
             player.Count(server::Deed::BattleWon, kFiveWins);
           });
         },
     .reach = [] { g_MC->OpenModule(screen::Task{}); },
     .earn = [](test::OnlineGame& game) { game.Tap("Image_Five/Button_box"); }},
    {.name = "ArenaRunChest",
     .reply = RequestID::GetArenaAward,
     .prepare =
         [](test::World& world, const test::OnlineGame& game) {
           world.server.SetArenaRun(game.account, qz::kArenaWinsToFinish, 0);
         },
     .reach = [] { g_MC->OpenModule(screen::Arena{}); },
     .earn = [](test::OnlineGame& game) { game.Tap("Button_claim"); },
     .open =
         [](test::OnlineGame& game) {
           game.Advance(1);
           game.TapAt(kOutside);  // the chest bursts open, and the white gives way to the reveal
         }},
};

class RevealCounters : public testing::TestWithParam<std::tuple<Place, First>> {
 protected:
  const Place& place() const { return std::get<0>(GetParam()); }
  First first() const { return std::get<1>(GetParam()); }

  // Every counter of each purse shows the figure that `expect` gives for it.
  void ExpectCounters(const std::function<void(int itemId, const std::string& shown)>& expect) {
    for (const auto& [itemId, purse] : kPurses) {
      const std::vector<const RollNumberLabel*> counters = CountersOf(game.GetScene(), purse);
      ASSERT_FALSE(counters.empty()) << purse;
      for (const RollNumberLabel* counter : counters) expect(itemId, counter->GetText());
    }
  }
  void ExpectHeld(const char* when) {
    ExpectCounters([&](int itemId, const std::string& shown) {
      EXPECT_EQ(shown, std::to_string(before_.at(itemId))) << when << ", item " << itemId;
    });
  }
  OpenBoxLayer* Reveal() { return game.FindByType<OpenBoxLayer>(); }
  // Whether the reveal has that item in view.
  bool RevealShows(int itemId) {
    const std::string& name = qz::Tables().items.GetItemInfo(itemId)->name;
    for (const Node* icon : Reveal()->Find("Panel_items").GetChildren()) {
      if (icon->GetScale() > 0.5 && icon->Find<Label>("Text_name").GetText() == name) return true;
    }
    return false;
  }

  test::World world;
  test::MessageGate gate{world};
  test::OnlineGame game{world, "Ann"};
  std::map<int, int> before_;
};

// The counters keep what they showed until the reveal shows each item, whichever of the server's
// new counts and the reply that opens the reveal comes first, and come to the new counts as it
// closes.
TEST_P(RevealCounters, HoldUntilTheRevealShowsEachItem) {
  place().prepare(world, game);
  game.EnterMainMenu();
  place().reach();
  game.Advance(2);
  for (const auto& [itemId, purse] : kPurses) before_[itemId] = g_User->GetItemNum(itemId);

  gate.KeepBack(first() == First::Counts ? place().reply : RequestID::GetItemList);
  place().earn(game);
  if (first() == First::Counts) {
    ASSERT_TRUE(game.AdvanceUntil([&] { return g_User->GetItemNum(Gold) > before_[Gold]; }, 3))
        << "the new counts come";
    game.Advance(0.5);
    ExpectHeld("before the reply");
    gate.LetGo(place().reply);
    place().open(game);
    ASSERT_TRUE(game.AdvanceUntil([&] { return Reveal() != nullptr; }, 5));
  } else {
    place().open(game);
    ASSERT_TRUE(game.AdvanceUntil([&] { return Reveal() != nullptr; }, 5));
    ASSERT_EQ(gate.CountWaiting(RequestID::GetItemList), 1);
    gate.LetGo(RequestID::GetItemList);
    game.Step(3);
    ASSERT_GT(g_User->GetItemNum(Gold), before_[Gold]) << "the new counts have come";
  }
  ASSERT_FALSE(RevealShows(Gold));
  ExpectHeld("as the reveal opens");

  // Gold comes first, and war gold after it.
  ASSERT_TRUE(game.AdvanceUntil([&] { return RevealShows(Gold); }, 3));
  game.Advance(0.3);
  game.Screenshot(fmt::format("reveal-counters-{}", place().name));
  ASSERT_FALSE(RevealShows(WarGold));
  ExpectCounters([&](int itemId, const std::string& shown) {
    if (itemId == Gold) {
      EXPECT_NE(shown, std::to_string(before_.at(Gold))) << "gold is shown";
    } else {
      EXPECT_EQ(shown, std::to_string(before_.at(itemId))) << "war gold is not yet";
    }
  });

  for (int taps = 0; taps < 30 && Reveal() && !Reveal()->IsClosed(); ++taps) {
    game.TapAt(kOutside);
    game.Advance(0.5);
  }
  game.Advance(2);
  ASSERT_EQ(Reveal(), nullptr);
  ExpectCounters([&](int itemId, const std::string& shown) {
    EXPECT_EQ(shown, std::to_string(g_User->GetItemNum(itemId))) << "after the reveal";
  });
}

// A request whose reply the link loses holds the counters no longer.
TEST(RevealCountersOnALostLink, FollowTheCountsAgain) {
  test::World world;
  test::MessageGate gate(world);
  test::OnlineGame game(world, "Ann");
  kPlaces[0].prepare(world, game);
  game.EnterMainMenu();
  const int gold = g_User->GetItemNum(Gold);
  gate.KeepBack(kPlaces[0].reply);
  kPlaces[0].earn(game);
  ASSERT_TRUE(game.AdvanceUntil([&] { return g_User->GetItemNum(Gold) > gold; }, 3));
  game.Advance(0.5);
  ASSERT_EQ(game.GetText("Button_gold/Text_count"), std::to_string(gold));

  world.server.DropLink(game.account);
  game.Advance(8);
  EXPECT_EQ(game.GetText("Button_gold/Text_count"), std::to_string(g_User->GetItemNum(Gold)));
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Place, First>>& info) {
  const auto& [place, first] = info.param;
  return place.name + (first == First::Counts ? "_CountsFirst" : "_ReplyFirst");
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, RevealCounters,
                         testing::Combine(testing::ValuesIn(kPlaces),
                                          testing::Values(First::Counts, First::Reply)),
                         NameOf);

}  // namespace
}  // namespace client
