// The features of the game server. Each file of this folder adds the routes of one.
#pragma once

#include "server/Game.h"
#include "server/Router.h"

namespace server {

// A request in hand: who sent it, to which game.
struct Call {
  const PlayerRecord& Record() const { return game.players.Get(player); }
  Player Edit() const { return game.Edit(player); }
  const qz::GameTables& Tables() const { return *game.content.tables; }
  const qz::Constants& Constants() const { return game.content.constants; }

  Game& game;
  int player;
};

void AddActivityRoutes(Router& router);
void AddArenaRoutes(Router& router);
void AddBattleRoutes(Router& router);
void AddChestRoutes(Router& router);
void AddCollectionRoutes(Router& router);
void AddFriendRoutes(Router& router);
void AddLobbyRoutes(Router& router);
void AddMailRoutes(Router& router);
void AddProfileRoutes(Router& router);
void AddProgressRoutes(Router& router);
void AddRankRoutes(Router& router);
void AddStoreRoutes(Router& router);

Router MakeRouter();

// Replaces the friends and applicants that the player's game holds.
void PushFriendLists(Game& game, int player);

}  // namespace server
