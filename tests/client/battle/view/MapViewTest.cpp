/*
 * Drives the battle's map with touches, pans and zooms, and checks where map points land on the
 * screen. Each test begins in a new training battle, moves the camera with Show and aims its
 * touches at the position that Show returns. That position holds only while the camera stays where
 * it is. Wood gains and wave tips are tried both in sight and out of it.
 */
#include "client/app/Events.h"
#include "client/app/Services.h"
#include "client/battle/view/BattleViewTest.h"
#include "client/battle/view/TipBadge.h"
#include "client/ui/toolkit/Scaling.h"
#include "rules/GameTables.h"

namespace client {
namespace {

class Map : public test::BattleViewTest {
 protected:
  qz::Point GetGate() const { return battle_.gameMap.GetPlaces(kOwnWorld).tips.front().pos; }
};

TEST_F(Map, FollowsADragUpToItsEdgesWhileDraggingIsOn) {
  const Vec2 finger = Show({1900, 800});
  game_.TouchDown(finger);
  // The map moves with the finger, so the centre goes the other way. At 0.85 scene units to a map
  // unit, -170 and 85 shift it by 200 and -100, from (1900, 800) to (2100, 700).
  game_.TouchMove(finger + Vec2{-170, 85});
  EXPECT_NEAR(qz::Distance(map_.GetCentre(), {2100, 700}), 0, 0.01);
  game_.TouchMove(finger + Vec2{5000, 5000});
  game_.TouchUp(finger + Vec2{5000, 5000});
  game_.Advance(3);
  EXPECT_NEAR(map_.GetWorldPosFromMapPos({0, 0}).Length(), 0, 0.01);

  Show({1900, 800});
  map_.SetIsTouchable(false);
  game_.Drag(finger, finger + Vec2{200, 0});
  EXPECT_NEAR(map_.GetCentre().x, 1900, 0.01);
}

TEST_F(Map, EveryPanCallsBackOnceEvenWhenAnotherTakesOver) {
  std::vector<std::string> arrivals;
  // A Pos pan given no place does not call back, so this word must be missing from the final list.
  map_.Highlight(qz::MapMoveType::Pos, [&] { arrivals.push_back("never"); });
  map_.Highlight(qz::MapMoveType::EnemyHome, [&] { arrivals.push_back("enemy"); });
  game_.Advance(0.5);
  EXPECT_THAT(arrivals, testing::IsEmpty());
  // Nothing has arrived after half a second, so this pan interrupts the one to the enemy's home,
  // whose callback must still run, and before this one's.
  map_.Highlight(qz::MapMoveType::Center, [&] { arrivals.push_back("centre"); });
  game_.Advance(3);
  EXPECT_THAT(arrivals, testing::ElementsAre("enemy", "centre"));
  EXPECT_NEAR(qz::Distance(map_.GetCentre(), {1900, 800}), 0, 0.01);
}

TEST_F(Map, ZoomsAroundAnAnchor) {
  Show({1900, 800});
  const qz::Point anchor{2000, 850};
  const Vec2 place = map_.GetWorldPosFromMapPos(anchor);
  bool done = false;
  // The anchor lies off the centre by 100 and 50, so a zoom around the centre would shift it on
  // the screen and fail the last check.
  map_.ZoomTo(0.6, 1, anchor, [&] { done = true; });
  game_.Advance(1.1);
  EXPECT_TRUE(done);
  EXPECT_DOUBLE_EQ(map_.GetZoom(), 0.6);
  EXPECT_NEAR((map_.GetWorldPosFromMapPos(anchor) - place).Length(), 0, 0.01);
}

TEST_F(Map, ShowsTheOwnWorldsFarmersAndTheirWoodWhenInSight) {
  battle_.AddCommand({1, qz::command::BuyFarmer{}});
  battle_.AddCommand({2, qz::command::BuyFarmer{}});
  game_.Advance(0.1);
  EXPECT_EQ(CountShown("Farmer"), 2);

  Show({3800, 0});
  // A gain still on show from before the camera moved would spoil the check for none, so some time
  // passes first.
  game_.Advance(0.6);
  EXPECT_FALSE(game_.AdvanceUntil([&] { return game_.IsShown("WoodGain"); }, 4));
  Show(battle_.gameMap.GetFarmerPos(1, 1)->pos);
  ASSERT_TRUE(game_.AdvanceUntil([&] { return game_.IsShown("WoodGain"); }, 4));
  EXPECT_EQ(game_.GetText("WoodGain/Text_gain"), "+1");
  const Node& gain = game_.Find("WoodGain/Text_gain");
  EXPECT_EQ(gain.GetPosition(), Vec2(50, 25)) << "left-centred beside the icon";
  EXPECT_EQ(gain.GetAnchor(), anchor::kLeft);
  map_.SetTroopTileVisible(true);
  game_.Screenshot("battle-farm");
}

TEST_F(Map, BoughtMonstersWaitUntilTheyHaveMarched) {
  battle_.SendCommand(qz::command::BuyMonster{qz::Tables().actors.GetMonBuyInfo(1)->id});
  game_.Advance(0.1);
  EXPECT_EQ(CountShown("BoughtMonster"), 1);
  battle_.waves.CallMonsterEarly();
  ASSERT_TRUE(game_.AdvanceUntil([&] { return battle_.waves.IsSpawnAll(); }, 30));
  EXPECT_EQ(CountShown("BoughtMonster"), 0);
}

TEST_F(Map, AWaveTipDescribesTheWaveAndASecondTapCallsIt) {
  const Vec2 badge = Show(GetGate());
  EXPECT_FALSE(game_.IsShown("TroopTipMarker"));
  game_.TapAt(badge);
  game_.Look("battle-wave-tip", 0.5);
  EXPECT_TRUE(game_.Shows(fmt::format(" x{}", battle_.waves.GetMonsterPlan(1)->monster_num)));
  EXPECT_TRUE(game_.Shows(qz::w("a00224")));
  game_.TapAt(badge + Vec2{0, 100});
  EXPECT_FALSE(game_.IsShown("TroopTipPanel"));

  game_.TapAt(badge);
  // With the panel closed by the event, the next tap would open it again if actors could be
  // touched.
  qz::dispatchEvent(qz::CLOSE_MODULE{qz::UIModule::TroopTip});
  battle_.focus.SetActorCanTouch(false);
  game_.TapAt(badge);
  EXPECT_FALSE(game_.IsShown("TroopTipPanel"));
  battle_.focus.SetActorCanTouch(true);

  game_.TapAt(badge);
  // With 3 s or less to go, the preparation would end during the wait below even without the
  // second tap.
  EXPECT_GT(battle_.waves.GetTimeInterval(), 3);
  game_.TapAt(badge);
  game_.Advance(3.3);
  EXPECT_FALSE(battle_.IsPreparing());
  EXPECT_FALSE(game_.IsShown("TroopTip"));
}

TEST_F(Map, AMarkerAtTheEdgeStandsInForATipOutOfSight) {
  // From the map's left end the gate is out of sight to the right, so the marker stands at the
  // right edge and its panel opens to the left, at a smaller x.
  Show({0, GetGate().y});
  const double scale = qz::GetAutoScale();
  const auto& badge = game_.Find<TipBadge>("TroopTipMarker");
  const Vec2 marker = badge.GetWorldPosition();
  EXPECT_NEAR(marker.x + badge.GetReach(), SceneSize().width, 0.5) << "at the edge, whole";
  game_.Tap("TroopTipMarker");
  game_.Look("battle-wave-marker", 0.5);
  ASSERT_TRUE(game_.IsShown("TroopTipPanel"));
  EXPECT_NEAR(game_.Find("TroopTipPanel").GetWorldPosition().x, marker.x - 160 * scale, 0.5)
      << "on the side of the screen's centre";
  game_.Tap("TroopTipMarker");
  game_.Advance(3.3);
  EXPECT_FALSE(battle_.IsPreparing());
  EXPECT_FALSE(game_.IsShown("TroopTipMarker"));
}

}  // namespace
}  // namespace client
