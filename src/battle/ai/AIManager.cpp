/*
 * Replays a script as the commands of one player. The constructor indexes the actions by wave and
 * by turn within the wave; Update asks Next for the current turn's action, which MakeCommand
 * completes with costs and levels from the tables and the battle. The two OnCommand methods
 * maintain the mark that keeps actions of an earlier visit from being sent again.
 */
#include "battle/ai/AIManager.h"

#include "battle/GameDataManager.h"
#include "battle/actor/ActorManager.h"
#include "battle/actor/Hero.h"
#include "battle/core/Placement.h"
#include "rules/GameTables.h"
#include "rules/Log.h"
#include "rules/Players.h"

namespace battle {
namespace {

namespace cmd = qz::command;

// The return type converts to an empty Command, so a single return statement logs the reason and
// gives up the action.
std::nullopt_t Fail(std::string_view reason) {
  qz::LogInfo("AIManager: {}", reason);
  return std::nullopt;
}

}  // namespace

AIManager::AIManager(GameDataManager& battle, const AIScript& script, int playerId)
    : battle_(battle), playerId_(playerId) {
  for (int wave = 1; wave <= std::ssize(script); ++wave) {
    // Waves count from 1 and the script from 0. Two actions on the same turn of a wave share a
    // key, and the later one replaces the earlier.
    for (const AIAction& action : script[wave - 1]) vActions_[{wave, action.turnID}] = action;
  }
}

void AIManager::OnCommandFiled(const qz::BattleCommand& command, int turn) {
  // The mark only rises, whatever order the turns come in. After this client has sent something it
  // stays put; otherwise a command filed at turn 12 would suppress scripted actions up to 12 that
  // are still to be sent.
  if (command.playerId == playerId_ && !hasSent_) iDoneAIFrameId_ = std::max(iDoneAIFrameId_, turn);
}

void AIManager::OnCommandSent(const qz::BattleCommand& command) {
  if (command.playerId == playerId_) hasSent_ = true;
}

void AIManager::Update(int wave, int turn) {
  if (auto command = Next(wave, turn)) battle_.SendCommands(std::array{std::move(*command)});
}

std::optional<qz::BattleCommand> AIManager::Next(int wave, int turn) {
  // This comes before the check for done turns, so that the start of a wave is noted even while
  // its first actions are skipped. If Next first sees the wave at turn 200, an action with turnID
  // 15 is due at turn 215.
  if (wave > curWave_) {
    curWave_ = wave;
    curWaveStartTurnId_ = turn;
  }
  if (turn <= iDoneAIFrameId_) return std::nullopt;
  const AIAction* action = qz::FindIn(vActions_, std::pair{wave, turn - curWaveStartTurnId_});
  if (!action) return std::nullopt;
  Command command = MakeCommand(*action);
  // A failed action is not tried again, as its key matches this one turn only.
  if (!command) return std::nullopt;
  return qz::BattleCommand{playerId_, std::move(*command)};
}

AIManager::Command AIManager::MakeCommand(const AIAction& action) const {
  using enum qz::CommandType;
  const qz::ActorInfoManager& rows = battle_.tables().actors;
  switch (action.type) {
    case AddUnit: {
      const qz::ActorInfo* unit = rows.GetSoldierInfo(action.id);
      if (!unit) return Fail("AddUnit fail,id not exist");
      return cmd::AddUnit{unit->cost, action.id, action.pos};
    }
    case AddHero: {
      const qz::ActorInfo* hero = rows.GetHeroInfo(action.id);
      if (!hero) return Fail("AddHero fail,id not exist");
      return cmd::AddHero{hero->cost, action.id};
    }
    case BuyMonster:
      if (!rows.GetMonBuyInfoByMonId(action.id)) return Fail("BuyMonster fail,id not exist");
      return cmd::BuyMonster{action.id};
    case UpUnit:
      return MakeUpUnit(action);
    case UpHero:
      return MakeUpHero();
    case UpTech:
      return MakeUpTech();
    case SellUnit:
      return cmd::SellUnit{action.pos};
    case HeroBuild:
      return cmd::HeroBuild{action.pos};
    case UpKing:
      return cmd::UpKing{action.property};
    case BuyFarmer:
      return cmd::BuyFarmer{};
    case RefreshUnit:
      return cmd::RefreshUnit{battle_.economy.GetRefreshCost(playerId_)};
    default:
      return std::nullopt;
  }
}

AIManager::Command AIManager::MakeUpUnit(const AIAction& action) const {
  const Troop* unit = FindTroopOnTile(battle_, playerId_, action.pos);
  if (!unit) return Fail("UpUnit fail,soldier not exist");
  // The branch counts from 1. One that next_id lacks gives null and fails in the same way as an id
  // without a row.
  const int* nextId = qz::AtPosition(unit->GetData().next_id, action.branch);
  const qz::ActorInfo* next = nextId ? battle_.tables().actors.GetSoldierInfo(*nextId) : nullptr;
  if (!next) return Fail("UpUnit fail,branch not exist");
  // The cost is that of the next form, while the level is the one the unit has before the upgrade.
  return cmd::UpUnit{next->cost, action.pos, unit->GetLevel(), action.branch};
}

AIManager::Command AIManager::MakeUpHero() const {
  const Hero* hero = battle_.ActorMng(qz::GetWorldByPlayerId(playerId_)).FindHero(playerId_);
  const auto* row = hero ? battle_.tables().actors.GetHeroLevelInfo(hero->GetID()) : nullptr;
  if (!row) return Fail("UpHero fail,hero not exist");
  return cmd::UpHero{row->cost};
}

AIManager::Command AIManager::MakeUpTech() const {
  // The row looked for is that of the level to be reached: at level 2, row 3 must exist.
  const int level = battle_.economy[playerId_].techLvl + 1;
  if (battle_.tables().missions.GetTechInfo(level)) return cmd::UpTech{};
  return Fail(fmt::format("UpTech fail, level = {}", level));
}

}  // namespace battle
