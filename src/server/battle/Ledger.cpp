/*
 * Decodes a seat's action, books its effect on the running totals and encodes it anew for the
 * turn. Accept checks the limits first, then lets the Book overload for the command's type refuse
 * it or, at a wave's end, fill in its coin. Tiles remember what was spent on them, and paid waves
 * and kill reports are remembered so that none counts twice.
 */
#include "server/battle/Ledger.h"

#include <algorithm>
#include <utility>

#include "server/Content.h"
#include "server/Text.h"

namespace server {
namespace {

namespace command = qz::command;

// Far beyond honest play. They keep a turn within one frame, a battle's history within a few
// megabytes, and every total within an int.
constexpr int kMaxCommandsPerTurn = 100;
constexpr std::size_t kMaxBytes = 400 * 1024;
constexpr int kMaxValue = 30'000;
constexpr std::size_t kMaxChatCharacters = 20;

}  // namespace

std::optional<war::ActionProto> Ledger::Accept(const war::ActionProto& action) {
  if (!IsWithinLimits(action)) return std::nullopt;
  // Counted before decoding, so malformed and refused commands use up the turn's allowance too.
  ++commandsThisTurn_;
  std::optional<qz::BattleCommand> decoded = qz::ParserAction(action);
  if (!decoded || !std::visit([this](auto& data) { return Book(data); }, decoded->data)) {
    return std::nullopt;
  }
  // Encoded from the decoded command rather than copied, so that a coin set by Book reaches the
  // turn.
  war::ActionProto accepted = qz::MakeAction(*decoded);
  bytesAccepted_ += accepted.ByteSizeLong();
  return accepted;
}

bool Ledger::IsWithinLimits(const war::ActionProto& action) const {
  const auto isSane = [](int value) { return value >= 0 && value <= kMaxValue; };
  // The bytes are compared before this action is added, so the last one accepted may carry the sum
  // past the limit.
  return commandsThisTurn_ < kMaxCommandsPerTurn && bytesAccepted_ < kMaxBytes &&
         std::ranges::all_of(action.data(), isSane);
}

void Ledger::Invest(int pos, int coin) {
  tiles_[pos].power += coin;
  totals_.power += coin;
  totals_.peakPower = std::max(totals_.peakPower, totals_.power);
}

bool Ledger::Book(const command::AddUnit& command) {
  tiles_[command.pos] = {.unit = command.id};
  Invest(command.pos, command.coin);
  if (content_.tables->actors.GetSoldierInfo(command.id)) ++totals_.units[command.id];
  return true;
}

bool Ledger::Book(const command::UpUnit& command) {
  Invest(command.pos, command.coin);
  return true;
}

// Gives back all that the tile took: a unit built for 100 and raised for 50 lowers power by 150,
// while peakPower stays. The tile is left blank, so selling it again takes off nothing.
bool Ledger::Book(const command::SellUnit& command) {
  const Tile sold = std::exchange(tiles_[command.pos], {});
  totals_.power -= sold.power;
  if (int* count = qz::FindIn(totals_.units, sold.unit)) --*count;
  return true;
}

bool Ledger::Book(const command::HeroBuild& command) {
  // Kept because the hero's later costs are booked on this tile.
  heroTile_ = command.pos;
  return true;
}

bool Ledger::Book(const command::AddHero& command) {
  if (content_.tables->actors.GetHeroInfo(command.id)) totals_.hero = command.id;
  Invest(heroTile_, command.coin);
  return true;
}

bool Ledger::Book(const command::UpHero& command) {
  Invest(heroTile_, command.coin);
  return true;
}

// The server knows only which waves have ended, so it allows the stronger monsters from the
// preparation of their wave on, a little before the games do.
bool Ledger::Book(const command::BuyMonster& command) {
  const qz::MonBuyInfo* offer = content_.tables->actors.GetMonBuyInfoByMonId(command.id);
  // With waves 1 and 2 paid, the wave under way is 3. An offer that is unknown or too early earns
  // no income, yet the command still passes.
  const int wave = wavesPaid_.empty() ? 1 : *wavesPaid_.rbegin() + 1;
  if (offer && (offer->type == qz::MonBuyInfo::kCommon ||
                wave >= content_.constants.BUY_SUPER_MONSTER_WAVE)) {
    totals_.income += offer->gold;
    ++totals_.monstersSent;
  }
  return true;
}

bool Ledger::Book(const command::UpKing&) {
  if (const qz::KingLevelInfo* upgrade = content_.tables->actors.GetKingLevelInfo()) {
    totals_.income += upgrade->gold;
  }
  return true;
}

bool Ledger::Book(const command::KillMonster& command) {
  if (!command.uniq) return false;
  const std::size_t report = *command.uniq;
  // Grows to fit the report: number 5 coming first makes six flags, five of them still unset.
  if (report >= killReports_.size()) killReports_.resize(report + 1);
  if (killReports_[report]) return false;
  killReports_[report] = true;
  totals_.kills += command.num;
  return true;
}

// The command names the wave to come; the one before it pays, once.
bool Ledger::Book(command::WaveEnd& command) {
  const int cleared = command.wave - 1;
  const auto* wave = qz::AtPosition(content_.tables->missions.GetTroopInfo(), cleared);
  // The wave is looked up before the insert, so an unknown one never enters wavesPaid_, from which
  // BuyMonster reads the progress.
  if (!wave || !wavesPaid_.insert(cleared).second) return false;
  command.coin = wave->reward + totals_.income;
  return true;
}

bool Ledger::Book(const command::Chat& command) {
  return command.id != 0 || IsPlainLine(command.text, kMaxChatCharacters);
}

}  // namespace server
