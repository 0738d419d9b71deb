/*
 * Turns two kinds of battle log into one PastBattle form and merges them for display. Each Take
 * rebuilds the list of its mode through the matching ReadBattle, and GetNewest joins copies of
 * both lists without changing them. Stands count from 1, so the player's own entry is
 * players[selfIndex - 1].
 */
#include "client/screens/collection/profile/BattleHistory.h"

#include <algorithm>
#include <optional>

#include "protocol/pb/RankProto.pb.h"
#include "rules/Constants.h"
#include "rules/enums/BattleEnums.h"

namespace client {
namespace {

// A log kept from before logs named their room was of a ranked battle of its size.
qz::RoomType RoomOf(const auto& log, qz::RoomType kept) {
  return log.has_room_type() ? static_cast<qz::RoomType>(log.room_type()) : kept;
}

PastPlayer ReadPlayer(const std::string& name, int star, int rank, const std::string& roles) {
  PastPlayer player{.name = name, .star = star, .rank = rank};
  for (const auto& [id, unit] : qz::ParserRecord(roles)) {
    // The record mixes the hero with the units, and only the id tells them apart.
    if (id < qz::kFirstUnitId) {
      player.hero = id;
    } else {
      player.units.push_back(unit);
    }
  }
  // The sort is stable, so units with an equal num stay in the order of the record.
  std::ranges::stable_sort(player.units, std::greater{}, &qz::RecordUnit::num);
  return player;
}

PastBattle ReadBattle(const war::BattleLogProto& log, int ownId) {
  PastBattle battle{
      .room = RoomOf(log, qz::RoomType::Single),
      .path = log.path(),
      .c_time = log.c_time(),
      .e_time = log.e_time(),
      .won = qz::Is(log.result(), qz::GameState::Win),
      .players = {ReadPlayer(log.u_name(), log.u_star(), log.u_rank(), log.u_roles()),
                  ReadPlayer(log.o_name(), log.o_star(), log.o_rank(), log.o_roles())}};
  // The log tells the result from the side of u. When the player is the other one, both the order
  // and the result are turned: a battle that u lost becomes won, and the player's entry moves to
  // the front, where the default selfIndex of 1 expects it.
  if (log.u_uid() != ownId) {
    std::ranges::reverse(battle.players);
    battle.won = !battle.won;
  }
  return battle;
}

// Nothing when the player is not in it.
std::optional<PastBattle> ReadBattle(const war::DoubleArenaPathProto& log, int ownId) {
  PastBattle battle{.type = qz::BattleKind::Double,
                    .room = RoomOf(log, qz::RoomType::Double),
                    .path = log.path(),
                    .c_time = log.c_time(),
                    .e_time = log.e_time(),
                    .selfIndex = 0};
  const auto& seats = log.doublebattlelog();
  for (int stand = 1; stand <= qz::kMaxPlayers; ++stand) {
    const auto seat = std::ranges::find(seats, stand, &war::DoubleBattleLogProto::stand);
    // Ending at the first empty stand keeps players[stand - 1] true for each entry; skipping a gap
    // would shift the later ones.
    if (seat == seats.end()) break;
    battle.players.push_back(ReadPlayer(seat->name(), seat->star(), seat->rank(), seat->roles()));
    if (seat->uid() != ownId) continue;
    battle.selfIndex = stand;
    battle.won = !qz::Is(seat->result(), qz::GameState::Lose);
  }
  // selfIndex began at 0, which is no stand, so 0 here means that ownId was not met.
  return battle.selfIndex != 0 ? std::optional(battle) : std::nullopt;
}

}  // namespace

void BattleHistory::Take(const war::SelLogsResponse& reply, int ownId) {
  // The reply is const, so the sort needs a copy.
  std::vector logs(reply.battlelog().begin(), reply.battlelog().end());
  std::ranges::sort(logs, std::greater{}, &war::BattleLogProto::id);
  singles_.clear();
  for (const war::BattleLogProto& log : logs) singles_.push_back(ReadBattle(log, ownId));
}

void BattleHistory::Take(const war::SelDoubleLogsResponse& reply, int ownId) {
  doubles_.clear();
  for (const war::DoubleArenaPathProto& log : reply.doublearenapath()) {
    if (const auto battle = ReadBattle(log, ownId)) doubles_.push_back(*battle);
  }
}

std::vector<PastBattle> BattleHistory::GetNewest() const {
  std::vector<PastBattle> battles = singles_;
  battles.insert(battles.end(), doubles_.begin(), doubles_.end());
  // Battles that ended at the same time keep their order, those of singles_ before those of
  // doubles_.
  std::ranges::stable_sort(battles, std::greater{}, &PastBattle::e_time);
  // 15 and 10 battles make 25, cut to 19. A shorter list must be left alone, as resize would pad
  // it with empty battles.
  if (std::ssize(battles) > kRows) battles.resize(kRows);
  return battles;
}

}  // namespace client
