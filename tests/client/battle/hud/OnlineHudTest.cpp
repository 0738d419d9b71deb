// The interface against the real server: rerolls, locks, chat, and a link that is down.

#include <gmock/gmock.h>

#include <deque>

#include "battle/actor/Troop.h"
#include "battle/core/Placement.h"
#include "client/battle/BattleEvents.h"
#include "client/net/NetManager.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"
#include "rules/Players.h"
#include "support/client/HudPlayer.h"

namespace test {
namespace {

using enum qz::ErrorCode;

// One tile serves all the tests here. Troops are looked up by owner and tile together, so a
// partner and an enemy can both build on 13 without getting in each other's way.
constexpr int kTile = 13;

// Both callers run this before Join, so the account owns the units by the time it logs in.
void GrantAllUnits(World& world, const OnlineGame& game) {
  for (const auto& [id, row] : qz::Tables().strong.GetSoldierStrongInfos()) {
    world.server.GrantUnit(game.account, id);
  }
}

// Against the computer no other client keeps the books, so a test may fill the purse.
class LoneOnlineHud : public testing::Test {
 protected:
  // The purse comes last: it belongs to a running battle, so the battle has to be started and
  // given its three seconds before the amounts can be set.
  LoneOnlineHud() {
    GrantAllUnits(world, game);
    game.Join();
    StartNetworkBattle({&game});
    game.Advance(3);
    player.Purse().coinNum = player.Purse().woodNum = player.Purse().iTotalPower = 5000;
  }
  bool IsEnabled(std::string_view button) { return game.Find<engine::Button>(button).IsEnabled(); }

  // The order of these members matters: the game is built from the world and the player from the
  // game, and they are torn down in reverse.
  World world;
  OnlineGame game{world, "Ann"};
  HudPlayer player{game};
};

// The price grows in a straight line: REFRESH_COST for the first reroll, REFRESH_COST + 2 *
// REFRESH_COST_ADD for the third. The full purse matters for the last tap, which has to fail on
// the number of chances and not on money.
TEST_F(LoneOnlineHud, RerollsAtARisingPriceUntilTheLimit) {
  const qz::Constants& rules = player.Battle().constants;
  // A copy, not a reference: the rerolls change the seat's own list, and the comparison below
  // needs the offer as it stood before them.
  const std::vector<int> first = player.Battle().seat.GetCampRole();
  for (int reroll = 0; reroll < rules.MAX_REFRESH; ++reroll) {
    const int price = rules.REFRESH_COST + reroll * rules.REFRESH_COST_ADD;
    EXPECT_EQ(game.GetText("Button_refresh/Text_price"), std::to_string(price));
    game.Tap("Button_refresh");
    EXPECT_TRUE(game.Shows(qz::w("a00017", price)));
    // The next pass reads the price from the button again, so the server's answer has to be in by
    // then.
    game.Advance(1);
  }
  const std::vector<int> offer = player.Battle().seat.GetCampRole();
  EXPECT_NE(offer, first);
  // The sixth button is held against the last entry of the new offer, which shows that the buttons
  // were redrawn and not just the list behind them.
  EXPECT_EQ(game.Find<engine::Sprite>("SoldierBtn_6/Image_head").GetPictureName(),
            qz::Png(qz::Tables().actors.GetSoldierInfo(offer.back())->head));
  game.Tap("Button_refresh");
  EXPECT_TRUE(player.SeesRefusal(CHANCE_NOT_ENOUGH));
}

// A slot armed in the countdown is taken back by the wave before its tile is tapped. That tap is
// refused with the words of every placement in a wave, the hero button's too.
TEST_F(LoneOnlineHud, APlacementThatTheWaveCutsOffSaysWhy) {
  // Arming with under three seconds left makes the wave start while the slot is still armed. The
  // limit of 120 leaves room for a long countdown.
  ASSERT_TRUE(game.AdvanceUntil([&] { return player.Battle().waves.GetTimeInterval() < 3; }, 120));
  player.ArmSlot(1);
  ASSERT_TRUE(game.AdvanceUntil([&] { return !player.Battle().IsPreparing(); }));
  game.Advance(2);
  // The wave takes the slot back without a word. Without this check, the refusal expected below
  // could have come from the wave instead of the tap.
  ASSERT_FALSE(player.SeesRefusal(FORBIDDEN_IN_BATTLE));
  player.TapTile(kTile);
  EXPECT_TRUE(player.SeesRefusal(FORBIDDEN_IN_BATTLE));
  EXPECT_EQ(player.TroopOn(kTile), nullptr);
  EXPECT_EQ(player.Battle().focus.GetFocusNode(), nullptr);

  // The first refusal has to be gone before the altar is tried, or its words would pass for the
  // second one.
  game.Advance(3);
  ASSERT_FALSE(player.SeesRefusal(FORBIDDEN_IN_BATTLE));
  player.PlaceAltar(kTile);
  EXPECT_TRUE(player.SeesRefusal(FORBIDDEN_IN_BATTLE));
  EXPECT_EQ(player.TroopOn(kTile), nullptr);
}

TEST_F(LoneOnlineHud, APurchaseLocksTheTechButton) {
  player.OpenTechMenu();
  player.SelectAndConfirm("bg", HudPlayer::kFarmer);
  // The lock is still on twelve seconds after the confirmation and off after the next wait, so it
  // lasts longer than the purchase itself, which has already raised farmNum to 2.
  game.Advance(12);
  EXPECT_EQ(player.Purse().farmNum, 2);
  EXPECT_FALSE(IsEnabled("Button_tech"));
  game.Tap("Button_chat");
  game.Look("hud-duel");
  game.Advance(6.5);
  EXPECT_TRUE(IsEnabled("Button_tech"));
}

// A battle begun in a wide window keeps its corner buttons in the corner when the window narrows.
TEST(WideOnlineHud, KeepsItsCornerButtonsOnScreenWhenTheWindowNarrows) {
  World world;
  OnlineGame game{world, "Ann", TestSettings(kScreenShapes[2])};
  game.Join();
  StartNetworkBattle({&game});
  game.Advance(3);
  for (const ScreenShape& shape : {kScreenShapes[1], kScreenShapes[0]}) {
    game.GetDirector().SetFrameSize(shape.pixels);
    game.Step();
    // The scene's width changes with the window, so the edge is read afresh for each shape. A
    // button left at its place from the wide window would lie beyond it.
    const double right = engine::SceneSize().width;
    for (const char* name : {"Button_tech", "Button_monster", "Button_hero"}) {
      const engine::Rect box = game.Find(name).GetWorldBox();
      EXPECT_GT(box.Left(), right / 2) << shape << ": " << name;
      EXPECT_LE(box.Right(), right + 1) << shape << ": " << name;
    }
  }
}

// The right-hand player's figures stand mirrored by the right edge, which moves with the window.
TEST(WideOnlineHud, TheRightHandPlayersFiguresFollowTheRightEdge) {
  World world;
  OnlineGame ann{world, "Ann", TestSettings(kScreenShapes[2])};
  OnlineGame bob{world, "Bob", TestSettings(kScreenShapes[2])};
  ann.Join();
  bob.Join();
  StartNetworkBattle({&ann, &bob});
  bob.Advance(3);
  // The second to join is expected on the right. On the left, the checks against the right edge
  // would mean nothing, so the test stops here.
  ASSERT_EQ(BattleOf(bob).room.selfWorld, qz::WorldType::Right);
  // From the wide start the window goes narrow, wide again and then in between, so the figures
  // have to follow the edge inwards as well as outwards.
  for (const ScreenShape& shape : {kScreenShapes[0], kScreenShapes[2], kScreenShapes[1]}) {
    bob.GetDirector().SetFrameSize(shape.pixels);
    bob.Step();
    const double right = engine::SceneSize().width;
    const engine::Rect box = bob.Find("Text_income").GetWorldBox();
    EXPECT_GT(box.Left(), right / 2) << shape;
    EXPECT_LE(box.Right(), right + 1) << shape;
  }
  bob.Look("hud-right-figures-after-resize");
}

// The last tap of each comes just after the link has gone, before an overlay covers the screen.
using DroppedCommandHud = LoneOnlineHud;

TEST_F(DroppedCommandHud, KeepsTheHeroButtonAndShowsNoReceipt) {
  game.Tap("Button_hero");
  client::g_Net->Close();
  game.TapAt(ShowTroopTile(game, kTile));
  EXPECT_EQ(player.Battle().focus.GetFocusNode(), nullptr);
  EXPECT_TRUE(game.IsShown("Button_hero"));
  game.Tap("Button_refresh");
  // No reroll came before this one, so its receipt would name the bare REFRESH_COST, the same text
  // the first pass of the reroll test waits for.
  EXPECT_FALSE(game.Shows(qz::w("a00017", player.Battle().constants.REFRESH_COST)));
}

TEST_F(DroppedCommandHud, LeavesTheTechButtonOpen) {
  player.OpenTechMenu();
  player.Select("bg", HudPlayer::kFarmer);
  client::g_Net->Close();
  player.Select("bg", HudPlayer::kFarmer);
  EXPECT_TRUE(IsEnabled("Button_tech"));
}

TEST_F(DroppedCommandHud, StartsNoWaitForChat) {
  game.Tap("Button_chat");
  game.Advance(0.6);
  client::g_Net->Close();
  game.Tap("Button_face1");
  // The turn stays below zero until a chat has gone out. A face that was lost with the link must
  // not start the wait for the next one.
  EXPECT_LT(player.Battle().seat.lastChatTurn, 0);
}

TEST_F(DroppedCommandHud, StartsNoCooldownInTheShop) {
  game.Tap("Button_monster");
  game.Advance(0.7);
  client::g_Net->Close();
  game.Tap("Button_buy");
  EXPECT_TRUE(IsEnabled("Button_buy"));
}

TEST_F(LoneOnlineHud, IgnoresWhatItCannotShow) {
  using qz::ChatType;
  // The first four name a face, a phrase or a kind of chat that does not exist. The last face is a
  // real one, so there it is the sender, 3, that has no place in this battle.
  for (const qz::SHOW_CHAT& chat : {qz::SHOW_CHAT{{ChatType::Face, 99}, 1},
                                    {{ChatType::Face, 0}, 1},
                                    {{ChatType::Phrase, -1}, 1},
                                    {{static_cast<ChatType>(7), 1}, 1},
                                    {{ChatType::Face, 1}, 3}}) {
    qz::dispatchEvent(chat);
  }
  qz::dispatchEvent(qz::UPDATE_NET{17});
  game.Advance(0.5);
  EXPECT_FALSE(game.IsShown("Image_face"));
}

TEST(CollectorsHud, RerollsOfflineAndChoosesAmongHeroes) {
  World world;
  OnlineGame game(world, "Ann");
  HudPlayer player(game);
  GrantAllUnits(world, game);
  for (const auto& [id, row] : qz::Tables().actors.GetHeroInfo()) {
    world.server.GrantHero(game.account, id);
  }
  game.Join();
  StartGuideBattle(game);
  game.Advance(3);

  const std::vector<int> first = player.Battle().seat.GetCampRole();
  game.Tap("Button_refresh");
  // There is no wait after this tap, unlike in the online test: the offline battle rerolls by
  // itself, with no answer to wait for.
  EXPECT_NE(player.Battle().seat.GetCampRole(), first);

  // Exactly the price of an altar, so the placement also shows that having just enough is enough.
  player.Purse().iTotalPower = player.Battle().constants.ADD_HERO_POWER;
  player.PlaceAltar(kTile);
  EXPECT_EQ(player.Purse().iRefreshUnitTime, 1);
  player.TapActorOn(kTile);
  // The hero table is an ordered map, and the last entry of the menu is expected to be its highest
  // id, which the final check reads with rbegin.
  engine::Node& lastHero = *game.Find("HeroMenu").GetChildren().back();
  game.Tap(lastHero);
  game.Look("hud-altar-ring");
  // The same entry is tapped twice, and the hero is looked for only after the second tap. The menu
  // must therefore keep its nodes after the first, or this reference would dangle.
  game.Tap(lastHero);
  game.Advance(0.5);
  ASSERT_NE(player.TroopOn(kTile), nullptr);
  EXPECT_EQ(player.TroopOn(kTile)->GetID(), qz::Tables().actors.GetHeroInfo().rbegin()->first);
}

class TeamHud : public testing::Test {
 protected:
  // The list handed to StartNetworkBattle holds pointers into games. A deque leaves its elements
  // where they are as more are added at the end, where a vector could move them.
  TeamHud() {
    std::vector<OnlineGame*> all;
    for (const char* name : {"Ann", "Bob", "Cay", "Dee"}) {
      all.push_back(&games.emplace_back(world, name));
      games.back().Join();
    }
    StartNetworkBattle(all, qz::RoomType::Double);
    games.front().Advance(3);
  }
  // Seats are found by the id the room gave out, not by the order of joining. The result is
  // dereferenced unchecked, so playerId must be one of the four in the battle.
  OnlineGame& Seat(int playerId) {
    return *std::ranges::find_if(
        games, [&](OnlineGame& game) { return BattleOf(game).room.playerId == playerId; });
  }
  OnlineGame& OpenChat(int playerId) {
    OnlineGame& game = Seat(playerId);
    game.Tap("Button_chat");
    game.Advance(0.6);
    return game;
  }

  World world;
  std::deque<OnlineGame> games;
};

// Seats 2 and 4 are one team, 1 and 3 the other. Seat 4's phrase must reach 2 and seat 2's line
// must reach 4, with neither seen across the map, while seat 1's face does show at seat 4.
TEST_F(TeamHud, FacesReachAllButWordsOnlyTheTeam) {
  const std::string phrase = qz::Tables().common.GetFightChatInfo(qz::ChatType::Phrase, 2)->file;
  const std::string line = "下一波我来派怪，你先升级国王";
  OpenChat(1).Tap("Button_face2");
  OpenChat(4).TapText(phrase);
  OnlineGame& typist = OpenChat(2);
  typist.Tap("Button_send");  // nothing typed yet: the menu stays
  typist.TypeInto("Edit_line", line);
  typist.Look("hud-team-chat", 0.1);
  typist.Tap("Button_send");
  typist.Advance(1.3);

  EXPECT_TRUE(Seat(4).Shows(line));
  EXPECT_TRUE(Seat(2).Shows(phrase));
  EXPECT_FALSE(Seat(1).Shows(line) || Seat(3).Shows(phrase));
  EXPECT_TRUE(Seat(4).IsShown("Node_head_1/Image_face"));
  Seat(4).Look("hud-team-bubbles", 0);

  // Seat 2 has just sent its typed line, so this face comes too soon: typed words and faces share
  // one wait.
  OpenChat(2).Tap("Button_face1");
  EXPECT_TRUE(typist.Shows(qz::w("hud_chat_too_often")));
}

// In a game of four, the panel of a partner's unit and of an enemy's unit follows it as the own
// unit's does: it closes as the unit falls on the player's side of the map or on the other.
TEST_F(TeamHud, APartnersAndAnEnemysUnitPanelClosesAsItFalls) {
  OnlineGame& own = Seat(1);
  HudPlayer player(own);
  const int partner = *qz::GetTeamatePlayerId(1);
  // This holds for either seating: if the partner is 3 the enemy is 2, and if the partner were 2
  // the enemy would be 3.
  const int enemy = partner == 2 ? 3 : 2;
  for (const int owner : {partner, enemy}) HudPlayer(Seat(owner)).Place(1, kTile);
  for (const int owner : {partner, enemy}) {
    // Each game keeps its own copy of the battle, so the same unit has to be looked up anew in
    // each of them.
    const auto troopOf = [&](Game& game) {
      return battle::FindTroopOnTile(BattleOf(game), owner, kTile);
    };
    ASSERT_TRUE(own.AdvanceUntil([&] { return troopOf(own) != nullptr; })) << owner;
    battle::Troop& troop = *troopOf(own);
    player.TapActor(troop);
    ASSERT_TRUE(own.IsShown("Text_hp")) << "player " << owner << "'s unit";
    EXPECT_EQ(own.GetText("Text_name"), troop.GetData().name);
    // Every seat sees it fall, as it would in the fight.
    for (OnlineGame& game : games) {
      // Twice the full health is taken: a unit with 100 loses 200, so it falls however much it had
      // left.
      battle::Actor& fighter = *troopOf(game)->AsActor();
      fighter.ChangeHp(-fighter.GetMaxHp() * 2);
    }
    ASSERT_TRUE(own.AdvanceUntil([&] { return troop.IsDead(); }));
    own.Advance(0.5);
    EXPECT_FALSE(own.IsShown("Text_hp")) << "player " << owner << "'s unit";
    EXPECT_EQ(player.Battle().focus.GetFocusNode(), nullptr);
    own.Look(fmt::format("hud-team-fallen-{}", owner), 0);
  }
}

TEST_F(TeamHud, ShowsTheTeammatesFiguresForAWhile) {
  HudPlayer(Seat(4)).Place(1, kTile);
  OnlineGame& game = Seat(2);
  game.Tap("Button_change");
  game.Look("hud-team-figures");
  // Seat 2's partner is seat 4, so the text must match the fourth purse. The check that it is
  // above zero keeps an empty figure from passing.
  const double power = BattleOf(game).economy[4].iTotalPower;
  EXPECT_GT(power, 0);
  EXPECT_TRUE(game.IsShown("Text_power2"));
  EXPECT_EQ(game.GetText("Text_power2"), fmt::format("{}", power));
  EXPECT_GT(game.Find("Node_display").GetWorldPosition().x, qz::kDesignSize.width / 2);

  // Nothing is tapped here: the figures go away by themselves within these five seconds.
  game.Advance(5);
  EXPECT_FALSE(game.IsShown("Text_power2"));
  game.Tap("Button_change");
}

}  // namespace
}  // namespace test
