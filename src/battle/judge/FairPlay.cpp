/*
 * Finds out whether a command could have been sent honestly, by comparing it with what the
 * sender's game may have shown in the last kViewTurns turns. Views hold a player's purse, King,
 * wave and preparation turn by turn, occupant histories hold what stood on tiles and in the hero's
 * and altar's slots, and two running totals hold kills paid and kills reported. NoteFrame,
 * NoteKill and Note feed these; Judge only reads them, and answers with the foul in words or with
 * nothing. A command goes through Judge before Note, because Judge adds the command's own kills to
 * those already reported.
 */
#include "battle/judge/FairPlay.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/GameDataManager.h"
#include "battle/actor/ActorManager.h"
#include "battle/actor/Hero.h"
#include "battle/actor/King.h"
#include "battle/core/Placement.h"
#include "battle/judge/SenderChecks.h"
#include "rules/GameTables.h"
#include "rules/Players.h"

namespace battle {
namespace {

namespace cmd = qz::command;
using qz::ErrorCode;

// Reports are whole coins, cut down from what was earned; sums of fractions may differ by a hair.
constexpr double kRoundingSlack = 1e-6;

using qz::IsComputerSeat;

// Only a person's own controls send these: no action file holds them, and a mirror copies none.
bool IsPersonsOwn(const qz::BattleCommand& command) {
  return std::holds_alternative<cmd::Yield>(command.data) ||
         std::holds_alternative<cmd::AskYield>(command.data) ||
         std::holds_alternative<cmd::Chat>(command.data);
}

std::string Costs(int paid, int price, std::string_view what) {
  return fmt::format("pays {} for {} that costs {}", paid, what, price);
}

}  // namespace

FairPlay::FairPlay(const GameDataManager& battle, qz::RoomType playedAs, Seats judged)
    : battle_(battle), playedAs_(playedAs), judged_(judged) {
  for (int playerId = 1; playerId <= battle_.players.size(); ++playerId) {
    // A first view, so that a command sent before the first turn is over has something to be
    // judged by.
    views_[playerId].push_back(Now(playerId));
  }
}

int FairPlay::Turn() const { return battle_.turns.GetLockStepTurnID(); }

FairPlay::View FairPlay::Now(int playerId) const {
  View view{Turn(), battle_.economy[playerId], preparingThisTurn_, battle_.waves.GetCurWave()};
  if (const King* king = battle_.ActorMng(qz::GetWorldByPlayerId(playerId)).FindKing()) {
    for (const qz::Property property :
         {qz::Property::Atk, qz::Property::HP, qz::Property::Recovery}) {
      view.kingLevels[property] = king->GetLevel(property);
    }
  }
  return view;
}

// --- What the games could have seen ---

void FairPlay::NoteFrame() {
  // One preparing frame makes the whole turn count as preparing, since the game could have shown
  // it in that turn.
  preparingThisTurn_ = preparingThisTurn_ || battle_.IsPreparing();
  if (battle_.GetFrameCount() % qz::GameFramesPerLocksetpTurn != 0) return;
  for (auto& [playerId, views] : views_) {
    views.push_back(Now(playerId));
    if (std::ssize(views) > kViewTurns) views.pop_front();
  }
  preparingThisTurn_ = battle_.IsPreparing();
}

// A command is sent on a picture some turns old, so one view that allows it is enough, but the
// whole test has to pass in that single view. A player without views passes none.
bool FairPlay::AnyView(int playerId, const Test& test) const {
  const auto found = views_.find(playerId);
  return found != views_.end() && std::ranges::any_of(found->second, test);
}

// A computer's seat has its builds and purchases judged only under Seats::All.
bool FairPlay::IsJudged(int playerId) const {
  return judged_ == Seats::All || !IsComputerSeat(playedAs_, playerId);
}

int FairPlay::SenderOf(int playerId) const {
  return IsJudged(playerId) ? playerId : qz::GetSenderPlayerId(playedAs_, playerId);
}

std::vector<FairPlay::Occupant> FairPlay::Seen(const Slot& slot) const {
  std::vector<Occupant> seen;
  const auto found = occupants_.find(slot);
  if (found == occupants_.end()) return seen;
  const int oldest = Turn() - kViewTurns;
  for (const Occupant& occupant : found->second) {
    // Whoever came in this very turn has not been seen yet; whoever left is still seen until the
    // window has passed. Were kViewTurns 20, then at turn 100 an occupant gone at turn 81 would
    // count and one gone at 80 would not.
    if (occupant.from < Turn() && occupant.until > oldest) seen.push_back(occupant);
  }
  return seen;
}

// Tells whether all the slots were free together in one turn of the window, from `since` on. Slots
// free in different turns do not do, and a `since` that is not yet past gives false.
bool FairPlay::WasFree(std::initializer_list<Slot> slots, int since) const {
  for (int turn = std::max(since, Turn() - kViewTurns); turn < Turn(); ++turn) {
    const auto standsThen = [turn](const Occupant& occupant) {
      return occupant.from <= turn && turn < occupant.until;
    };
    const auto isFree = [&](const Slot& slot) {
      const auto found = occupants_.find(slot);
      return found == occupants_.end() || std::ranges::none_of(found->second, standsThen);
    };
    if (std::ranges::all_of(slots, isFree)) return true;
  }
  return false;
}

// An occupant holds its slot from `from` up to but not including `until`, and kStill marks one
// that is there now. A unit built at turn 10 and raised at turn 30 leaves one entry from 10 to 30
// and another from 30 to kStill.
void FairPlay::Refresh(const Slot& slot, std::optional<Occupant> now) {
  std::vector<Occupant>& history = occupants_[slot];
  Occupant* last = history.empty() || history.back().until != kStill ? nullptr : &history.back();
  if (last && now && last->id == now->id && last->level == now->level) return;
  // Closed before the push, which may move the entries that `last` points into.
  if (last) last->until = Turn();
  if (now) history.push_back({now->id, now->level, Turn(), kStill});
}

void FairPlay::RefreshArmy(int playerId, std::optional<int> tile) {
  const ActorManager& actors = battle_.ActorMng(qz::GetWorldByPlayerId(playerId));
  const auto standing = [](const Troop* troop) -> std::optional<Occupant> {
    if (!troop) return std::nullopt;
    return Occupant{.id = troop->GetData().id, .level = troop->GetLevel()};
  };
  if (tile) {
    std::optional<Occupant> now = standing(FindTroopOnTile(battle_, playerId, *tile));
    // A blocked tile with no troop gets a nameless occupant, or WasFree would take it for free.
    if (!now && !battle_.gameMap.CheckPosCanTroop(playerId, *tile).IsFree()) now = Occupant{};
    Refresh({playerId, *tile}, now);
  }
  Refresh({playerId, kHeroSlot}, standing(actors.FindHero(playerId)));
  // Only the altar's presence matters, so a fixed id stands for it.
  Refresh({playerId, kAltarSlot},
          actors.FindHeroAltar(playerId) ? std::optional(Occupant{.id = 1}) : std::nullopt);
}

// Runs after the command has taken effect, since the slots are read from the battle as it now is.
void FairPlay::Note(const qz::BattleCommand& command) {
  const int playerId = command.playerId;
  if (const auto* kills = std::get_if<cmd::KillMonster>(&command.data)) {
    reported_[playerId].gold += kills->coin;
    reported_[playerId].kills += kills->num;
  }
  std::optional<int> tile;
  if (const auto* unit = std::get_if<cmd::AddUnit>(&command.data)) tile = unit->pos;
  if (const auto* upgrade = std::get_if<cmd::UpUnit>(&command.data)) tile = upgrade->pos;
  if (const auto* sale = std::get_if<cmd::SellUnit>(&command.data)) tile = sale->pos;
  if (const auto* altar = std::get_if<cmd::HeroBuild>(&command.data)) {
    tile = altar->pos;
    altarTurns_[playerId] = Turn();
  }
  const bool isHero = std::holds_alternative<cmd::AddHero>(command.data) ||
                      std::holds_alternative<cmd::UpHero>(command.data);
  if (tile || isHero) RefreshArmy(playerId, tile);
  if (isHero) {
    if (const Hero* hero = battle_.ActorMng(qz::GetWorldByPlayerId(playerId)).FindHero(playerId)) {
      // The hero commands name no tile, so it is asked of the hero itself; the tile's history
      // would otherwise still show what stood there before.
      if (const auto& at = hero->GetTroopTileId()) RefreshArmy(playerId, *at);
    }
  }
}

// A kill by the player's own unit pays in full; one by a partner, the King or nobody pays half.
// The game of a person against a computer reports the computer's kills, all of them in full.
double FairPlay::ShareOf(int playerId, std::optional<int> killerId) const {
  const bool counts =
      IsComputerSeat(playedAs_, playerId) ? killerId.has_value() : killerId == playerId;
  return counts ? 1 : 0.5;
}

void FairPlay::NoteKill(qz::WorldType world, double gold, std::optional<int> killerId) {
  for (int playerId = 1; playerId <= battle_.players.size(); ++playerId) {
    if (qz::GetWorldByPlayerId(playerId) != world) continue;
    const double share = ShareOf(playerId, killerId);
    earned_[playerId].gold += gold * share;
    // Only a full share counts as a kill. Between two persons in one world, 10 gold bring the
    // killer's owner 10 and one kill, and the partner 5 and none.
    earned_[playerId].kills += share == 1 ? 1 : 0;
  }
}

// --- The rules ---

std::optional<std::string> FairPlay::Judge(const qz::BattleCommand& command) const {
  if (IsComputerSeat(playedAs_, command.playerId) && IsPersonsOwn(command)) {
    return "sends for the computer's seat what only a person sends";
  }
  if (!IsJudged(command.playerId)) return JudgeReport(command);
  // Each judge lets commands that are not its own pass, so they can be asked in turn.
  if (auto foul = JudgeArmy(command)) return foul;
  if (auto foul = JudgeInvestment(command)) return foul;
  return JudgeReport(command);
}

std::optional<std::string> FairPlay::JudgeBuild(int playerId, const std::optional<int>& coin,
                                                const std::optional<int>& power) const {
  const Price price{.power = power, .coin = coin};
  bool preparing = false;
  if (AnyView(playerId, [&](const View& view) {
        // The search stops at the first view that allows the build; when none does, all have been
        // visited and `preparing` is complete for the choice of words below.
        preparing = preparing || view.preparing;
        return CheckBuild(view.preparing, view.purse, price) == ErrorCode::SUCCESS;
      })) {
    return std::nullopt;
  }
  if (!preparing) return "changes the army after the preparation";
  return fmt::format("cannot pay {} coins", coin.value_or(0));
}

std::optional<std::string> FairPlay::JudgeTile(int playerId, int tile) const {
  if (!battle_.gameMap.GetTroopTilePos(playerId, tile)) {
    return fmt::format("builds on tile {}, which is not theirs", tile);
  }
  // Free now or in a recent turn: the sender may have seen the tile before it was taken.
  if (battle_.gameMap.CheckPosCanTroop(playerId, tile).IsFree() || WasFree({{playerId, tile}})) {
    return std::nullopt;
  }
  return fmt::format("builds on tile {}, which is taken", tile);
}

std::optional<std::string> FairPlay::JudgeArmy(const qz::BattleCommand& command) const {
  const qz::ActorInfoManager& rows = battle_.tables().actors;
  const int playerId = command.playerId;
  if (const auto* unit = std::get_if<cmd::AddUnit>(&command.data)) {
    const qz::ActorInfo* row = rows.GetSoldierInfo(unit->id);
    if (!row || !battle_.players.GetUnitData(playerId, unit->id)) {
      return fmt::format("builds unit {}, which is not theirs", unit->id);
    }
    if (unit->coin != row->cost) return Costs(unit->coin, row->cost, "a unit");
    if (auto foul = JudgeTile(playerId, unit->pos)) return foul;
    return JudgeBuild(playerId, row->cost);
  }
  if (const auto* upgrade = std::get_if<cmd::UpUnit>(&command.data)) {
    std::optional<int> price;
    // Seen leaves out what began this turn, so a unit just raised from level 1 to 2 is still
    // matched at level 1. Where several fit, the newest gives the price.
    for (const Occupant& seen : Seen({playerId, upgrade->pos})) {
      const qz::ActorInfo* form = rows.GetSoldierInfo(seen.id);
      const int* next = form ? qz::AtPosition(form->next_id, upgrade->branch) : nullptr;
      const qz::ActorInfo* row = next ? rows.GetSoldierInfo(*next) : nullptr;
      if (row && seen.level == upgrade->level) price = row->cost;
    }
    if (!price) {
      return fmt::format("upgrades a unit of level {} along branch {} on tile {}, which it has not",
                         upgrade->level, upgrade->branch, upgrade->pos);
    }
    if (upgrade->coin != *price) return Costs(upgrade->coin, *price, "an upgrade");
    return JudgeBuild(playerId, *price);
  }
  // A sale has no price, so only the preparation is tested.
  if (std::holds_alternative<cmd::SellUnit>(command.data)) return JudgeBuild(playerId, {});
  if (const auto* altar = std::get_if<cmd::HeroBuild>(&command.data)) {
    // The altar's button hides once it is used, and shows again when the game shows neither an
    // altar nor a hero of the player's.
    const int* last = qz::FindIn(altarTurns_, playerId);
    // Counts from the turn after the last altar command. With that at turn 50, a new one at 51 has
    // no turn to look at and is a foul; at 60, the turns from 51 on that are still in the window
    // are searched for one with neither altar nor hero.
    if (last && !WasFree({{playerId, kAltarSlot}, {playerId, kHeroSlot}}, *last + 1)) {
      return "builds a second altar or one beside its hero";
    }
    if (auto foul = JudgeTile(playerId, altar->pos)) return foul;
    return JudgeBuild(playerId, {});
  }
  if (const auto* hero = std::get_if<cmd::AddHero>(&command.data)) {
    const BattleHeroData* own = battle_.players.GetHeroData(playerId, hero->id);
    if (!own) return fmt::format("calls hero {}, who is not theirs", hero->id);
    if (hero->coin != own->info.cost) return Costs(hero->coin, own->info.cost, "a hero");
    if (Seen({playerId, kAltarSlot}).empty()) return "calls a hero without an altar";
    return JudgeBuild(playerId, own->info.cost, battle_.constants.ADD_HERO_POWER);
  }
  if (const auto* upgrade = std::get_if<cmd::UpHero>(&command.data)) {
    // Stands unless a hero that was seen gives a more exact foul or none; the first that fits in
    // level, price and purse clears the command.
    std::optional<std::string> foul = "raises a hero that it has not";
    for (const Occupant& seen : Seen({playerId, kHeroSlot})) {
      const qz::HeroLevelInfo* row = rows.GetHeroLevelInfo(seen.id);
      if (!row || seen.level >= Hero::kMaxLevel) continue;
      if (upgrade->coin != row->cost) {
        foul = Costs(upgrade->coin, row->cost, "a hero's level");
        continue;
      }
      // The power depends on the level that was seen, not on the hero's level now.
      foul = JudgeBuild(playerId, row->cost, GetHeroUpPower(seen.level, battle_.constants));
      if (!foul) return foul;
    }
    return foul;
  }
  return std::nullopt;
}

std::optional<std::string> FairPlay::JudgeInvestment(const qz::BattleCommand& command) const {
  const qz::Constants& rules = battle_.constants;
  const int playerId = command.playerId;
  const auto affords = [&](const Test& test, std::string_view what) -> std::optional<std::string> {
    if (AnyView(playerId, test)) return std::nullopt;
    return std::string(what);
  };
  if (const auto* monster = std::get_if<cmd::BuyMonster>(&command.data)) {
    const qz::MonBuyInfo* row = battle_.tables().actors.GetMonBuyInfoByMonId(monster->id);
    if (!row) return fmt::format("buys monster {}, which is not for sale", monster->id);
    const auto onSale = [&](const View& view) {
      return row->type == qz::MonBuyInfo::kCommon || view.wave >= rules.BUY_SUPER_MONSTER_WAVE;
    };
    if (!AnyView(playerId, onSale)) {
      return fmt::format("buys monster {} before it is for sale", monster->id);
    }
    return affords(
        [&](const View& view) {
          // Both have to hold in the same view: an early one with enough wood and a later one with
          // the right wave do not add up.
          return onSale(view) && CheckPrice(view.purse, {.wood = row->cost}) == ErrorCode::SUCCESS;
        },
        "cannot pay for the monster");
  }
  if (const auto* upgrade = std::get_if<cmd::UpKing>(&command.data)) {
    const qz::KingLevelInfo* row = battle_.tables().actors.GetKingLevelInfo();
    if (!row || !King::IsUpgradable(upgrade->type)) return "raises nothing of the King";
    const King* king = battle_.ActorMng(qz::GetWorldByPlayerId(playerId)).FindKing();
    // With no King the top is 0, so no level is below it and the command is a foul.
    const int top = king ? king->GetMaxLevel() : 0;
    const auto belowTop = [&](const View& view) {
      const int* level = qz::FindIn(view.kingLevels, upgrade->type);
      return (level ? *level : 0) < top;  // the King starts at level 0
    };
    if (!AnyView(playerId, belowTop)) return "raises the King beyond his top level";
    return affords(
        [&](const View& view) {
          return belowTop(view) &&
                 CheckPrice(view.purse, {.wood = row->cost}) == ErrorCode::SUCCESS;
        },
        "cannot pay for the King's upgrade");
  }
  if (std::holds_alternative<cmd::UpTech>(command.data)) {
    const qz::MissionInfoManager& missions = battle_.tables().missions;
    return affords(
        [&](const View& view) {
          // Each view is held to the row after its own tech level, as the level may differ between
          // them.
          return CheckUpTech(view.purse, missions.GetTechInfo(view.purse.techLvl + 1)) ==
                 ErrorCode::SUCCESS;
        },
        "cannot raise the tech level");
  }
  if (std::holds_alternative<cmd::BuyFarmer>(command.data)) {
    return affords(
        [&](const View& view) { return CheckBuyFarm(view.purse, rules) == ErrorCode::SUCCESS; },
        "cannot buy a farmer");
  }
  if (const auto* refresh = std::get_if<cmd::RefreshUnit>(&command.data)) {
    return affords(
        [&](const View& view) {
          // The price grows with iRefreshUnitTime: with a cost of 10 and an addition of 5, a count
          // of 2 makes it 20. The command must name the price of the same view whose purse pays
          // it.
          const int price =
              rules.REFRESH_COST + view.purse.iRefreshUnitTime * rules.REFRESH_COST_ADD;
          return refresh->wood == price &&
                 CheckRefreshUnit(view.purse, rules, price) == ErrorCode::SUCCESS;
        },
        fmt::format("pays {} wood for a new offer that it cannot have for that", refresh->wood));
  }
  return std::nullopt;
}

std::optional<std::string> FairPlay::JudgeReport(const qz::BattleCommand& command) const {
  const int playerId = command.playerId;
  if (const auto* kills = std::get_if<cmd::KillMonster>(&command.data)) {
    const auto earned = earned_.find(playerId);
    const Earned paid = earned == earned_.end() ? Earned{} : earned->second;
    const auto reported = reported_.find(playerId);
    const Earned claimed = reported == reported_.end() ? Earned{} : reported->second;
    // Totals are compared, not single kills, so one report may gather several. With 12.5 earned
    // and 8 reported, 4 more make 12 and pass, while 5 more make 13 and do not.
    if (claimed.gold + kills->coin > paid.gold + kRoundingSlack) {
      return fmt::format("reports {} coins of kills, where the battle has paid {:.0f} in all",
                         claimed.gold + kills->coin, paid.gold);
    }
    if (claimed.kills + kills->num > paid.kills) {
      return fmt::format("reports {} kills, where its units have made {}",
                         claimed.kills + kills->num, paid.kills);
    }
    return std::nullopt;
  }
  if (const auto* wave = std::get_if<cmd::WaveEnd>(&command.data)) {
    const WaveClock& waves = battle_.waves;
    // During preparation the current wave is over; otherwise only those before it are. The
    // command's `wave` is the one after the wave that ended: while wave 3 is fought 2 have ended,
    // so a report with 3 passes and one with 4 does not.
    const int cleared = waves.IsPreparing() ? waves.GetCurWave() : waves.GetCurWave() - 1;
    if (wave->wave - 1 > cleared || wave->wave < 2) {
      return fmt::format("reports the end of wave {}, where {} have ended", wave->wave - 1,
                         cleared);
    }
    const double reward = waves.GetWaveReward(wave->wave - 1, playerId);
    if (wave->coin > reward + kRoundingSlack) {
      return fmt::format("is paid {} coins for wave {}, which pays {:.0f}", wave->coin,
                         wave->wave - 1, reward);
    }
  }
  return std::nullopt;
}

}  // namespace battle
