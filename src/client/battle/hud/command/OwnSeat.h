// The player at this client, for the controls that command: what the player has, and the one way
// in which a command leaves. Somebody who watches a replay has no seat, and none of these controls.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

#include "client/battle/BattleSession.h"
#include "client/battle/hud/command/CommandChecks.h"

namespace client::own {

inline int PlayerId() { return qz::gdMng->room.playerId.value(); }
inline const battle::PlayerBattleData& Purse() { return qz::gdMng->economy[PlayerId()]; }
battle::ActorManager& Actors();
// At the level to which the player has trained it, or else at level 1; nothing without a row.
std::optional<qz::ActorInfo> UnitInfo(int unitId);

// Whether a check has passed; if not, its refusal is shown.
bool Allows(qz::ErrorCode result);
// The same for CheckBuild. A want of power names the amount that it takes.
bool AllowsBuild(const Price& price);

void ShowBuildTiles(bool show);
bool AreBuildTilesShown();
// What a card over the field leaves in sight, in boxes of the screen, the most needed first: the
// build tiles of the own side (the player's and the teammate's), then the faces of the boards
// that name the players.
std::vector<std::vector<engine::Rect>> FieldInSight();
// Where two points of the map lie on the screen: they move whenever the field moves under the
// interface, with the camera or a new shape of the window.
std::pair<engine::Vec2, engine::Vec2> FieldOnScreen();
// The free build tile under a point of the screen. When there is none, the player is told why.
std::optional<int> PickBuildTile(qz::Point screenPoint);
// Whether a point of the screen lies on one of the player's build tiles, free or taken.
bool IsOnBuildTile(qz::Point screenPoint);

// Whether a mirror opponent repeats the command.
enum class Mirrored { No, Yes };
// Queues the command offline, and sends it otherwise. False when it is dropped for want of a link:
// the caller then shows no success and starts no cool-down.
bool Issue(const qz::BattleCommand::Data& command, Mirrored mirrored = Mirrored::No);

inline bool IsOnline() { return qz::gdMng->room.gameType == qz::GameType::Network; }

}  // namespace client::own
