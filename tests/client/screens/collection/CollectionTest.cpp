/*
 * Puts state straight into the server, past the rules of play, so that a test can start from a
 * chosen wallet or battle history.
 */
#include "client/screens/collection/CollectionTest.h"

#include "server/Game.h"
#include "server/player/Player.h"

namespace client {

void CollectionTest::Hold(const std::vector<qz::ItemAmount>& items) {
  world.server.Edit(game.account, [&](server::Player& player) {
    // Assigns and never adds, and leaves unlisted items alone: lowering gold to 0 keeps the debris
    // held before.
    for (const auto& [id, num] : items) (*player.record.mutable_items())[id] = num;
  });
}

void CollectionTest::LogBattle(const std::vector<test::Account>& players, qz::TimeStamp end,
                               std::optional<qz::RoomType> room) {
  server::BattleLog log;
  log.battle.set_path("missing.bin");
  if (room) log.battle.set_room_type(qz::ToInt(*room));
  log.battle.set_c_time(end - 754);
  log.battle.set_e_time(end);
  for (int stand = 1; const test::Account& account : players) {
    war::DoubleBattleLogProto& seat = *log.battle.add_doublebattlelog();
    seat.set_uid(account.number);
    seat.set_name(account.username);
    seat.set_star(stand * 13);
    seat.set_roles(R"({"110":"3,1","1000":"5,2","1003":"8,3","1006":"2,1","1104":"1,12"})");
    // Odd stands win: seats 1, 2 and 3 get 1, 0 and 1. The counter must move last, in set_stand.
    seat.set_result(stand % 2);
    seat.set_stand(stand++);
  }
  world.server.WithGame([&](server::Game& server) {
    log.roomId = server.battleLogs.NewRoomId();
    server.battleLogs.Add(log, std::nullopt);
  });
}

}  // namespace client
