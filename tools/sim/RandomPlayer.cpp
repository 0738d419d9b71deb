#include "sim/RandomPlayer.h"

#include <limits>

#include "battle/setup/ArmyRecords.h"
#include "rules/Constants.h"
#include "rules/GameTables.h"

namespace sim {
namespace {

namespace cmd = qz::command;

constexpr int kFewestTurnsPerCommand = 5;
constexpr int kMostTurnsPerCommand = 24;
constexpr int kCommandsPerGarbled = 6;
// Most calls for a hero find no altar, or the map would fill with heroes.
constexpr int kHeroCallsPerAltar = 8;

constexpr int kBuildTiles = 30;
constexpr int kMostCoins = 200;
constexpr int kMostBranches = 2;
constexpr int kMostUnitLevel = 30;

// Values that mean something else, nothing, or too much.
constexpr int kOddValues[] = {
    0, -1, 1, 3, 17, 5001, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
constexpr int kBeyondLastType = qz::ToInt(qz::CommandType::AskYield) + 2;

constexpr qz::Property kKingProperties[] = {qz::Property::HP, qz::Property::Atk,
                                            qz::Property::Recovery};

}  // namespace

RandomPlayer::RandomPlayer(const qz::GameTables& tables, int playerId, std::int64_t seed)
    : tables_(tables), playerId_(playerId) {
  dice_.Seed(seed);
  turnsPerCommand_ = dice_.Between(kFewestTurnsPerCommand, kMostTurnsPerCommand);
}

war::BattleArenaProto RandomPlayer::MakeRecord() {
  war::BattleArenaProto record;
  record.set_uid(playerId_);
  record.set_stand(playerId_);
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
    skillsBySlot[row.type].push_back(id);
  }
  for (const auto& [id, row] : tables_.actors.GetHeroInfo()) {
    qz::HeroRecord hero{.id = id, .hid = id, .star = dice_.Between(1, qz::kMaxStar)};
    for (const auto& [slot, skills] : skillsBySlot) hero.Slot(slot) = AnyOf(skills);
    *record.add_heroproto() = battle::MakeHeroProto(hero);
  }
}

std::optional<war::ActionProto> RandomPlayer::Act() {
  if (!OneIn(turnsPerCommand_)) return std::nullopt;
  war::ActionProto action = qz::MakeAction({playerId_, MakeCommand()});
  if (OneIn(kCommandsPerGarbled)) Garble(action);
  return action;
}

// Braced lists are evaluated in order, so every compiler throws the same dice.
qz::BattleCommand::Data RandomPlayer::MakeCommand() {
  if (!OneIn(3)) return MakeArmyCommand();
  const qz::BattleCommand::Data choices[] = {
      cmd::BuyMonster{AnyOf(tables_.actors.GetMonBuyInfo()).id},
      cmd::UpKing{AnyOf(kKingProperties)},
      cmd::BuyFarmer{},
      cmd::UpTech{},
      cmd::RefreshUnit{dice_.Between(0, kMostCoins)},
      cmd::AskYield{OneIn(2)},
  };
  return AnyOf(choices);
}

// Upgrades are listed twice, so that last forms and last hero skills are reached.
qz::BattleCommand::Data RandomPlayer::MakeArmyCommand() {
  const int coin = dice_.Between(0, kMostCoins);
  const int tile = dice_.Between(1, kBuildTiles);
  const cmd::UpUnit upgrade{coin, tile, 1, dice_.Between(1, kMostBranches)};
  const qz::BattleCommand::Data choices[] = {
      cmd::AddUnit{coin, AnyOf(tables_.actors.GetSoldierInfos()).first, tile},
      upgrade,
      upgrade,
      cmd::SellUnit{tile},
      OneIn(kHeroCallsPerAltar) ? qz::BattleCommand::Data(cmd::HeroBuild{tile})
                                : cmd::AddHero{coin, AnyOf(tables_.actors.GetHeroInfo()).first},
      cmd::UpHero{coin},
      cmd::UpHero{coin},
  };
  return AnyOf(choices);
}

void RandomPlayer::Garble(war::ActionProto& action) {
  if (OneIn(4)) action.set_uid(AnyOf(kOddValues));
  if (OneIn(2))
    action.set_type(dice_.Between(qz::ToInt(qz::CommandType::AddUnit), kBeyondLastType));
  for (int& value : *action.mutable_data()) {
    if (OneIn(3)) value = AnyOf(kOddValues);
  }
  if (OneIn(4) && action.data_size() > 0) action.mutable_data()->RemoveLast();
  while (OneIn(2)) action.add_data(AnyOf(kOddValues));
}

}  // namespace sim
