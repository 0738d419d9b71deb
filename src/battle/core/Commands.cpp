/*
 * Carries out a command by visiting its variant with an Executor made for the player it names.
 * Refusals come ahead of the first change, so an operator that returns false leaves the economy
 * and the map as they were. ExecuteCommand frames the visit with calls to the observer and books
 * the command's power. Prices come from the command for units and heroes, and from the tables or
 * constants for the King, monsters, farmers and tech. CheckCommand is the sender's side and
 * changes nothing.
 */
#include "battle/core/Commands.h"

#include "battle/GameDataManager.h"
#include "battle/actor/ActorManager.h"
#include "battle/actor/Hero.h"
#include "battle/actor/HeroAltar.h"
#include "battle/actor/King.h"
#include "battle/actor/Soldier.h"
#include "battle/core/Placement.h"
#include "battle/effect/EffectIds.h"
#include "battle/effect/EffectManager.h"
#include "rules/GameTables.h"
#include "rules/Players.h"

namespace battle {
namespace {

namespace cmd = qz::command;

// Carries out one player's command. Each operator tells whether the command stands.
class Executor {
 public:
  Executor(GameDataManager& battle, int playerId)
      : battle_(battle),
        tables_(battle.tables()),
        economy_(battle.economy),
        playerId_(playerId),
        world_(qz::GetWorldByPlayerId(playerId)),
        actors_(battle.ActorMng(world_)) {}

  bool operator()(const cmd::AddUnit& unit) {
    // Both tests come before the count, the payment and the placement, so a dropped command costs
    // nothing.
    if (!IsFree(unit.pos) || !tables_.actors.GetSoldierInfo(unit.id)) return false;
    ++economy_[playerId_].vUnitNum[unit.id];
    Pay(unit.coin);
    const BattleUnitData* owned = battle_.players.GetUnitData(playerId_, unit.id);
    Unveil(*PlaceSoldier(battle_, playerId_, unit.pos, unit.id, owned ? &owned->info : nullptr));
    return true;
  }

  // An upgrade is chosen for the unit as it stood: one sent again before the first came back
  // finds it raised already, and would raise it once more at the first step's price.
  bool operator()(const cmd::UpUnit& upgrade) {
    if (!HasTile(upgrade.pos)) return false;
    Troop* troop = FindTroopOnTile(battle_, playerId_, upgrade.pos);
    // Of two upgrades that both name level 1, the first raises the troop to 2, and the second
    // finds 2 and is dropped unpaid. An empty tile is let through, and the price is still taken.
    if (troop && troop->GetLevel() != upgrade.level) return false;
    Pay(upgrade.coin);
    if (troop) troop->LevelUp(upgrade.branch);
    return true;
  }

  bool operator()(const cmd::SellUnit& sale) {
    if (!HasTile(sale.pos)) return false;
    Troop* troop = FindTroopOnTile(battle_, playerId_, sale.pos);
    // The troop is gone already: the sale stands but credits nothing, so one sent twice refunds
    // once.
    if (!troop) return true;
    // Power and refund are read while the troop still stands, before BeSold.
    economy_.UpdatePower(-troop->GetPower(), playerId_);
    economy_.UpdateCoin(troop->GetRefund(), playerId_);
    troop->BeSold();
    if (troop->GetType() == qz::ActorType::Soldier) {
      // The count goes down under the id the soldier was built as, to match the one that AddUnit
      // raised. Heroes and altars were not counted there.
      const int builtAs = static_cast<Soldier*>(troop)->GetOriId();
      if (int* count = qz::FindIn(economy_[playerId_].vUnitNum, builtAs)) --*count;
    }
    return true;
  }

  bool operator()(const cmd::HeroBuild& altar) {
    if (!IsFree(altar.pos)) return false;
    Unveil(*PlaceHeroAltar(battle_, playerId_, altar.pos));
    return true;
  }

  bool operator()(const cmd::AddHero& hero) {
    if (!tables_.actors.GetHeroInfo(hero.id)) return false;
    Pay(hero.coin);
    if (HeroAltar* altar = actors_.FindHeroAltar(playerId_)) {
      // The altar is marked removed before the hero is put on the same tile, and is then still
      // read for the tile's id.
      altar->SetRemove(true);
      Hero& placed = *PlaceHero(battle_, playerId_, *altar->GetTroopTileId(), hero.id);
      battle_.EffMng().ShowOnMap(EffectId::kHeroArrival, placed.GetPosition());
      battle_.observer().OnActorBuilt(placed);
    }
    return true;
  }

  bool operator()(const cmd::UpHero& upgrade) {
    Pay(upgrade.coin);
    if (Hero* hero = actors_.FindHero(playerId_)) hero->LevelUp();
    return true;
  }

  bool operator()(const cmd::UpKing& upgrade) {
    const qz::KingLevelInfo* row = tables_.actors.GetKingLevelInfo();
    if (!row || !King::IsUpgradable(upgrade.type)) return false;
    Invest(row->cost, row->gold);
    if (King* king = actors_.FindKing()) king->LevelUp(upgrade.type, 1);
    return true;
  }

  bool operator()(const cmd::BuyMonster& monster) {
    const qz::MonBuyInfo* row = tables_.actors.GetMonBuyInfoByMonId(monster.id);
    if (!row) return false;
    // Common monsters are sold from the start, the others once the wave number reaches the
    // constant: if that is 10, wave 9 refuses and wave 10 sells.
    const bool isOnSale = row->type == qz::MonBuyInfo::kCommon ||
                          battle_.waves.GetCurWave() >= battle_.constants.BUY_SUPER_MONSTER_WAVE;
    if (!isOnSale) return false;
    battle_.waves.AddBuyMonster(monster.id, world_);
    // The cooldown belongs to the local seat, so it starts just on the client whose player bought.
    if (battle_.room.playerId == playerId_) battle_.seat.SetBuyMonsterCD(monster.id);
    Invest(row->cost, row->gold);
    return true;
  }

  bool operator()(const cmd::BuyFarmer&) {
    Pay(battle_.constants.FARMER_COIN);
    economy_.UpdateFarmer(1, playerId_);
    return true;
  }

  bool operator()(const cmd::UpTech&) {
    // Looks up the step after the current level: at level 2 it asks for row 3. Without such a row
    // nothing is paid.
    const qz::TechInfo* row = tables_.missions.GetTechInfo(economy_[playerId_].techLvl + 1);
    if (!row) return false;
    Pay(row->gold);
    economy_.UpdateWood(-row->wood, playerId_);
    economy_.UpdateTech(1, playerId_);
    return true;
  }

  bool operator()(const cmd::RefreshUnit& refresh) {
    economy_.UpdateWood(-static_cast<double>(refresh.wood), playerId_);
    // Raises the price of the next offer, which GetRefreshCost works out from this count.
    ++economy_[playerId_].iRefreshUnitTime;
    battle_.observer().OnUpdateRefreshUnit(playerId_);
    return true;
  }

  bool operator()(const cmd::Yield&) {
    King* king = actors_.FindKing();
    if (!king) return false;
    // Told before the King falls, so the notice precedes whatever his death sets off.
    if (battle_.room.selfWorld != world_) battle_.observer().OnOpponentYield();
    king->SetCurHp(0);
    king->OnDead(nullptr, std::nullopt);
    return true;
  }

  bool operator()(const cmd::KillMonster& report) {
    economy_.UpdateCoin(report.coin, playerId_);
    return true;
  }

  bool operator()(const cmd::WaveEnd& report) {
    economy_.UpdateCoin(report.coin, playerId_);
    return true;
  }

  // These concern the interface alone.
  bool operator()(const cmd::Chat&) { return true; }
  bool operator()(const cmd::AskYield&) { return true; }
  bool operator()(const cmd::Cure&) { return true; }
  bool operator()(const cmd::Unknown&) { return false; }

 private:
  bool HasTile(int tile) const {
    return battle_.gameMap.GetTroopTilePos(playerId_, tile).has_value();
  }

  // A placement sent again before the first came back finds its tile taken: one tile, one actor.
  bool IsFree(int tile) const { return battle_.gameMap.CheckPosCanTroop(playerId_, tile).IsFree(); }

  void Pay(double coins) { economy_.UpdateCoin(-coins, playerId_); }

  // Wood is spent at once for a lasting gain: with 100 and 5, wood falls by 100 and the income,
  // not the coins, grows by 5.
  void Invest(double wood, double income) {
    economy_.UpdateWood(-wood, playerId_);
    economy_.UpdateCoinReward(income, playerId_);
  }

  void Unveil(ActorBase& actor) {
    battle_.EffMng().AddSpawnEffect(actor, EffectId::kSpawnPuff);
    battle_.observer().OnActorBuilt(actor);
  }

  GameDataManager& battle_;
  const qz::GameTables& tables_;
  Economy& economy_;
  const int playerId_;
  // Must stay declared ahead of actors_, whose initialiser reads it.
  const qz::WorldType world_;
  ActorManager& actors_;
};

}  // namespace

void ExecuteCommand(GameDataManager& battle, const qz::BattleCommand& command) {
  if (!battle.players.Has(command.playerId)) return;
  // Called even for a command that is then dropped; OnCommand below follows for those that stand.
  battle.observer().OnCommandDue(command);
  if (!std::visit(Executor(battle, command.playerId), command.data)) return;
  if (command.Power() != 0) battle.economy.UpdatePower(command.Power(), command.playerId);
  battle.observer().OnCommand(command);
}

bool CheckCommand(const GameDataManager& battle, const qz::BattleCommand& command) {
  if (const auto* unit = std::get_if<cmd::AddUnit>(&command.data)) {
    return battle.gameMap.CheckPosCanTroop(command.playerId, unit->pos).IsFree();
  }
  if (const auto* upgrade = std::get_if<cmd::UpUnit>(&command.data)) {
    const Troop* troop = FindTroopOnTile(battle, command.playerId, upgrade->pos);
    // Stricter than the operator for UpUnit, which lets an empty tile pass.
    return troop && troop->GetLevel() == upgrade->level;
  }
  if (const auto* upgrade = std::get_if<cmd::UpKing>(&command.data)) {
    const King* king = battle.ActorMng(qz::GetWorldByPlayerId(command.playerId)).FindKing();
    return king && king->GetLevel(upgrade->type) < king->GetMaxLevel();
  }
  return true;
}

}  // namespace battle
