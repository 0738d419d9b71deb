/*
 * Turns a test's intentions into taps on buttons, tiles and bodies, and reads the battle's state
 * to check the outcome. Tile and body taps first move the camera to their target, then let time
 * pass for the command or menu. Tiles are those of the client's own player, so the room must have
 * a player id.
 */
#include "support/client/HudPlayer.h"

#include <gtest/gtest.h>

#include "battle/actor/ActorBase.h"
#include "battle/core/Placement.h"
#include "client/app/Services.h"

namespace test {
namespace {

// Time for a command to come back from the server, or for a menu to open or close.
constexpr double kSettleSeconds = 0.8;
// Added to an actor's feet, this puts the tap on its body instead of the ground it stands on.
constexpr qz::Point kAboveFeet{0, 20};

}  // namespace

battle::PlayerBattleData& HudPlayer::Purse() const {
  return Battle().economy[*Battle().room.playerId];
}

battle::Troop* HudPlayer::TroopOn(int tile) const {
  return battle::FindTroopOnTile(Battle(), *Battle().room.playerId, tile);
}

bool HudPlayer::SeesRefusal(qz::ErrorCode code) const {
  game_.GetApp();
  // The text's key is built from the code's number: a code of 12 would look up "error12".
  return game_.Shows(qz::w(fmt::format("error{}", qz::ToInt(code))));
}

void HudPlayer::ArmSlot(int slot) { game_.Tap(fmt::format("SoldierBtn_{}/Image_frame", slot)); }

void HudPlayer::TapTile(int tile) {
  game_.TapAt(ShowTroopTile(game_, tile));
  game_.Advance(kSettleSeconds);
}

void HudPlayer::Place(int slot, int tile) {
  ArmSlot(slot);
  TapTile(tile);
}

void HudPlayer::PlaceAltar(int tile) {
  game_.Tap("Button_hero");
  TapTile(tile);
}

void HudPlayer::TapActorOn(int tile) {
  TapBodyAt(Battle().gameMap.GetTroopTilePos(*Battle().room.playerId, tile).value());
}

void HudPlayer::TapActor(const battle::ActorBase& actor) { TapBodyAt(actor.GetPosition()); }

void HudPlayer::TapKing(qz::WorldType world) {
  TapBodyAt(Battle().gameMap.GetPlaces(world).king.value());
}

void HudPlayer::TapBodyAt(qz::Point feet) {
  client::MapView& map = SceneOf(game_).GetMap();
  map.LookAt(feet);
  game_.TapAt(map.GetWorldPosFromMapPos(feet + kAboveFeet));
  game_.Advance(kSettleSeconds);
}

void HudPlayer::OpenTechMenu() {
  game_.Tap("Button_tech");
  game_.Advance(kSettleSeconds);
}

void HudPlayer::Select(std::string_view menu, int tag) {
  engine::Node* button = game_.Find(menu).GetChildByTag(tag);
  // A missing button ends the method here, before the pointer is used, and nothing is tapped.
  ASSERT_NE(button, nullptr) << menu << " has no button " << tag;
  game_.Tap(*button);
}

void HudPlayer::SelectAndConfirm(std::string_view menu, int tag) {
  // The first tap selects the button and the second confirms it. No time is advanced between them,
  // only after both.
  Select(menu, tag);
  Select(menu, tag);
  game_.Advance(kSettleSeconds);
}

void HudPlayer::TapOutside() {
  game_.TapAt(game_.GetScene().GetSize().At({0.02, 0.3}));
  game_.Advance(kSettleSeconds);
}

}  // namespace test
