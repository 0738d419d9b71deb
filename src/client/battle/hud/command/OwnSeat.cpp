/*
 * Answers questions about the seat of the player at this screen and sends its commands. Screen
 * points pass through the running scene's map before the battle's rules judge them. Some checks
 * tell the player why they refuse and others stay silent, so the choice between them matters to
 * callers.
 */
#include "client/battle/hud/command/OwnSeat.h"

#include "client/app/Services.h"
#include "client/battle/scene/BattleSceneBase.h"
#include "client/ui/toolkit/Toast.h"
#include "rules/GameTables.h"
#include "rules/Players.h"

namespace client::own {
namespace {

// Needs a running battle scene, as the pointer is not checked here.
MapView& Map() { return BattleSceneBase::GetRunning()->GetMap(); }

battle::TroopCheck CheckTileAt(qz::Point screenPoint) {
  const qz::Point mapPoint = Map().GetMapPosFromWorldPos(ToVec2(screenPoint));
  return qz::gdMng->gameMap.CheckPosCanTroop(PlayerId(), mapPoint);
}

}  // namespace

battle::ActorManager& Actors() { return qz::gdMng->ActorMng(qz::GetWorldByPlayerId(PlayerId())); }

std::optional<qz::ActorInfo> UnitInfo(int unitId) {
  // The player's own trained figures come first; the table serves units that have none.
  if (const auto* trained = qz::gdMng->players.GetUnitData(PlayerId(), unitId))
    return trained->info;
  return qz::Tables().strong.GetUnitFinalInfo(unitId);
}

// Not a pure test: each refusal shows a message, so it should be asked once per attempt.
bool Allows(qz::ErrorCode result) {
  if (result != qz::ErrorCode::SUCCESS) qz::alertErrorMsg(result);
  return result == qz::ErrorCode::SUCCESS;
}

bool AllowsBuild(const Price& price) {
  const qz::ErrorCode result = CheckBuild(qz::gdMng->IsPreparing(), Purse(), price);
  // A lack of power gets its own message with the amount needed, which requires price.power to be
  // set. Other results take the common path.
  if (result != qz::ErrorCode::POWER_NOT_ENOUGH) return Allows(result);
  qz::alert(qz::w("兵力不足，需要达到%d", *price.power), true);
  return false;
}

void ShowBuildTiles(bool show) { Map().SetTroopTileVisible(show); }

bool AreBuildTilesShown() {
  // Checks the scene itself rather than through Map(), so it can be asked while no battle runs.
  const BattleSceneBase* scene = BattleSceneBase::GetRunning();
  return scene && scene->GetMap().IsTroopTileVisible();
}

std::vector<std::vector<engine::Rect>> FieldInSight() {
  constexpr double kHalf = battle::TroopTile::kSize / 2;
  std::vector<engine::Rect> tiles;
  const qz::WorldType side = qz::GetWorldByPlayerId(PlayerId());
  for (int playerId = 1; playerId <= qz::gdMng->players.size(); ++playerId) {
    // Includes the tiles of a teammate, not just the player's own.
    if (qz::GetWorldByPlayerId(playerId) != side) continue;
    for (const auto& [index, tile] : qz::gdMng->gameMap.GetTroopTiles(playerId)) {
      // From centre to corners: a tile of size 40 centred on 100, 60 spans 80, 40 to 120, 80 on
      // the map.
      tiles.push_back(engine::Rect::Between(
          Map().GetWorldPosFromMapPos(tile.centre - qz::Point{kHalf, kHalf}),
          Map().GetWorldPosFromMapPos(tile.centre + qz::Point{kHalf, kHalf})));
    }
  }
  return {std::move(tiles), Map().GetBoardFaces()};
}

std::pair<engine::Vec2, engine::Vec2> FieldOnScreen() {
  constexpr qz::Point kFar{1000, 1000};
  // Two map points are enough to find the scale: if x runs from 100 to 600 on screen, one map unit
  // is 0.5 wide.
  return {Map().GetWorldPosFromMapPos({}), Map().GetWorldPosFromMapPos(kFar)};
}

std::optional<int> PickBuildTile(qz::Point screenPoint) {
  const battle::TroopCheck tile = CheckTileAt(screenPoint);
  return Allows(tile.result) ? std::optional(tile.index) : std::nullopt;
}

bool IsOnBuildTile(qz::Point screenPoint) {
  // Silent, and true also for a tile that refuses troops for another reason, where PickBuildTile
  // would show a message.
  return CheckTileAt(screenPoint).result != qz::ErrorCode::POS_INVALID;
}

bool Issue(const qz::BattleCommand::Data& command, Mirrored mirrored) {
  // Refuses without a message; true means that the command was handed on, not that it was carried
  // out.
  if (!BattleSession::GetInstance().CanSendCommands()) return false;
  if (mirrored == Mirrored::Yes) {
    qz::gdMng->SendUnitCommand(command);
  } else {
    qz::gdMng->SendCommand(command);
  }
  return true;
}

}  // namespace client::own
