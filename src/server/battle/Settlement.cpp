/*
 * Turns the end of a battle into a verdict, rewards and a log entry. MakeVerdict builds what the
 * players are told, also for a battle without an end, while Owe queues a battle that counts.
 * PayNew, PayFor, PayWhenDue and OnStop differ in the debts they choose and share Pay, which runs
 * Settle inside Transact and keeps the debt if that fails. Settle sends each person's seat to
 * Forfeit or Reward, then logs the battle. Debts live in owed_, in memory, which is why OnStop
 * makes a last attempt.
 */
#include "server/battle/Settlement.h"

#include <cmath>

#include "rules/Constants.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "protocol/ActionFile.h"
#include "rules/BattleRecord.h"
#include "rules/Growth.h"
#include "rules/Log.h"
#include "rules/Players.h"
#include "server/Game.h"
#include "server/Lists.h"
#include "server/Text.h"
#include "server/battle/Loadout.h"
#include "server/battle/Room.h"

namespace server {
namespace {

using qz::RoomType;
using Totals = Ledger::Totals;

constexpr int kProtectedStars = 15;  // beginners lose no star up to here
// Games cache replays by name, also across servers, so a room's number alone would not do.
constexpr std::size_t kReplayNameBytes = 4;

struct ChestOdds {
  int chest;
  int percent;
};
constexpr ChestOdds kVictoryChests[] = {{40003, 70}, {40004, 24}, {40008, 6}};

// How long a settlement that could not be saved waits before the next try of them all.
constexpr Millis kRetryDelay = std::chrono::seconds(10);

// Without an end no seat has won, so all of them are shown a loss.
int StateOf(const war::BattleArenaProto& player, const std::optional<BattleEnd>& end) {
  const bool won = end && end->Won(player.stand());
  return qz::ToInt(won ? qz::GameState::Win : qz::GameState::Lose);
}

// Takes each share off the roll until nothing is left. A roll of 75 less 70 leaves 5, and less 24
// falls below zero, so it gives 40004. The shares must add up to 100, or the final return silently
// gives the first chest the remainder.
int DrawVictoryChest(Dice& dice) {
  int roll = dice.Between(1, 100);
  for (const auto& [chest, percent] : kVictoryChests) {
    roll -= percent;
    if (roll <= 0) return chest;
  }
  return kVictoryChests[0].chest;
}

void CountDeeds(Player& player, RoomType type, const Totals& totals, bool won) {
  player.Count(Deed::BattlePlayed);
  if (won) player.Count(Deed::BattleWon);
  if (type == RoomType::Double) player.Count(Deed::TeamBattlePlayed);
  if (type == RoomType::Arena) player.Count(Deed::ArenaBattlePlayed);
  player.Count(Deed::MonsterKilled, totals.kills);
  player.Count(Deed::MonsterSent, totals.monstersSent);
  for (const auto& [unitId, count] : totals.units) player.Count(Deed::UnitBuilt, count);
}

// `wood` comes separately because it is the referee's figure, while the totals are the ledger's.
void UpdateStats(Player& player, qz::BattleKind kind, const Totals& totals, int wood, bool won) {
  war::BattleStatsProto& stats = player.Stats(kind);
  stats.set_num(stats.num() + 1);
  if (won) {
    stats.set_win(stats.win() + 1);
    stats.set_star(stats.star() + 1);
  } else if (stats.star() > kProtectedStars) {
    // A loss at 16 stars leaves 15; a loss at 15 or fewer takes nothing.
    stats.set_star(stats.star() - 1);
  }
  // Compared after the star count has changed, so a win that sets a new best is caught at once.
  stats.set_max_star(std::max(stats.max_star(), stats.star()));
  stats.set_max_attack(std::max(stats.max_attack(), totals.peakPower));
  stats.set_max_gold(std::max(stats.max_gold(), totals.income));
  stats.set_max_crystal(std::max(stats.max_crystal(), wood));
  stats.set_max_skill(std::max(stats.max_skill(), totals.kills));
  player.Reach(Deed::BestStar, stats.star());
}

// Goes through the units in the player's record, so one that was built but is not in the record
// gains nothing.
void TrainUnits(Player& player, const Totals& totals, bool won) {
  for (war::RoleProto& unit : *player.record.mutable_units()) {
    const int count = CountIn(totals.units, unit.role_id());
    if (count == 0) continue;
    unit.set_num(unit.num() + count);
    player.TrainUnit(unit.role_id(), qz::GetBattleExp(count, won));
  }
}

void ScoreArenaRun(Player& player, bool won) {
  ArenaRun& run = *player.record.mutable_arena();
  // The bool adds as 0 or 1, so exactly one of the two counters moves.
  run.set_win(run.win() + won);
  run.set_lost(run.lost() + !won);
  player.Reach(Deed::BestArenaRun, run.win());
}

// A battle lost by breaking a rule counts as lost, and for nothing else.
void Forfeit(Player player, RoomType type) {
  if (type == RoomType::Friend) return;
  if (type == RoomType::Arena) return ScoreArenaRun(player, false);
  // Empty totals and no wood cannot raise a best figure, but the battle is still counted and may
  // cost a star.
  UpdateStats(player, KindOf(type), {}, 0, false);
}

void Reward(Game& game, Player player, RoomType type, const Totals& totals, int wood, bool won) {
  // Two friends could otherwise trade surrenders for the day's rewards.
  if (type == RoomType::Friend) return;
  CountDeeds(player, type, totals, won);
  // An arena battle stops here: it counts deeds and moves the run, but changes no stars, trains no
  // units and gives no chest.
  if (type == RoomType::Arena) return ScoreArenaRun(player, won);
  UpdateStats(player, KindOf(type), totals, wood, won);
  TrainUnits(player, totals, won);
  if (won) player.StoreChest(DrawVictoryChest(game.dice));
}

std::string DescribeArmy(const war::BattleArenaProto& player, const Totals& totals) {
  std::map<int, qz::RecordUnit> army;
  for (const auto& [id, count] : totals.units) {
    const auto* unit = FindBy(player.roleproto(), &war::RoleProto::role_id, id);
    // A unit that is missing from the lineup the player brought is recorded at level 1.
    if (count > 0) army[id] = {id, count, unit ? unit->level() : 1};
  }
  if (totals.hero != 0) army[totals.hero] = {totals.hero, 1, 1};
  return qz::MakeRecord(army);
}

bool IsDiskNearlyFull(const Game& game) {
  std::error_code error;
  const std::filesystem::space_info space = std::filesystem::space(game.settings.dataFolder, error);
  // If the free space cannot be read, the disk counts as having room and the write is attempted.
  return !error && space.available < game.settings.diskReserve;
}

// The replay's path; empty when it could not be written.
std::string SaveReplay(const Game& game, const Room& room) {
  std::string name =
      fmt::format("{}-{}.replay", room.Match().room_id(), RandomHex(kReplayNameBytes));
  if (IsDiskNearlyFull(game)) {
    qz::LogError("the disk is nearly full: the battle {} is kept without its replay",
                 room.Match().room_id());
    return "";
  }
  if (protocol::WriteActionFile(game.ReplayFolder() / name, room.Match(),
                                room.Turns().Everything())) {
    // The bare name, without the replay folder, is what the battle log stores as its path.
    return name;
  }
  qz::LogError("cannot write the replay {}", name);
  return "";
}

void Log(Game& game, const Room& room, const BattleEnd& outcome, std::int64_t end,
         const std::string& replay) {
  BattleLog log{.roomId = room.Match().room_id()};
  log.battle.set_path(replay);
  log.battle.set_room_type(qz::ToInt(room.Type()));
  // The start is put back from the end by the turns played, so that the list of recorded battles
  // shows the length that the result screen showed, without the loading before the first turn.
  const auto length = static_cast<std::int64_t>(std::ceil(room.EndTurn() * qz::TurnLength));
  // Rounded up to whole seconds: at a quarter second a turn, an end on turn 10 is 2.5 and counts
  // as 3. The start is never put before the room was opened.
  log.battle.set_c_time(std::max(room.OpenedAt(), end - length));
  log.battle.set_e_time(end);
  int bestStar = 0;
  for (const war::BattleArenaProto& player : room.Match().arenaprotos()) {
    war::DoubleBattleLogProto& entry = *log.battle.add_doublebattlelog();
    entry.set_uid(player.uid());
    entry.set_stand(player.stand());
    entry.set_name(player.name());
    entry.set_image(player.image_id());
    entry.set_star(player.star());
    entry.set_rank(player.rank());
    entry.set_roles(DescribeArmy(player, room.LedgerOf(player.stand()).GetTotals()));
    entry.set_result(StateOf(player, outcome));
    bestStar = std::max(bestStar, player.star());
  }
  // The best star goes along only for a ranked battle whose replay was written; otherwise the log
  // is added without one.
  const bool recommended = IsRanked(room.Type()) && !log.battle.path().empty();
  game.battleLogs.Add(log, recommended ? std::optional(bestStar) : std::nullopt);
}

}  // namespace

BattleEnd BattleEnd::ByWorld(const war::MatchSuccessResponse& match, qz::WorldType winner) {
  BattleEnd end;
  for (const war::BattleArenaProto& player : match.arenaprotos()) {
    if (qz::GetWorldByPlayerId(player.stand()) == winner) end.winners.insert(player.stand());
  }
  return end;
}

// `cheats` holds stands, not player ids. Every other seat wins, even one on the same side as a
// cheat, and if all seats cheated nobody wins.
BattleEnd BattleEnd::AgainstCheats(const war::MatchSuccessResponse& match, std::set<int> cheats) {
  BattleEnd end{.cheats = std::move(cheats)};
  for (const war::BattleArenaProto& player : match.arenaprotos()) {
    if (!end.Cheated(player.stand())) end.winners.insert(player.stand());
  }
  return end;
}

// Reads the ledgers and the room's wood figures, so the room must have stored the ruling's wood
// before it asks for the verdict.
war::BattleResultResponse MakeVerdict(const Room& room, const std::optional<BattleEnd>& end) {
  war::BattleResultResponse verdict;
  static const Totals kNothing;
  for (const war::BattleArenaProto& player : room.Match().arenaprotos()) {
    // What a seat that broke a rule claims to have done is shown as nothing, as it is paid.
    const bool cheated = end && end->Cheated(player.stand());
    const Totals& totals = cheated ? kNothing : room.LedgerOf(player.stand()).GetTotals();
    war::BattleResultProto& result = *verdict.add_result();
    result.set_uid(player.uid());
    result.set_state(StateOf(player, end));
    result.set_max_attack(totals.peakPower);
    result.set_max_crystal(cheated ? 0 : room.WoodEarned(player.stand()));
    result.set_max_income(totals.income);
    result.set_kill_role(totals.kills);
  }
  return verdict;
}

// The shared pointer keeps the room's ledgers and turns alive until the debt is paid. The end time
// is taken now, so a battle saved late is still logged with the time it ended.
void Settlements::Owe(std::shared_ptr<const Room> room, BattleEnd end) {
  owed_.push_back(
      {.room = std::move(room), .end = std::move(end), .endedAt = game_.calendar.Now()});
}

// Leaves out battles that have failed once; those wait for one of the other ways to pay.
void Settlements::PayNew() {
  Pay([](const Owed& owed) { return !owed.tried; });
}

// Does not wait for nextTry_. Each battle chosen is settled for all its seats, not just for this
// player.
void Settlements::PayFor(int player) {
  Pay([player](const Owed& owed) {
    return std::ranges::any_of(owed.room->Match().arenaprotos(),
                               [player](const auto& seated) { return seated.uid() == player; });
  });
}

// True means that a try was made, not that it succeeded. One nextTry_ serves all debts, so any
// later failure puts off the next round for them all.
bool Settlements::PayWhenDue() {
  if (owed_.empty() || game_.scheduler.Now() < nextTry_) return false;
  Pay([](const Owed&) { return true; });
  return true;
}

void Settlements::OnStop() {
  Pay([](const Owed&) { return true; });
  // Whatever is still owed after the last try is emptied out and logged by player, so that the
  // loss can be traced.
  for (const Owed& owed : std::exchange(owed_, {})) {
    std::vector<std::string> players;
    for (const war::BattleArenaProto& player : owed.room->Match().arenaprotos()) {
      if (player.uid() == 0) continue;
      const bool won = owed.end.Won(player.stand());
      players.push_back(fmt::format("the {} of player {} ({})", won ? "win" : "loss", player.uid(),
                                    player.name()));
    }
    qz::LogError("lost: battle {} could not be saved before the server stopped, and with it {}",
                 owed.room->Match().room_id(), fmt::join(players, " and "));
  }
}

template <typename Which>
void Settlements::Pay(Which which) {
  // Pay is walking owed_ and erasing from it, so a call made from within a settlement must not
  // start a second walk.
  if (paying_) return;
  paying_ = true;
  std::erase_if(owed_, [&](Owed& owed) {
    if (!which(owed)) return false;
    // Marked before the attempt, so that a failure is logged once and PayNew passes the battle
    // over from then on.
    const bool first = !std::exchange(owed.tried, true);
    // True removes the debt. On false it stays, with its replay name if one was already set, and
    // the next round is put off.
    if (game_.Transact([&] { Settle(owed); })) return true;
    nextTry_ = game_.scheduler.Now() + kRetryDelay;
    if (first) {
      qz::LogError("battle {} is kept until it can be saved", owed.room->Match().room_id());
    }
    return false;
  });
  paying_ = false;
}

// Runs as one piece of work inside Transact, because a retry goes through all the seats again from
// the beginning.
void Settlements::Settle(Owed& owed) {
  const Room& room = *owed.room;
  for (const war::BattleArenaProto& player : room.Match().arenaprotos()) {
    // A computer opponent has uid 0 and no record to edit, though Log still lists its seat.
    if (player.uid() == 0) continue;
    if (owed.end.Cheated(player.stand())) {
      Forfeit(game_.Edit(player.uid()), room.Type());
      continue;
    }
    Reward(game_, game_.Edit(player.uid()), room.Type(), room.LedgerOf(player.stand()).GetTotals(),
           room.WoodEarned(player.stand()), owed.end.Won(player.stand()));
  }
  // Written once: a try that fails keeps the file for the next.
  if (!owed.replay) owed.replay = SaveReplay(game_, room);
  // An empty replay name is logged too: the battle then counts in full but has nothing to play
  // back.
  Log(game_, room, owed.end, owed.endedAt, *owed.replay);
}

}  // namespace server
