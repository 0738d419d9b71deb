/*
 * Makes a random army record and then random commands that fit the battle as shown. Act rolls
 * whether to try anything, MakeCommand picks the kind, and the helpers pick a target and check it;
 * a failed check means no command this time, without a second try. All throws come from the
 * player's own dice, so the same seed and the same shown battles give the same commands. Besides
 * the dice, only the two altar flags carry over from one call to the next.
 */
#include "sim/RandomPlayer.h"

#include "battle/GameDataManager.h"
#include "battle/actor/ActorManager.h"
#include "battle/actor/Hero.h"
#include "battle/actor/King.h"
#include "battle/core/Placement.h"
#include "battle/judge/SenderChecks.h"
#include "battle/setup/ArmyRecords.h"
#include "rules/Constants.h"
#include "rules/GameTables.h"
#include "rules/Players.h"

namespace sim {
namespace {

namespace cmd = qz::command;
using qz::ErrorCode;

constexpr int kFewestTurnsPerCommand = 5;
constexpr int kMostTurnsPerCommand = 24;
constexpr int kMostUnitLevel = 30;

constexpr qz::Property kKingProperties[] = {qz::Property::HP, qz::Property::Atk,
                                            qz::Property::Recovery};

bool Passes(ErrorCode check) { return check == ErrorCode::SUCCESS; }

}  // namespace

RandomPlayer::RandomPlayer(const qz::GameTables& tables, int playerId, std::int64_t seed)
    : tables_(tables), playerId_(playerId) {
  dice_.Seed(seed);
  // Drawn once, so a player keeps its pace, quick or slow, for the whole battle.
  turnsPerCommand_ = dice_.Between(kFewestTurnsPerCommand, kMostTurnsPerCommand);
}

war::BattleArenaProto RandomPlayer::MakeRecord() {
  war::BattleArenaProto record;
  record.set_uid(playerId_);
  record.set_stand(playerId_);
  // The draws for map, heroes and units follow one another on the same dice: in another order, a
  // seed would give another army.
  record.set_map_id(AnyOf(tables_.missions.GetMapSkinInfo()).first);
  AddHeroes(record);
  for (const int unitId : tables_.strong.GetAllUnitId()) {
    war::RoleProto& unit = *record.add_roleproto();
    unit.set_role_id(unitId);
    unit.set_level(dice_.Between(1, kMostUnitLevel));
  }
  return record;
}

// The record id of a skill or hero is that of its row.
void RandomPlayer::AddHeroes(war::BattleArenaProto& record) {
  std::map<qz::HeroSkillType, std::vector<int>> skillsBySlot;
  for (const auto& [id, row] : tables_.skills.GetHeroSkillInfo()) {
    *record.add_skillproto() = battle::MakeSkillProto({id, id, dice_.Between(1, qz::kMaxStar)});
    // A slot enters the map together with its first skill, so no list is empty when AnyOf picks
    // from it below.
    skillsBySlot[row.type].push_back(id);
  }
  for (const auto& [id, row] : tables_.actors.GetHeroInfo()) {
    qz::HeroRecord hero{.id = id, .hid = id, .star = dice_.Between(1, qz::kMaxStar)};
    // One skill for each slot that occurs in the table; heroes may share a skill, as nothing is
    // taken out of the lists.
    for (const auto& [slot, skills] : skillsBySlot) hero.Slot(slot) = AnyOf(skills);
    *record.add_heroproto() = battle::MakeHeroProto(hero);
  }
}

std::optional<war::ActionProto> RandomPlayer::Act(const battle::GameDataManager& shown) {
  // At 10, one turn in ten on average gets past this line, and fewer give a command, since the
  // checks may still refuse.
  if (!OneIn(turnsPerCommand_)) return std::nullopt;
  const Command command = MakeCommand(shown);
  if (!command) return std::nullopt;
  return qz::MakeAction({playerId_, *command});
}

RandomPlayer::Command RandomPlayer::MakeCommand(const battle::GameDataManager& shown) {
  // Two tries in three go to the army. The six kinds below share the rest, 1/18 of all tries each.
  if (!OneIn(3)) return MakeArmyCommand(shown);
  const battle::PlayerBattleData& purse = shown.economy[playerId_];
  const qz::Constants& rules = shown.constants;
  switch (dice_.Between(1, 6)) {
    case 1:
      return BuyMonster(shown);
    case 2:
      return RaiseKing(shown);
    case 3:
      if (!Passes(battle::CheckBuyFarm(purse, rules))) return std::nullopt;
      return cmd::BuyFarmer{};
    case 4:
      // The check takes the row of the level to be reached: at level 2, that of level 3.
      if (!Passes(battle::CheckUpTech(purse, tables_.missions.GetTechInfo(purse.techLvl + 1)))) {
        return std::nullopt;
      }
      return cmd::UpTech{};
    case 5: {
      const int price = shown.economy.GetRefreshCost(playerId_);
      if (!Passes(battle::CheckRefreshUnit(purse, rules, price))) return std::nullopt;
      // The command carries the very price that was checked.
      return cmd::RefreshUnit{price};
    }
    default:
      // No check stands before this one, so a roll of 6 always gives a command.
      return cmd::AskYield{OneIn(2)};
  }
}

// Upgrades come twice as often, so that last forms and last hero levels are reached.
RandomPlayer::Command RandomPlayer::MakeArmyCommand(const battle::GameDataManager& shown) {
  const auto& tiles = shown.gameMap.GetTroopTiles(playerId_);
  if (tiles.empty()) return std::nullopt;
  // Drawn for every kind, though the hero commands make no use of it.
  const int tile = AnyOf(tiles).first;
  switch (dice_.Between(1, 7)) {
    case 1:
      return Build(shown, tile);
    case 2:
    case 3:
      return Upgrade(shown, tile);
    case 4:
      // A sale has no price, so the check gets an empty one, but like building it depends on the
      // preparation.
      if (!battle::FindTroopOnTile(shown, playerId_, tile) ||
          !Passes(battle::CheckBuild(shown.IsPreparing(), shown.economy[playerId_], {}))) {
        return std::nullopt;
      }
      return cmd::SellUnit{tile};
    case 5:
      return CallHero(shown);
    default:
      return RaiseHero(shown);
  }
}

RandomPlayer::Command RandomPlayer::Build(const battle::GameDataManager& shown, int tile) {
  if (!shown.gameMap.CheckPosCanTroop(playerId_, tile).IsFree()) return std::nullopt;
  const battle::ActorManager& actors = shown.ActorMng(qz::GetWorldByPlayerId(playerId_));
  // Now and then an altar, while there is neither one nor a hero.
  const bool hasAltarOrHero = actors.FindHeroAltar(playerId_) || actors.FindHero(playerId_);
  // The shown battle may lag behind the command. With an altar sent in turn 10 and shown from turn
  // 14, a call in turn 12 sees none, but altarSent_ still bars a second. A call in turn 20 sets
  // altarShown_, and once altar and hero are both gone, the next call clears both flags and an
  // altar may be sent again.
  altarShown_ = altarShown_ || hasAltarOrHero;
  if (altarShown_ && !hasAltarOrHero) altarSent_ = altarShown_ = false;
  // One try in four is for the altar. When it is barred the try is lost and does not turn into a
  // unit.
  if (OneIn(4)) {
    if (hasAltarOrHero || altarSent_ ||
        !Passes(battle::CheckBuild(shown.IsPreparing(), shown.economy[playerId_], {}))) {
      return std::nullopt;
    }
    altarSent_ = true;
    return cmd::HeroBuild{tile};
  }
  const auto& units = shown.players.GetUnitData(playerId_);
  if (units.empty()) return std::nullopt;
  const int unitId = AnyOf(units).first;
  // The player's units and the soldier table are separate sources, so a unit without a row is
  // passed over.
  const qz::ActorInfo* row = tables_.actors.GetSoldierInfo(unitId);
  if (!row || !Passes(battle::CheckBuild(shown.IsPreparing(), shown.economy[playerId_],
                                         {.coin = row->cost}))) {
    return std::nullopt;
  }
  return cmd::AddUnit{row->cost, unitId, tile};
}

RandomPlayer::Command RandomPlayer::Upgrade(const battle::GameDataManager& shown, int tile) {
  const battle::Troop* troop = battle::FindTroopOnTile(shown, playerId_, tile);
  // A tile can also hold a troop that is no soldier, and those have no upgrade here.
  if (!troop || troop->GetType() != qz::ActorType::Soldier) return std::nullopt;
  const std::vector<int>& branches = troop->GetData().next_id;
  // No successors means that the soldier has reached its last form.
  if (branches.empty()) return std::nullopt;
  const int branch = dice_.Between(1, std::ssize(branches));
  // The command counts branches from 1, the vector from 0: with successors {11, 12}, branch 2
  // costs what unit 12 costs.
  const qz::ActorInfo* next = tables_.actors.GetSoldierInfo(branches[branch - 1]);
  if (!next || !Passes(battle::CheckBuild(shown.IsPreparing(), shown.economy[playerId_],
                                          {.coin = next->cost}))) {
    return std::nullopt;
  }
  return cmd::UpUnit{next->cost, tile, troop->GetLevel(), branch};
}

RandomPlayer::Command RandomPlayer::CallHero(const battle::GameDataManager& shown) {
  const auto& heroes = shown.players.GetHeroData(playerId_);
  if (heroes.empty() ||
      !shown.ActorMng(qz::GetWorldByPlayerId(playerId_)).FindHeroAltar(playerId_)) {
    return std::nullopt;
  }
  const auto& [heroId, hero] = AnyOf(heroes);
  // Power and coin must both suffice, though the command names only the coin.
  const battle::Price price{.power = shown.constants.ADD_HERO_POWER, .coin = hero.info.cost};
  if (!Passes(battle::CheckBuild(shown.IsPreparing(), shown.economy[playerId_], price))) {
    return std::nullopt;
  }
  return cmd::AddHero{hero.info.cost, heroId};
}

RandomPlayer::Command RandomPlayer::RaiseHero(const battle::GameDataManager& shown) {
  const battle::Hero* hero = shown.ActorMng(qz::GetWorldByPlayerId(playerId_)).FindHero(playerId_);
  // Without a hero on the field, or with one at its highest level, there is nothing to raise.
  if (!hero || hero->GetLevel() >= battle::Hero::kMaxLevel) return std::nullopt;
  const qz::HeroLevelInfo* row = tables_.actors.GetHeroLevelInfo(hero->GetData().id);
  if (!row) return std::nullopt;
  // The power depends on the level the hero has now, the coin on its row in the table.
  const battle::Price price{.power = battle::GetHeroUpPower(hero->GetLevel(), shown.constants),
                            .coin = row->cost};
  if (!Passes(battle::CheckBuild(shown.IsPreparing(), shown.economy[playerId_], price))) {
    return std::nullopt;
  }
  return cmd::UpHero{row->cost};
}

RandomPlayer::Command RandomPlayer::BuyMonster(const battle::GameDataManager& shown) {
  const qz::MonBuyInfo& offer = AnyOf(tables_.actors.GetMonBuyInfo());
  // Common monsters are on sale in every wave, the others from the set wave on: if that were 10,
  // wave 9 would refuse and wave 10 accept.
  const bool onSale = offer.type == qz::MonBuyInfo::kCommon ||
                      shown.waves.GetCurWave() >= shown.constants.BUY_SUPER_MONSTER_WAVE;
  // Only the price is checked, not the preparation, so monsters are bought during the fighting
  // too.
  if (!onSale || !Passes(battle::CheckPrice(shown.economy[playerId_], {.wood = offer.cost}))) {
    return std::nullopt;
  }
  return cmd::BuyMonster{offer.id};
}

RandomPlayer::Command RandomPlayer::RaiseKing(const battle::GameDataManager& shown) {
  const qz::Property property = AnyOf(kKingProperties);
  const battle::King* king = shown.ActorMng(qz::GetWorldByPlayerId(playerId_)).FindKing();
  const qz::KingLevelInfo* row = tables_.actors.GetKingLevelInfo();
  // Each property has a level of its own, held against one common maximum. The cost comes from a
  // single row, whatever the level.
  if (!king || !row ||
      !Passes(battle::CheckUpKing(shown.economy[playerId_], king->GetLevel(property),
                                  king->GetMaxLevel(), row->cost))) {
    return std::nullopt;
  }
  return cmd::UpKing{property};
}

}  // namespace sim
