// A player commands an offline battle by taps.

#include <gmock/gmock.h>

#include "battle/actor/Actor.h"
#include "battle/actor/ActorManager.h"
#include "battle/actor/King.h"
#include "battle/actor/Troop.h"
#include "battle/core/Placement.h"
#include "client/battle/BattleEvents.h"
#include "client/battle/hud/controls/SoldierButton.h"
#include "client/battle/hud/controls/SoldierTray.h"
#include "client/battle/hud/panels/MagicBannerLayer.h"
#include "client/battle/hud/panels/WaveBanners.h"
#include "client/battle/scene/BattleSceneBase.h"
#include "client/battle/view/MapView.h"
#include "client/ui/Toolkit.h"
#include "client/ui/toolkit/Scaling.h"
#include "engine/scene/Director.h"
#include "rules/GameTables.h"
#include "support/client/HudPlayer.h"

namespace test {
namespace {

using client::g_MC;
using enum qz::ErrorCode;
using qz::WorldType;

// Tile 14, between these two, has to be free as well: the falling test stands a second unit on
// kTile + 1.
constexpr int kTile = 13;
constexpr int kOtherTile = 15;
constexpr int kDebugBattle = 0;  // rich, with a hero
constexpr int kMirrorBattle = 104;
constexpr int kFirstLesson = 101;

// Each test gets its own game and player and has to start a battle first, through Start or by
// hand, since the player's helpers work on the battle that is running.
class OfflineHud : public testing::Test {
 protected:
  // The long interval keeps the countdown from running out while a test is still preparing, so a
  // wave comes only when the test calls for it. The three seconds let the battle's opening pass
  // before the first tap.
  void Start(int guideBattle) {
    StartGuideBattle(game, guideBattle);
    player.Battle().waves.SetTimeInterval(1000);
    game.Advance(3);
  }
  // The slots slide away a little later.
  void StartWave() {
    player.Battle().waves.SetTimeInterval(0);
    // A failed ASSERT here returns from this helper only; the test that called it goes on.
    ASSERT_TRUE(game.AdvanceUntil([&] { return !player.Battle().IsPreparing(); }));
  }
  // Looks the slot's role up anew at each call, so the answer follows a changed offer. The slot
  // has to hold a role with a row in the tables, because the result is dereferenced unchecked.
  const qz::ActorInfo& Offer(int slot) {
    return *qz::Tables().actors.GetSoldierInfo(*player.Battle().seat.GetCampRole(slot));
  }

  // Declared before the player, who is built from it and is therefore also destroyed first.
  Game game;
  HudPlayer player{game};
};

TEST_F(OfflineHud, PlacesEvolvesAndSellsAUnitAndTheMirrorFollows) {
  constexpr int kSlot = 4;  // its unit has two branches
  Start(kMirrorBattle);
  // Searches again at each call, so after the sale it answers null instead of keeping a pointer to
  // a unit that is gone.
  const auto Mirrored = [&] { return battle::FindTroopOnTile(player.Battle(), 2, kTile); };
  // Taken before any purchase. The last check compares with exactly this sum, so the sale has to
  // undo everything the placing and the evolving took.
  const double coins = player.Purse().coinNum;

  player.Place(kSlot, kTile);
  ASSERT_NE(player.TroopOn(kTile), nullptr);
  EXPECT_EQ(game.GetText("Text_coin"), fmt::format("{}", coins - Offer(kSlot).cost));
  // The price of a unit also counts as the player's power: after one purchase the two numbers are
  // the same.
  EXPECT_EQ(game.GetText("Text_power"), std::to_string(Offer(kSlot).cost));

  player.TapActorOn(kTile);
  EXPECT_EQ(game.GetText("Text_name"), Offer(kSlot).name);
  // Selecting the first branch without confirming must not evolve the unit. The confirmed choice
  // is button 2, and buttons count from 1, so the unit becomes next_id[1].
  player.Select("CircleMenu", 1);
  player.SelectAndConfirm("CircleMenu", 2);
  EXPECT_EQ(player.TroopOn(kTile)->GetData().id, Offer(kSlot).next_id[1]);
  // Side 2 has to hold the same unit on the same tile, evolved to level 2 as well, without a tap
  // of its own.
  ASSERT_NE(Mirrored(), nullptr);
  EXPECT_EQ(Mirrored()->GetLevel(), 2);
  EXPECT_FALSE(game.IsShown("CircleMenu") || game.IsShown("Image_hp"));

  player.TapActorOn(kTile);
  player.SelectAndConfirm("CircleMenu", HudPlayer::kSell);
  EXPECT_EQ(player.TroopOn(kTile), nullptr);
  EXPECT_EQ(Mirrored(), nullptr);
  EXPECT_EQ(player.Purse().coinNum, coins);
}

TEST_F(OfflineHud, RefusedPlacementsSayWhyAndDisarmTheSlot) {
  Start(kMirrorBattle);
  player.Place(1, kTile);
  // The second placement meets the unit just placed on the same tile.
  player.Place(1, kTile);
  EXPECT_TRUE(player.SeesRefusal(POS_USED));
  player.ArmSlot(1);
  player.TapOutside();
  EXPECT_TRUE(player.SeesRefusal(POS_INVALID));

  // One coin short of the price, the nearest sum that must still be refused; the slot's price
  // turns red along with it.
  player.Purse().coinNum = Offer(1).cost - 1;
  player.Place(1, kOtherTile);
  EXPECT_TRUE(player.SeesRefusal(COIN_NOT_ENOUGH));
  EXPECT_EQ(game.Find("SoldierBtn_1/Text_cost").GetColor(), qz::RED);

  // The slot is armed while placing is still allowed, and the tap comes after the wave has begun.
  player.ArmSlot(2);
  StartWave();
  // This tile is still taken by the first unit, yet the refusal expected is the one for the battle
  // phase and not POS_USED: the phase counts before the tile.
  player.TapTile(kTile);
  EXPECT_TRUE(player.SeesRefusal(FORBIDDEN_IN_BATTLE));
  EXPECT_EQ(player.TroopOn(kOtherTile), nullptr);
  // A refusal has to leave nothing armed: without a focus node and with actors touchable again,
  // the next tap can pick an actor.
  EXPECT_EQ(player.Battle().focus.GetFocusNode(), nullptr);
  EXPECT_TRUE(player.Battle().focus.GetActorCanTouch());
}

// The panel stands over the slots; one tap on the map closes it with its ring, and the slots take
// taps again.
TEST_F(OfflineHud, OneTapOnTheMapClosesAPanelOverTheSlots) {
  Start(kMirrorBattle);
  player.TapKing(WorldType::Left);
  ASSERT_TRUE(game.IsShown("Text_hp"));
  const engine::Rect panel = game.Find("Text_2_0").GetParent()->GetWorldBox();
  // Makes sure that the panel really covers slot 3. Without the overlap, the placement from that
  // slot below would prove nothing.
  EXPECT_TRUE(panel.Intersects(game.Find("SoldierBtn_3/Image_frame").GetWorldBox()));
  player.TapOutside();
  EXPECT_FALSE(game.IsShown("Text_hp"));
  player.Place(3, kTile);
  EXPECT_NE(player.TroopOn(kTile), nullptr);
}

// A panel follows its actor while it lives. A fallen body lies on the map a while, or waits there
// for the next wave; its panel and its ring close as it falls, it gives up the focus, and a tap on
// it picks nothing.
TEST_F(OfflineHud, AnActorsPanelClosesAsItFalls) {
  Start(kMirrorBattle);
  player.Place(1, kTile);
  player.Place(1, kTile + 1);
  // Kills the actor and waits half a second more for its panel and ring to close. The reference is
  // still used afterwards, which works because the body stays on the map for a while.
  const auto Fell = [&](battle::ActorBase& actor) {
    battle::Actor& fighter = *actor.AsActor();
    // Twice the full health is more than he can have left, so this one blow is enough at whatever
    // health he stands.
    fighter.ChangeHp(-fighter.GetMaxHp() * 2);
    ASSERT_TRUE(game.AdvanceUntil([&] { return fighter.IsDead(); }));
    game.Advance(0.5);
  };
  const auto ShowsPanel = [&] { return game.IsShown("Text_hp"); };

  player.TapActorOn(kTile);
  ASSERT_TRUE(ShowsPanel());
  Fell(*player.TroopOn(kTile));
  EXPECT_FALSE(ShowsPanel()) << "a unit";
  EXPECT_FALSE(game.IsShown("CircleMenu")) << "a unit's ring";
  // The body still lies on its tile, so this tap aims at the same spot that opened the panel
  // before.
  player.TapActorOn(kTile);
  EXPECT_FALSE(ShowsPanel()) << "a unit's body";
  player.TapOutside();

  StartWave();
  const auto& own = player.Battle().ActorMng(WorldType::Left);
  // Monsters take some time to appear after the wave starts, so the wait may last up to 60 rather
  // than the default limit.
  ASSERT_TRUE(game.AdvanceUntil([&] { return !own.GetEnemyVec().empty(); }, 60));
  battle::ActorBase& monster = *own.GetEnemyVec().front();
  player.TapActor(monster);
  ASSERT_TRUE(ShowsPanel());
  Fell(monster);
  EXPECT_FALSE(ShowsPanel()) << "a monster";
  EXPECT_EQ(player.Battle().focus.GetFocusNode(), nullptr);
  // The body must still be registered here. Otherwise the panel might have closed because the
  // actor was removed, and not because it fell.
  EXPECT_NE(own.FindActorByTag(monster.GetTag()), nullptr) << "its body has left already";

  // A body is no longer anyone to pick, in a wave as in the countdown: the tap goes to whoever or
  // whatever lies under it.
  battle::Troop& troop = *player.TroopOn(kTile + 1);
  Fell(troop);
  player.TapActorOn(kTile + 1);
  // Compares with this unit instead of null, since another actor under the body may rightly take
  // the focus in the middle of a wave.
  EXPECT_NE(player.Battle().focus.GetFocusNode(), &troop) << "a unit's body in a wave";
}

TEST_F(OfflineHud, SlotsLeaveWithTheWaveAndReturnWithItsReward) {
  Start(kMirrorBattle);
  // Four units meet the first wave, which has to end within the 120 allowed below for the test to
  // go on.
  for (int tile = 1; tile <= 4; ++tile) player.Place(1, tile);
  // A slot stays armed as the wave is called, so the test also covers the focus being taken back
  // when the slots leave.
  player.ArmSlot(1);
  player.Battle().waves.CallMonsterEarly();
  game.Advance(0.2);
  // It makes way for the tiles of the armed slot.
  EXPECT_FALSE(game.IsShown("Text_countdown"));
  // Find also returns nodes that are not shown, so the place of the hidden countdown can still be
  // measured.
  const engine::Node& digit = game.Find("Text_countdown");
  EXPECT_NEAR(digit.GetPosition().x, digit.GetParent()->GetWidth() * 0.48, 0.5);
  // At the height of the banner that follows it.
  EXPECT_NEAR(digit.GetPosition().y, game.Find("WaveBanner").GetPosition().y, 0.5);
  game.Advance(4.3);
  EXPECT_TRUE(game.Shows(qz::w("a00091")));
  EXPECT_EQ(game.GetText("Text_time"), qz::w("a00219"));
  EXPECT_FALSE(game.IsShown("SoldierBtn_1"));
  // The cast gives null both for no focus and for a focus on some other node; only a slot that
  // kept the focus fails here.
  EXPECT_EQ(dynamic_cast<client::SoldierButton*>(player.Battle().focus.GetFocusNode()), nullptr);
  EXPECT_TRUE(player.Battle().focus.GetActorCanTouch());

  ASSERT_TRUE(game.AdvanceUntil([&] { return player.Battle().IsPreparing(); }, 120));
  game.Advance(1);
  // The reward announced is that of wave 1, just finished, while the wave display has already
  // moved on to 2.
  EXPECT_TRUE(game.Shows(qz::w("a00094", player.Battle().waves.GetMonsterPlan(1)->reward)));
  EXPECT_EQ(game.GetText("Text_wave"), "2");
  player.Place(1, kTile);
  EXPECT_NE(player.TroopOn(kTile), nullptr);
}

// A wave's banner grows its bar for 0.3 s and then shows its words at once, in the next frame; the
// words go before the bar shrinks.
TEST_F(OfflineHud, AWaveBannersWordsFollowItsBarAtOnce) {
  constexpr double kGrowSeconds = 0.3;
  // Start is passed over here, as its three seconds would run before the first frame could be
  // watched.
  StartGuideBattle(game, kFirstLesson);
  // Looks among the shown nodes in every frame and gives null while no banner is up, so no pointer
  // is kept from one frame to the next.
  const auto shownBanner = [&]() -> const engine::Node* {
    for (const engine::Node* node : game.GetShownNodes()) {
      if (node->GetName() == "WaveBanner") return node;
    }
    return nullptr;
  };
  // The words sit in child groups whose names begin with "Node_"; one visible group is enough to
  // count as words.
  const auto showsWords = [](const engine::Node& banner) {
    return std::ranges::any_of(banner.GetChildren(), [](const engine::Node* group) {
      return group->GetName().starts_with("Node_") && group->IsVisible();
    });
  };
  // Watches four seconds frame by frame and notes three frames: the first with a banner, the first
  // with words, and the first without words after them. The checks in the loop compare the bar's
  // height with these stages.
  const auto expectWordsOnTime = [&](const char* moment) {
    std::optional<int> opened, worded, emptied;
    for (int frame = 0; frame < 4 / Game::kFrameSeconds; ++frame) {
      game.Step();
      // Drawing after the step lets each look at the banner see a finished frame.
      engine::Director::Get().DrawFrame();
      const engine::Node* banner = shownBanner();
      if (!banner) continue;
      if (!opened) opened = frame;
      if (showsWords(*banner)) {
        if (!worded) worded = frame;
      } else if (!worded) {
        // Until the words come, the bar has to be still growing; full height without words would
        // be a visible gap.
        EXPECT_LT(banner->GetScaleY(), 1) << moment << ": a grown bar without words";
      } else if (!emptied) {
        // Only the first frame without words is checked: there the bar must still be at full
        // height, and in later frames it may shrink.
        emptied = frame;
        EXPECT_NEAR(banner->GetScaleY(), 1, 1e-9) << moment << ": the bar shrank with its words";
      }
    }
    ASSERT_TRUE(opened && worded) << moment;
    // Counts both end frames: a bar first seen in frame 10 with words in frame 28 has waited 28 -
    // 10 + 1 = 19 frames. The limit is the growing time plus one frame, with 1e-9 for rounding.
    const double waited = (*worded - *opened + 1) * Game::kFrameSeconds;
    EXPECT_LE(waited, kGrowSeconds + Game::kFrameSeconds + 1e-9) << moment;
    RecordProperty(fmt::format("{} words after", moment), fmt::format("{:.3f} s", waited));
  };
  qz::dispatchEvent(qz::GUIDE_SOLDIER{});
  expectWordsOnTime("the slots come up");
  // The advance below covers all but 0.6 s of this interval, 0.1 + 0.5, so the wave's banner opens
  // well inside the four seconds watched next.
  player.Battle().waves.SetTimeInterval(client::kCountdownSeconds + 0.1);
  game.Advance(client::kCountdownSeconds - 0.5);  // the count
  expectWordsOnTime("the wave comes");
}

TEST_F(OfflineHud, AnOfferWithoutAUnitShutsItsSlot) {
  StartMission(game);
  game.Advance(3);
  player.ArmSlot(1);
  // The zero leaves slot 1 without a unit while that slot is armed. Showing the new offer
  // therefore has to drop the focus, and a later tap on the slot must not arm it again.
  player.Battle().seat.SetCampRole({0, 1003});
  game.FindByType<client::SoldierTray>()->ShowOffer();
  EXPECT_EQ(player.Battle().focus.GetFocusNode(), nullptr);
  game.TapAt(game.Find("SoldierBtn_1").GetWorldPosition());
  EXPECT_EQ(player.Battle().focus.GetFocusNode(), nullptr);
  EXPECT_FALSE(game.IsShown("Button_monster") || game.IsShown("Button_chat"));
}

// The armed hero button keeps its mode through a second tap on it and through a wave's start; the
// next tap on the map ends it, on the field or off it, and the slots come and go with the waves.
TEST_F(OfflineHud, TheNextMapTapEndsTheAltarModeAndTheSlotsKeepToTheWaves) {
  StartMission(game);
  game.Advance(3);
  const auto armed = [&] { return player.Battle().focus.GetFocusNode() != nullptr; };
  // World heights grow upwards from the bottom edge, so the slots are up once the lower side of a
  // head is at 0 or above. Slid away, it is negative.
  const auto slotsUp = [&] {
    return game.Find("SoldierBtn_1/Image_head").GetWorldBox().Bottom() >= 0;
  };
  game.Tap("Button_hero");
  EXPECT_TRUE(armed() && game.Shows(qz::w("gu1042")));
  player.TapOutside();
  // The tap falls outside the field, yet the answer names the missing power and not the invalid
  // place: power is weighed before position.
  EXPECT_TRUE(game.Shows(qz::w("兵力不足，需要达到%d", player.Battle().constants.ADD_HERO_POWER)));
  EXPECT_FALSE(armed() || game.IsShown("Text_msg"));

  game.Tap("Button_hero");
  // The second tap must not switch the mode off; only a tap on the map ends it.
  game.Tap("Button_hero");
  EXPECT_TRUE(armed());
  // Leaves room for the whole countdown before the wave instead of cutting it short as StartWave
  // does.
  player.Battle().waves.SetTimeInterval(client::kCountdownSeconds + 0.1);
  ASSERT_TRUE(game.AdvanceUntil([&] { return !player.Battle().IsPreparing(); }));
  game.Advance(3);
  EXPECT_TRUE(armed() && game.IsShown("Text_msg"));
  EXPECT_FALSE(slotsUp());
  player.TapOutside();
  // The power is still too low, but now the refusal is about the battle phase, which thus comes
  // before the power.
  EXPECT_TRUE(player.SeesRefusal(FORBIDDEN_IN_BATTLE));
  EXPECT_FALSE(armed() || game.IsShown("Text_msg"));

  // Armed during the wave this time, the mode has to last until the slots are back.
  game.Tap("Button_hero");
  ASSERT_TRUE(game.AdvanceUntil([&] { return player.Battle().IsPreparing(); }, 200));
  game.Advance(3);
  EXPECT_TRUE(armed() && slotsUp());
  // Placing from a slot has to work although the hero button was armed, and it has to end the
  // altar's mode and its message too.
  player.Place(1, kTile);
  EXPECT_NE(player.TroopOn(kTile), nullptr);
  EXPECT_FALSE(armed() || game.IsShown("Text_msg"));
}

TEST_F(OfflineHud, ARingOffersOnlyTheFirstTwoBranchesAndNoneWithoutARow) {
  constexpr int kNoSuchUnit = 1;
  Start(kDebugBattle);
  qz::ActorInfo unit = Offer(1);
  // The first branch has no row in the tables, the second does, and the third lies beyond the two
  // a ring can offer.
  unit.next_id = {kNoSuchUnit, Offer(2).id, Offer(3).id};
  battle::PlaceSoldier(player.Battle(), 1, kTile, unit.id, &unit);
  player.TapActorOn(kTile);
  std::vector<int> tags;
  for (const engine::Node* button : game.Find("CircleMenu").GetChildren()) {
    tags.push_back(button->GetTag());
  }
  // Only the sale and button 2 remain. The dropped first branch does not renumber the second,
  // whose tag still leads to next_id[1].
  EXPECT_THAT(tags, testing::ElementsAre(HudPlayer::kSell, 2));

  player.Select("CircleMenu", 2);
  game.Look("battle-ring-tip");
  const engine::Node& ring = game.Find("CircleMenu");
  const engine::Node* tip = nullptr;
  // The tip hangs beside the ring under the same parent and is told apart by its background child;
  // the last match counts.
  for (const engine::Node* child : ring.GetParent()->GetChildren()) {
    if (child->GetChildByName("Image_bg")) tip = child;
  }
  ASSERT_NE(tip, nullptr);
  // The tip opens towards the middle of the screen. For a ring in the right half at a scale of 1,
  // it stands at -250 from the ring, otherwise at +250.
  const double side = ring.GetWorldPosition().x > engine::SceneSize().width / 2 ? -1 : 1;
  EXPECT_NEAR(tip->GetWorldPosition().x - ring.GetWorldPosition().x,
              side * 250 * qz::GetAutoScale(), 0.5);
  EXPECT_NEAR(tip->GetWorldPosition().y, ring.GetWorldPosition().y, 0.5);
}

// On the lesson's map, as the battle starts: a unit on the top row of tiles has the top strip of
// the interface right above it.
TEST_F(OfflineHud, ARingUnderTheTopStripOpensToTheSidesAndStaysOnItsUnit) {
  constexpr int kTopRow = 21;
  constexpr int kMiddleRow = 23;
  Start(kFirstLesson);
  const engine::Rect strip = game.Find("Text_time").GetParent()->GetWorldBox();
  client::MapView& map = SceneOf(game).GetMap();
  // The same ring is opened in both rows, so the only difference is how near the unit stands to
  // the strip.
  for (const int tile : {kTopRow, kMiddleRow}) {
    qz::ActorInfo unit = Offer(1);
    unit.next_id = {Offer(2).id};  // a ring of two: the sale below, and one branch above
    battle::PlaceSoldier(player.Battle(), 1, tile, unit.id, &unit);
    const qz::Point feet = player.Battle().gameMap.GetTroopTilePos(1, tile).value();
    // Aims 20 above the feet in map units, at the unit's body, and turns the point into a world
    // position for the tap.
    game.TapAt(map.GetWorldPosFromMapPos(feet + qz::Point{0, 20}));
    game.Advance(1);

    const engine::Node& ring = game.Find("CircleMenu");
    const engine::Vec2 centre = ring.GetWorldPosition();
    EXPECT_NEAR(centre.x, map.GetWorldPosFromMapPos(feet).x, 1) << tile;
    const engine::Vec2 sale = ring.GetChildByTag(HudPlayer::kSell)->GetWorldPosition();
    for (const engine::Node* button : ring.GetChildren()) {
      // Heights grow upwards, so every button has to end below the lower side of the strip.
      EXPECT_LT(button->GetWorldBox().Top(), strip.Bottom()) << tile;
    }
    // With room above, the sale hangs straight under the ring's centre. In the top row the buttons
    // turn to the sides, and the sale moves to the left.
    if (tile == kMiddleRow) {
      EXPECT_NEAR(sale.x, centre.x, 1);
      EXPECT_LT(sale.y, centre.y);
    } else {
      EXPECT_LT(sale.x, centre.x - 1);
    }
    // Closes this ring before the next round, so that Find cannot meet the old one.
    player.TapOutside();
  }
}

TEST_F(OfflineHud, AClosingRingRepeatsNothing) {
  Start(kDebugBattle);
  player.Place(2, kTile);
  player.TapActorOn(kTile);
  // Taps the same button more often than an upgrade needs. The surplus must not buy a second one,
  // so the unit ends at level 2 and not 3.
  for (int tap = 0; tap < 3; ++tap) player.Select("CircleMenu", 1);
  player.TapOutside();
  EXPECT_EQ(player.TroopOn(kTile)->GetLevel(), 2);
}

TEST_F(OfflineHud, ARingLeftOpenIntoTheWaveRefusesAndStays) {
  Start(kDebugBattle);
  player.Place(2, kTile);
  player.TapActorOn(kTile);
  battle::Troop& unit = *player.TroopOn(kTile);
  const engine::Node& ring = game.Find("CircleMenu");
  // Measures the ring from the unit's feet in world coordinates. The distance has to stay the same
  // while both of them move.
  const auto RingFromFeet = [&] {
    return ring.GetWorldPosition() -
           SceneOf(game).GetMap().GetWorldPosFromMapPos(unit.GetPosition());
  };
  const engine::Vec2 opened = RingFromFeet();
  StartWave();
  // The ring goes with its unit as he leaves his tile to fight.
  unit.SetPosition(unit.GetPosition() + qz::Point{120, 40});
  game.Advance(0.1);
  EXPECT_NEAR(RingFromFeet().x, opened.x, 1);
  EXPECT_NEAR(RingFromFeet().y, opened.y, 1);
  g_MC->SetEnableUI(false);  // which this ring ignores
  player.SelectAndConfirm("CircleMenu", HudPlayer::kSell);
  EXPECT_TRUE(player.SeesRefusal(FORBIDDEN_IN_BATTLE));
  EXPECT_TRUE(game.IsShown("CircleMenu"));
}

TEST_F(OfflineHud, BuildsRaisesAndSellsAHero) {
  Start(kDebugBattle);
  const qz::Constants& rules = player.Battle().constants;
  const auto SeesWantOf = [&](int power) {
    return game.Shows(qz::w("兵力不足，需要达到%d", power));
  };
  // One point below the need, and later exactly the need: the limit itself is enough.
  player.Purse().iTotalPower = rules.ADD_HERO_POWER - 1;
  player.PlaceAltar(kTile);
  EXPECT_TRUE(SeesWantOf(rules.ADD_HERO_POWER));

  player.Purse().iTotalPower = rules.ADD_HERO_POWER;
  player.PlaceAltar(kTile);
  // With an altar standing, the hero button is gone; it returns only after the sale at the end.
  EXPECT_FALSE(game.IsShown("Button_hero") || game.IsShown("Text_msg"));
  player.TapActorOn(kTile);
  player.SelectAndConfirm("HeroMenu", HudPlayer::kSummon);
  // Three raises take the hero from level 1 to 4. The fourth asks for HERO_FIVE_POWER, which the
  // player lacks, so the level stays at 4 and the message appears.
  for (int raise = 0; raise < 4; ++raise) {
    player.TapActorOn(kTile);
    player.SelectAndConfirm("HeroMenu", HudPlayer::kRaiseHero);
  }
  EXPECT_EQ(game.GetText("Text_lvl"), "LV.4");
  EXPECT_TRUE(SeesWantOf(rules.HERO_FIVE_POWER));
  EXPECT_EQ(game.Find("Image_icon2").GetColor(), qz::BTN_PRESSED_COLOR);

  player.Purse().iTotalPower = rules.HERO_FIVE_POWER;
  // The refused raise has left the ring open, so no tap on the hero is needed first.
  player.Select("HeroMenu", HudPlayer::kRaiseHero);
  game.Advance(1);
  player.TapActorOn(kTile);
  EXPECT_EQ(game.Find("Image_icon2").GetColor(), qz::WHITE);
  player.SelectAndConfirm("HeroMenu", HudPlayer::kSell);
  EXPECT_TRUE(game.IsShown("Button_hero"));
}

TEST_F(OfflineHud, TheAltarRingsAndPanelsKeepTheirMeasures) {
  Start(kDebugBattle);
  player.TapKing(WorldType::Left);
  const engine::Node& panel = *game.Find("Text_2_0").GetParent();
  const engine::Node& career = panel.Find("Node_career");
  EXPECT_EQ(career.GetPosition(), (client::Vec2{95, 105}));
  EXPECT_DOUBLE_EQ(career.GetScaleX(), 0.5);
  const engine::Node& description = panel.Find("Node_desc");
  EXPECT_EQ(description.GetSize(), (client::Size{250, 80}));
  EXPECT_EQ(description.GetBoundingBox().Left(), 550);
  EXPECT_EQ(description.GetBoundingBox().Top(), 92);
  player.TapOutside();

  EXPECT_EQ(game.Find("Button_hero/Image_selected").GetSize(), (client::Size{110, 110}));

  player.PlaceAltar(kTile);
  player.TapActorOn(kTile);
  player.Select("HeroMenu", HudPlayer::kSummon);
  engine::Node& figure = *game.Find("Node_figure").GetChildren().front();
  const int heroId = player.Battle().players.GetHeroData(1).begin()->first;
  const qz::ActorInfo& hero = player.Battle().players.GetHeroData(1, heroId)->info;
  // The figure is drawn at half of the hero's own scale: a scale of 1.2 gives 0.6.
  EXPECT_DOUBLE_EQ(figure.GetScaleX(), 0.5 * hero.scale);
  player.TapOutside();

  player.TapKing(WorldType::Left);
  player.Select("KingMenu", 1);
  // The king's tip is the child added last beside his ring, so it is taken from the back.
  const engine::Node& kingTip = *game.Find("KingMenu").GetParent()->GetChildren().back();
  EXPECT_EQ(kingTip.GetSize(), (client::Size{300, 190}));
  // The first entry has to spell out std::pair: the list's type is deduced from it, and the bare
  // braces after it take on that type.
  for (const auto& [label, size] : {std::pair{"Text_name", 16},
                                    {"Text_level", 16},
                                    {"Text_stepCaption", 20},
                                    {"Text_step", 20}}) {
    EXPECT_EQ(kingTip.Find<client::Label>(label).GetStyle().size, size) << label;
  }
  player.TapOutside();

  player.OpenTechMenu();
  EXPECT_DOUBLE_EQ(game.Find("bg").GetChildByTag(HudPlayer::kTech)->Find("Image_icon").GetScaleX(),
                   0.8);
  player.TapOutside();
}

TEST_F(OfflineHud, UpgradesTheKingForAsLongAsThereIsWood) {
  Start(kDebugBattle);
  battle::King& king = *player.Battle().ActorMng(WorldType::Left).FindKing();
  const qz::KingLevelInfo& step = *qz::Tables().actors.GetKingLevelInfo();
  // Twice the price of one step pays for two upgrades and leaves too little for a third.
  player.Purse().woodNum = 2 * step.cost;
  player.TapKing(WorldType::Left);
  player.SelectAndConfirm("KingMenu", 2);
  // The ring stays open after a purchase, so the second upgrade needs no new tap on the king.
  player.SelectAndConfirm("KingMenu", 2);
  EXPECT_EQ(game.GetText("Text_level"), fmt::format("LV.{}", king.GetLevel(qz::Property::Atk)));
  EXPECT_GE(king.GetLevel(qz::Property::Atk), 2);
  EXPECT_EQ(game.GetText("Text_atk"), fmt::format("{}", king.GetAttackValue()));
  EXPECT_EQ(game.GetText("Text_income"), fmt::format("{}", player.Purse().iCoinReward));

  player.Select("KingMenu", 2);
  EXPECT_TRUE(player.SeesRefusal(WOOD_NOT_ENOUGH));
  // Raises the king directly, without wood. The purse is still too low, yet the next refusal is
  // LEVEL_MAX, so the top level is checked before the price.
  king.LevelUp(qz::Property::Atk, king.GetMaxLevel());
  player.Select("KingMenu", 2);
  EXPECT_TRUE(player.SeesRefusal(LEVEL_MAX));
  player.TapOutside();
  EXPECT_FALSE(game.IsShown("KingMenu"));
}

TEST_F(OfflineHud, BuysTechAndFarmersUpToTheirLimits) {
  Start(kDebugBattle);
  for (const int offer : {HudPlayer::kFarmer, HudPlayer::kTech}) {
    player.OpenTechMenu();
    player.SelectAndConfirm("bg", offer);
  }
  EXPECT_EQ(game.GetText("Text_tech"), "2/2");

  player.OpenTechMenu();
  // Set after the menu has opened, so the farmer is still on offer and the limit is met only on
  // confirming.
  player.Purse().farmNum = player.Battle().constants.MAX_FARMER;
  player.SelectAndConfirm("bg", HudPlayer::kFarmer);
  EXPECT_TRUE(player.SeesRefusal(MAX_SPRITE));
  player.TapOutside();

  player.Purse().iTotalPower = 0;
  player.OpenTechMenu();
  // A menu opened once the limit is reached leaves the farmer out altogether.
  EXPECT_EQ(game.Find("bg").GetChildByTag(HudPlayer::kFarmer), nullptr);
  player.SelectAndConfirm("bg", HudPlayer::kTech);
  EXPECT_TRUE(player.SeesRefusal(POWER_NOT_ENOUGH));
  player.TapOutside();

  player.Purse().techLvl = qz::Tables().missions.GetMaxTech();
  player.OpenTechMenu();
  // With farmers and tech both at their limits, nothing is left to offer: the refusal comes on
  // opening, and no menu stays.
  EXPECT_TRUE(player.SeesRefusal(MAX_TECH));
  EXPECT_FALSE(game.IsShown("bg"));
}

TEST_F(OfflineHud, SendsAMonsterAndWaitsForItsCooldown) {
  Start(kMirrorBattle);
  const qz::MonBuyInfo& offer = *qz::Tables().actors.GetMonBuyInfo(1);
  const int superWave = player.Battle().constants.BUY_SUPER_MONSTER_WAVE;
  const auto CanBuy = [&] { return game.Find<engine::Button>("Button_buy").IsEnabled(); };
  const auto OpenShop = [&] {
    game.Tap("Button_monster");
    game.Advance(0.7);
  };

  // The button of the open tab is the disabled one, hence the negation.
  const auto TabOpen = [&](int tab) {
    return !game.Find<engine::Button>(fmt::format("Button_tab{}", tab)).IsEnabled();
  };

  OpenShop();
  EXPECT_FALSE(TabOpen(1) || TabOpen(2));  // no tab is marked until one is chosen
  game.Tap("Button_buy");
  game.Advance(0.2);
  EXPECT_EQ(player.Purse().iCoinReward, offer.gold);
  player.TapOutside();
  OpenShop();
  // The cooldown outlasts closing and reopening the shop, and it has to end within the offer's own
  // cd.
  EXPECT_FALSE(CanBuy());
  ASSERT_TRUE(game.AdvanceUntil(CanBuy, offer.cd));

  game.Tap("Button_tab2");
  EXPECT_TRUE(game.Shows(qz::w("a00015", superWave)));
  // Set to exactly the wave named in the refusal, the first at which the tab has to open.
  player.Battle().waves.SetCurWave(superWave);
  game.Tap("Button_tab2");
  EXPECT_TRUE(TabOpen(2) && !TabOpen(1));
  game.Tap("Button_buy");
  EXPECT_TRUE(player.SeesRefusal(WOOD_NOT_ENOUGH));
  // A purchase refused for want of wood must not start the cooldown.
  EXPECT_TRUE(CanBuy());
}

TEST_F(OfflineHud, DetailsFollowTheirOwnWorldsActor) {
  Start(kMirrorBattle);
  player.TapKing(WorldType::Right);
  // Both kings carry the same tag, so the tag alone cannot tell them apart. The panel must close
  // only when the world matches as well.
  qz::dispatchEvent(qz::ACTOR_REMOVE{WorldType::Left, battle::King::kTag});
  EXPECT_TRUE(game.IsShown("Image_hp"));
  qz::dispatchEvent(qz::ACTOR_REMOVE{WorldType::Right, battle::King::kTag});
  EXPECT_FALSE(game.IsShown("Image_hp"));

  constexpr int kUnknownTag = 9999;
  // An unknown tag, an empty request and a hero nobody has must open nothing and do no harm.
  qz::dispatchEvent(qz::SHOW_UNIT_MENU{{{.tag = kUnknownTag}}});
  qz::dispatchEvent(qz::SHOW_UNIT_MENU{});
  qz::dispatchEvent(qz::SHOW_ACTOR_DETAIL{{{kUnknownTag, WorldType::Left, qz::ActorType::Hero}}});
  EXPECT_FALSE(game.IsShown("CircleMenu") || game.IsShown("Image_hp"));
}

TEST_F(OfflineHud, WarnsOnceWhileTheOwnKingIsHit) {
  Start(kMirrorBattle);
  qz::dispatchEvent(qz::KING_BE_HURT{WorldType::Right});
  game.Advance(0.2);
  EXPECT_FALSE(game.IsShown("HitWarning"));
  // Hits a second apart keep the frame up without a break, while its words are shown only at the
  // start and are gone after the fifth.
  for (int hit = 0; hit < 5; ++hit) {
    qz::dispatchEvent(qz::KING_BE_HURT{WorldType::Left});
    game.Advance(1);
    EXPECT_TRUE(game.IsShown("HitWarning"));
  }
  EXPECT_FALSE(game.Shows(qz::w("a00007")));
  // With the second that passed after the last hit, this makes 3.2 s without a blow.
  game.Advance(2.2);
  EXPECT_FALSE(game.IsShown("HitWarning"));
}

// A blow replayed while catching up raises no alarm over the sync overlay; one that still lasts
// when the battle is live warns then.
TEST_F(OfflineHud, HitsReplayedWhileCatchingUpWarnOnlyOnceLive) {
  Start(kMirrorBattle);
  qz::gdMng->seat.bIsChasingFrame = true;
  qz::dispatchEvent(qz::KING_BE_HURT{WorldType::Left});
  game.Advance(0.5);
  EXPECT_FALSE(game.IsShown("HitWarning"));
  EXPECT_FALSE(game.Shows(qz::w("a00007")));
  qz::gdMng->seat.bIsChasingFrame = false;
  // No new hit is sent: the warning now comes from the blow that was held back while catching up.
  game.Advance(0.5);
  EXPECT_TRUE(game.IsShown("HitWarning"));
  EXPECT_TRUE(game.Shows(qz::w("a00007")));
}

TEST_F(OfflineHud, TheSkillBannerStampsEveryLetter) {
  Start(kMirrorBattle);
  // The letters take three, two and one bytes in UTF-8, so a banner cut by bytes instead of
  // characters would show none of the first two whole.
  qz::dispatchEvent(qz::SHOW_MAGIC_BANNER{"雷Ωx", 110, WorldType::Right});
  game.Advance(1.5);
  EXPECT_THAT(game.GetVisibleTexts(), testing::IsSupersetOf({"雷", "Ω", "x"}));
  game.Advance(1.1);
  EXPECT_EQ(game.FindByType<client::MagicBannerLayer>(), nullptr);
}

TEST_F(OfflineHud, TheCounterChartStopsTheBattle) {
  Start(kMirrorBattle);
  g_MC->OpenModule(client::screen::CareerRes{});
  const int frame = player.Battle().GetFrameCount();
  game.Advance(1);
  EXPECT_EQ(player.Battle().GetFrameCount(), frame);
  player.TapOutside();
  // Nothing advances the game explicitly here: the time that passes within the closing tap already
  // has to bring new frames.
  EXPECT_GT(player.Battle().GetFrameCount(), frame);
}

TEST_F(OfflineHud, ALessonBringsHiddenPartsInAndThenGoesOn) {
  Start(kMirrorBattle);
  SceneOf(game).GetHud()->HideComponents({"Button_hero", "CoinLabelNode"});
  // Measured while the node is hidden: this is the place it has to come back to after sliding in.
  const engine::Vec2 place = game.Find("CoinLabelNode").GetWorldPosition();
  int continues = 0;
  // Declared after the counter that the listener refers to, so the token is destroyed before it.
  const engine::Token token =
      client::EventDispatcher::GetInstance().AddEventListener<qz::GUIDE_CONTINUE>(
          [&] { ++continues; });

  // Both parts are asked for at once, but each reports its own end: one continue within 3 s and
  // the second by 4.5 s.
  qz::dispatchEvent(qz::GUIDE_HERO{});
  qz::dispatchEvent(qz::GUIDE_GOLD{});
  game.Advance(3);
  EXPECT_EQ(continues, 1);
  EXPECT_TRUE(game.IsShown("Button_hero") && game.Shows(qz::w("gu1039")));
  game.Advance(1.5);
  EXPECT_EQ(continues, 2);
  EXPECT_EQ(game.Find("CoinLabelNode").GetWorldPosition(), place);
}

// However often a lesson brings the slots up, and whether or not a wave put them away, they stand
// at the bottom edge, also when the window has changed shape in between.
TEST_F(OfflineHud, ALessonsSlotsComeUpToTheBottomEdgeAtEveryShape) {
  Start(kFirstLesson);
  const auto expectAtTheBottom = [&](std::string_view when) {
    game.Advance(3);
    const engine::Rect slot = game.Find("SoldierBtn_1/Image_head").GetWorldBox();
    EXPECT_TRUE(game.IsShown("SoldierBtn_1")) << when;
    EXPECT_GE(slot.Bottom(), 0) << when;
    EXPECT_LE(slot.Top(), 140) << when;
    const engine::Rect refresh = game.Find("Button_refresh").GetWorldBox();
    // The refresh button keeps its distance of 330 from the middle of the screen, not from an
    // edge, so the same number holds at every width.
    EXPECT_NEAR(refresh.Center().x - engine::SceneSize().width / 2, 330, 1) << when;
    EXPECT_NEAR(refresh.Center().y, slot.Center().y - 8, 12) << when;
  };
  game.GetDirector().SetFrameSize(kScreenShapes[0].pixels);
  qz::dispatchEvent(qz::GUIDE_SOLDIER{});
  expectAtTheBottom("brought up at 4:3");

  // The window changes shape while the slots are in sight, so they leave and return on another
  // layout than the one they came up on.
  game.GetDirector().SetFrameSize(kScreenShapes[2].pixels);
  player.Battle().waves.SetTimeInterval(0);  // too soon for the countdown that puts them away
  ASSERT_TRUE(game.AdvanceUntil([&] { return !player.Battle().IsPreparing(); }));
  ASSERT_TRUE(game.AdvanceUntil([&] { return player.Battle().IsPreparing(); }, 200));
  expectAtTheBottom("after a wave at 21:9");
  qz::dispatchEvent(qz::GUIDE_SOLDIER{});
  expectAtTheBottom("brought up again");
}

// Hides and shows are steps down and up that add up: slots put away twice come up at the second
// show, and a show beyond the hides is answered by the next hide. In sight, the slots stand at the
// bottom edge and never above it.
TEST_F(OfflineHud, HidesAndShowsOfTheSlotsAddUp) {
  Start(kMirrorBattle);
  client::SoldierTray& tray = *game.FindByType<client::SoldierTray>();
  // Waits a second for any slide to end before it looks, so each question also moves the battle
  // on.
  const auto isUp = [&] {
    game.Advance(1);
    if (!game.IsShown("SoldierBtn_1")) return false;
    const engine::Rect slot = game.Find("SoldierBtn_1/Image_head").GetWorldBox();
    EXPECT_GE(slot.Bottom(), 0);
    return slot.Top() <= 140;
  };
  ASSERT_TRUE(isUp());
  // Counted as steps down: two hides make 2 and a show leaves 1, still hidden. The next show gives
  // 0, up, and another -1, still up. The following hide only returns to 0, and the last one makes
  // 1 and puts the slots away.
  tray.HideSoldierBtns();
  tray.HideSoldierBtns();
  tray.ShowSoldierBtns();
  EXPECT_FALSE(isUp());
  tray.ShowSoldierBtns();
  EXPECT_TRUE(isUp());
  tray.ShowSoldierBtns();
  EXPECT_TRUE(isUp());
  tray.HideSoldierBtns();
  EXPECT_TRUE(isUp());
  tray.HideSoldierBtns();
  EXPECT_FALSE(isUp());
}

TEST(ReplayHud, PausesAndChangesSpeedButCommandsNothing) {
  Game game;
  StartBattle(game, ReplayParams(4));
  const battle::GameDataManager& battle = BattleOf(game);
  const auto FramesInFiveSeconds = [&] {
    const int before = battle.GetFrameCount();
    game.Advance(5);
    return battle.GetFrameCount() - before;
  };

  // The button steps through 2x, 4x and back to 1x. At 4x, five seconds have to play 20 seconds'
  // worth of battle frames, give or take two.
  for (const int speed : {2, 4, 1}) {
    game.Tap("Button_acc");
    EXPECT_EQ(game.GetText("Text_time_scale"), fmt::format("{}x", speed));
    EXPECT_NEAR(FramesInFiveSeconds(), 5 * speed * qz::GameFramesPerSecond, 2);
  }
  game.Tap("Button_pause");
  EXPECT_EQ(FramesInFiveSeconds(), 0);
  game.Tap("Button_pause");
  EXPECT_GT(FramesInFiveSeconds(), 0);

  // In a commanded battle, selling the hero brings his button back; in a replay it has to stay
  // away.
  qz::dispatchEvent(qz::SELL_HERO{});
  EXPECT_FALSE(game.IsShown("Button_hero"));
  // Rules out a zero, with which the text check below could pass without showing anything real.
  EXPECT_GT(battle.economy[4].iTotalPower, 0);
  EXPECT_EQ(game.GetText("Node_display4/Text_power"),
            fmt::format("{}", battle.economy[4].iTotalPower));
}

TEST(ReplayHud, CanBeLeftWhilePausedAtSpeed) {
  // Declared before the game that is built on it, so it outlives the game.
  World world;
  OnlineGame game(world, "Ann");
  game.Join();
  StartBattle(game, ReplayParams());
  // Leaves the battle with both the higher speed and the pause in force, the state that has to be
  // undone on the way out.
  game.Tap("Button_acc");
  game.Tap("Button_pause");
  game.Tap("Button_setting");
  game.Advance(1);
  ASSERT_TRUE(g_MC->IsModuleShowing(qz::UIModule::Pause));
  game.Tap("Button_action");
  ASSERT_TRUE(game.AdvanceUntil([&] { return !client::BattleSceneBase::GetRunning(); }));
  // The director outlives the battle scene, so a speed left on it would carry over into whatever
  // comes next.
  EXPECT_EQ(game.GetDirector().GetTimeScale(), 1);
}

}  // namespace
}  // namespace test
