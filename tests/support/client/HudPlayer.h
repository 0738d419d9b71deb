// Plays a running battle through its interface, by taps alone.
#pragma once

#include <string_view>

#include "rules/enums/ErrorCode.h"
#include "support/client/Battles.h"

namespace battle {
class ActorBase;
class Troop;
}  // namespace battle

namespace test {

class HudPlayer {
 public:
  // Tags of the buttons of the rings and of the tech menu.
  static constexpr int kSell = 3;
  static constexpr int kSummon = 4;
  static constexpr int kRaiseHero = 1;
  static constexpr int kTech = 1;
  static constexpr int kFarmer = 2;

  explicit HudPlayer(Game& game) : game_(game) {}

  battle::GameDataManager& Battle() const { return BattleOf(game_); }
  battle::PlayerBattleData& Purse() const;
  battle::Troop* TroopOn(int tile) const;
  bool SeesRefusal(qz::ErrorCode code) const;

  // Each of these waits until what it has started is over, or a command has been carried out.
  void ArmSlot(int slot);
  void TapTile(int tile);
  void Place(int slot, int tile);
  void PlaceAltar(int tile);
  // Taps the actor, and lets its ring open.
  void TapActorOn(int tile);
  void TapActor(const battle::ActorBase& actor);
  void TapKing(qz::WorldType world);
  void OpenTechMenu();
  // `menu` is "CircleMenu", "HeroMenu", "KingMenu" or, for the tech menu, "bg".
  void Select(std::string_view menu, int tag);
  void SelectAndConfirm(std::string_view menu, int tag);
  // Taps a spot that no control covers.
  void TapOutside();

 private:
  void TapBodyAt(qz::Point feet);

  Game& game_;
};

}  // namespace test
