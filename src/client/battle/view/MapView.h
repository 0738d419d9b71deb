// A battle on its map: the actors and effects that mirror it, and all that stands there only to be
// seen. It reads the battle and never changes it.
#pragma once

#include <functional>
#include <vector>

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

  // Over the actors and effects, in map pixels.
  Node& GetUINode() const { return *uiNode_; }
  Stage& GetStage() const { return *stage_; }

  // The markers on the own player's build tiles.
  void SetTroopTileVisible(bool visible);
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

 private:
  // Puts a figure among the actors.
  Node& Stand(Owned<Node> figure, qz::Point place);
  void ShowWoodGain(int playerId, qz::Point farm);
  void ShowFog(qz::WorldType world);
  void ShowPlayerInfo();

  battle::GameDataManager& battle_;
  Node* tileNode_;
  Node* uiNode_;
  Stage* stage_;
  std::vector<NodeRef<>> buyMonsterAni_;
  NodeRef<> fog_;
};

}  // namespace client
