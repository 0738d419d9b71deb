/*
 * Builds the message that opens a match, and draws an offer from a player's units. MakeMatch turns
 * each player's record into an entry, adds a computer opponent in AI and mirror rooms, and numbers
 * the entries last. Names, portraits and offers come from dice, so changing the order of the draws
 * changes what the same dice yield.
 */
#include "server/battle/Loadout.h"

#include "server/Game.h"
#include "server/Lists.h"

namespace server {
namespace {

using qz::RoomType;

// Arena players meet on equal terms: drafted units only, all at their first level.
void BringArenaRun(const ArenaRun& run, war::BattleArenaProto& player) {
  // Drops the units copied from the record; heroes and skills stay as they were.
  player.clear_roleproto();
  for (const int unitId : run.lineup()) {
    war::RoleProto& unit = *player.add_roleproto();
    unit.set_role_id(unitId);
    unit.set_level(1);
  }
  player.set_win(run.win());
  // The run's own figures replace the overall ones: 3 wins and 1 loss give 4 battles.
  player.set_num(run.win() + run.lost());
}

war::BattleArenaProto MakePlayer(PlayerStore& players, int id, RoomType type) {
  const PlayerRecord& record = players.Get(id);
  const qz::BattleKind kind = KindOf(type);
  const war::BattleStatsProto& stats = StatsOf(record, kind);

  war::BattleArenaProto player;
  player.set_uid(id);
  player.set_name(record.user().name());
  player.set_image_id(record.user().image_id());
  player.set_star(stats.star());
  player.set_rank(players.PlaceOf(id, kind));
  player.set_num(stats.num());
  player.set_win(stats.win());
  *player.mutable_heroproto() = record.heroes();
  *player.mutable_skillproto() = record.skills();
  *player.mutable_roleproto() = record.units();
  // The skin in use for this kind of battle decides the map; without one, map_id stays unset.
  if (const auto* skin = FindBy(record.skins(), &war::MapSkinProto::use, qz::ToInt(kind))) {
    player.set_map_id(skin->map_id());
  }
  if (type == RoomType::Arena) BringArenaRun(record.arena(), player);
  return player;
}

int DrawPortrait(const qz::GameTables& tables, int star, Dice& dice) {
  std::vector<int> portraits;
  for (const auto& [id, portrait] : tables.commanders.GetAllPortraitInfo()) {
    // The stars are those copied from the player, so the computer shows no portrait that takes
    // more. With none to choose from, the result is 0 and no die is thrown.
    if (portrait.unlock.count <= star) portraits.push_back(id);
  }
  return portraits.empty() ? 0 : dice.Pick(portraits);
}

// It copies the player's loadout; in an AI room the game replaces that with its action file's.
war::BattleArenaProto MakeComputer(Game& game, war::BattleArenaProto player) {
  const qz::GameTables& tables = *game.content.tables;
  const auto draw = [&game](int count) { return game.dice.Between(1, count); };
  player.set_uid(0);
  player.set_name(tables.commanders.GetRandomName(draw, game.content.constants.NAME_MAX_LEN));
  player.set_image_id(DrawPortrait(tables, player.star(), game.dice));
  return player;
}

}  // namespace

war::MatchSuccessResponse MakeMatch(Game& game, RoomType type, const std::vector<int>& players) {
  war::MatchSuccessResponse match;
  match.set_room_id(game.battleLogs.NewRoomId());
  match.set_type(qz::ToInt(type));
  for (const int id : players) *match.add_arenaprotos() = MakePlayer(game.players, id, type);
  if (type == RoomType::AI || type == RoomType::Mirror) {
    // Copies the first entry, so these room types need at least one player.
    war::BattleArenaProto computer = MakeComputer(game, match.arenaprotos(0));
    *match.add_arenaprotos() = std::move(computer);
  }
  int stand = 0;
  // Numbered from 1 once all entries are in, so a lone player is 1 and the computer 2.
  for (war::BattleArenaProto& player : *match.mutable_arenaprotos()) player.set_stand(++stand);
  return match;
}

std::vector<int> DrawOffer(const war::BattleArenaProto& player, const Content& content,
                           Dice& dice) {
  // Being sorted, the map puts the offer in ascending order of position, whatever the order of the
  // player's units. Units at positions 3, 1 and 1 give two picks: one of the pair at 1, then the
  // one at 3.
  std::map<int, std::vector<int>> bySlot;
  for (const war::RoleProto& unit : player.roleproto()) {
    // A unit without strength data has no position and is never offered.
    if (const auto* info = content.tables->strong.GetSoldierStrongInfo(unit.role_id())) {
      bySlot[info->position].push_back(unit.role_id());
    }
  }
  std::vector<int> offer;
  offer.reserve(bySlot.size());
  for (const auto& [slot, units] : bySlot) offer.push_back(dice.Pick(units));
  return offer;
}

}  // namespace server
