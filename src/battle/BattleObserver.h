// Everything that a battle announces to whoever shows it. What lasts (positions, looks, hit points,
// balances, live effects) is not announced but read from the battle.
//
// Calls come in the middle of a game frame. An observer may read the battle, queue commands and
// move the focus; whatever else it changed would split this client from its room. No answer is
// waited for, with one exception: OnKingFallen.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "rules/Point.h"
#include "rules/enums/BattleEnums.h"
#include "rules/enums/ErrorCode.h"

namespace qz {
struct BattleCommand;
}

namespace battle {

class ActorBase;
class King;
struct FightOverData;
struct TriggerEvent;

class BattleObserver {
 public:
  virtual ~BattleObserver() = default;

  // --- The clock ---

  // A network battle has caught up with its server, or a replay begins: flash and music.
  virtual void OnBattleStart() {}
  // A network battle has run out of turns, or goes on.
  virtual void OnWaitingForTurns(bool /*waiting*/) {}
  // Once in every game frame, after everything has moved and before the actors decide.
  virtual void OnGameFrame() {}

  // --- Actors ---

  // The actor stands on the map from this call to OnActorExit, and may be destroyed after that.
  // A fallen soldier or hero leaves, and enters again with the same tag for the next wave.
  virtual void OnActorEnter(ActorBase& /*actor*/) {}
  virtual void OnActorExit(ActorBase& /*actor*/) {}
  // The manager has swept the actor: ACTOR_REMOVE.
  virtual void OnActorRemove(qz::WorldType /*world*/, int /*tag*/) {}
  // A command has put a soldier, a hero altar or a hero on a build tile.
  virtual void OnActorBuilt(ActorBase& /*actor*/) {}
  // The own player's hero was sold: SELL_HERO.
  virtual void OnSellHero() {}
  virtual void OnKingBeHurt(qz::WorldType /*world*/) {}
  virtual void OnKingUpdate(King& /*king*/) {}

  // --- Words and sounds ---

  // "crit", "miss", or the picture name of a skill's word.
  virtual void OnBattleWord(const ActorBase& /*actor*/, std::string_view /*word*/) {}
  virtual void OnMagicBanner(std::string_view /*skillName*/, int /*heroId*/,
                             qz::WorldType /*world*/) {}
  // To be heard only if the map point is on the screen.
  virtual void OnSound(int /*soundId*/, qz::Point /*at*/) {}
  virtual void OnLoopSound(std::uint64_t /*key*/, int /*soundId*/, qz::Point /*at*/) {}
  virtual void OnStopSound(std::uint64_t /*key*/) {}

  // --- Answers to a tap on an actor ---

  // The menu of the actor's kind: King, soldier, or hero and altar.
  virtual void OnShowActorMenu(ActorBase& /*actor*/) {}
  // Null closes the panel.
  virtual void OnShowActorDetail(ActorBase* /*actor*/) {}
  virtual void OnRefused(qz::ErrorCode /*reason*/) {}

  // --- Commands and the economy ---

  // Before each command of a known player is carried out, whether it will be or not: for a referee.
  virtual void OnCommandDue(const qz::BattleCommand& /*command*/) {}
  // After each command that was carried out: ADD_HERO_ALTAR, SHOW_CHAT, ASK_YIELD and their like.
  virtual void OnCommand(const qz::BattleCommand& /*command*/) {}
  // A monster of the world has died and paid `gold` (handicaps applied), by the hand of a unit of
  // that player or of nobody's: what the players' reports of kills are measured against.
  virtual void OnMonsterKilled(qz::WorldType /*world*/, double /*gold*/,
                               std::optional<int> /*killerId*/) {}
  virtual void OnUpdateFarm(int /*playerId*/) {}
  virtual void OnUpdateTech(int /*playerId*/) {}
  virtual void OnUpdatePower(int /*playerId*/) {}
  virtual void OnUpdateIncome(int /*playerId*/) {}
  virtual void OnUpdateRefreshUnit(int /*playerId*/) {}
  // A player of another world than the own has surrendered.
  virtual void OnOpponentYield() {}

  // --- Waves ---

  // A bought monster waits in its buyer's world. Only purchases this seat may see are announced.
  virtual void OnAddBuyMonster(int /*monsterId*/, qz::WorldType /*buyerWorld*/) {}
  virtual void OnClearBuyMonsters() {}
  // Every world is clear and the plan has another wave: WAVE_END.
  virtual void OnWaveEnd(int /*nextWave*/) {}
  virtual void OnTrigger(const TriggerEvent& /*event*/) {}

  // --- The end ---

  // The loser is fixed and the battle paused. Pan to the King, call King::Collapse, play his death,
  // and call GameDataManager::SetLoser. Comes once in a battle.
  virtual void OnKingFallen(King& /*king*/) {}
  // Open the result screen and, except in a replay, announce FIGHT_WIN or FIGHT_LOSE.
  virtual void OnFightOver(const FightOverData& /*result*/) {}
};

}  // namespace battle
