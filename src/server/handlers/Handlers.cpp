/*
 * Builds the server's router by passing one Router through the Add function of each feature, so a
 * new feature needs its call here.
 */
#include "server/handlers/Handlers.h"

namespace server {

Router MakeRouter() {
  Router router;
  AddActivityRoutes(router);
  AddArenaRoutes(router);
  AddBattleRoutes(router);
  AddChestRoutes(router);
  AddCollectionRoutes(router);
  AddFriendRoutes(router);
  AddLobbyRoutes(router);
  AddMailRoutes(router);
  AddProfileRoutes(router);
  AddProgressRoutes(router);
  AddRankRoutes(router);
  AddStoreRoutes(router);
  return router;
}

}  // namespace server
