// A battle on its map: the actors and effects that mirror it, and all that stands there only to be
// seen. It reads the battle and never changes it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "battle/Sides.h"
#include "client/battle/view/CGameTileMap.h"
#include "rules/enums/BattleEnums.h"

namespace battle {
class GameDataManager;
}  // namespace battle

namespace client {

class Stage;

class MapView final : public CGameTileMap {
 public:
  // The frame model of a farmer at work.
  static constexpr std::string_view kFarmerFigure = "tanji";
  static constexpr double kPanSpeed = 1000;

  explicit MapView(battle::GameDataManager& battle);

  // Where a seat of the world looks as its battle opens: at its King's edge of the map.
  static qz::Point GetHomeView(qz::WorldType world);

  // Over the actors and effects, in map pixels.
  Node& GetUINode() const { return *uiNode_; }
  Stage& GetStage() const { return *stage_; }

  // In map pixels, a world's King with his seat and the plate that names him; none without a King.
  std::optional<engine::Rect> GetKingReach(qz::WorldType world) const;
  // In map pixels, a world's army: each build tile in use with the figure that stands on it.
  std::vector<engine::Rect> GetArmy(qz::WorldType world) const;
  // In map pixels, the field a player builds in: each of his build tiles, and the figure that
  // stands on one in use.
  std::vector<engine::Rect> GetField(int playerId) const;
  // In map pixels: a build tile with the figure that stands or will stand on it, and his feet.
  struct TroopPlace {
    engine::Rect box;
    qz::Point feet;
  };
  // The player's build tile that the map point lies on, or on its figure.
  std::optional<TroopPlace> GetTroopPlace(int playerId, qz::Point mapPoint) const;

  // The markers on the own player's build tiles.
  void SetTroopTileVisible(bool visible);
  bool IsTroopTileVisible() const;
  // Pans to a King or to the centre. MapMoveType::Pos does nothing, and does not call back.
  void Highlight(qz::MapMoveType type, std::function<void()> callback = {},
                 double speed = kPanSpeed);

  // The figure of the farmer that makes the player's count `farmNum`.
  void AddFarmer(int playerId, int farmNum);
  void AddBuyMonsterAni(int monsterId, qz::WorldType world);
  void ClearBuyMonsterAni();
  // Announces the coming wave at each of the world's gates.
  void CreateTroopTip(qz::WorldType world);
  // The fog hides the other side only while there is a battle to fight.
  void LiftFog();
  // Stands each world's board where the home view of that world shows it whole, off every build
  // tile and King and clear of `covered` (what the interface draws, in screen units), as near its
  // King as that allows, a little smaller where that brings it nearer. A board keeps its place
  // while the window's shape still shows it there clear, at the largest size that it shows clear
  // there, unless the shape offers it a larger size elsewhere; where no place is clear it stays at
  // the map's own point for it.
  void PlaceBillboards(const std::vector<engine::Rect>& covered);
  // On the screen, the face of each board, where the names stand, with what stands on it, such as a
  // portrait's rank badge reaching over its edge.
  std::vector<engine::Rect> GetBoardFaces() const;

 private:
  // Puts a figure among the actors.
  Node& Stand(Owned<Node> figure, qz::Point place);
  void ShowWoodGain(int playerId, qz::Point farm);
  void ShowFog(qz::WorldType world);
  void ShowPlayerInfo();
  struct BoardStand {
    qz::Point place;  // the bottom centre, in map pixels
    double scale;
    double distance;  // from the King
  };
  static engine::Rect BoardBox(qz::Point place, Size board);
  bool IsClearForBoard(qz::WorldType world, const engine::Rect& box,
                       const std::vector<engine::Rect>& covered,
                       const std::vector<engine::Rect>& inSight) const;
  // The clear place nearest the King for a board of that size, at the scale that serves best.
  std::optional<BoardStand> FindBoardStand(qz::WorldType world, Size size,
                                           const std::vector<engine::Rect>& covered) const;
  // The clear place nearest the King for a board of that size at that scale.
  std::optional<BoardStand> FindBoardPlace(qz::WorldType world, Size size, double scale,
                                           const std::vector<engine::Rect>& covered) const;
  // In map pixels: what stands on the field and must stay in sight.
  std::vector<engine::Rect> KeptInSight() const;

  battle::GameDataManager& battle_;
  Node* tileNode_;
  Node* uiNode_;
  Stage* stage_;
  std::vector<NodeRef<>> buyMonsterAni_;
  NodeRef<> fog_;
  battle::PerWorld<NodeRef<>> boards_;
  battle::PerWorld<std::optional<BoardStand>> boardStands_;
};

}  // namespace client
