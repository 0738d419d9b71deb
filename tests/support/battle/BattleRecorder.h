// Notes what a battle announces and what it sends.
#pragma once

#include <string>
#include <vector>

#include "battle/BattleLink.h"
#include "battle/BattleObserver.h"
#include "battle/FightOverData.h"
#include "battle/TriggerEvent.h"
#include "rules/BattleCommand.h"

namespace test {

// The callbacks are private here: the battle reaches them through its two base interfaces, and a
// test reads the public lists. The lists only grow, so a test that cares about a single phase
// should clear them or compare against an earlier count.
class BattleRecorder final : public battle::BattleObserver, public battle::BattleLink {
 public:
  // How often this line is in `events`.
  int Count(const std::string& event) const;
  // Of all messages, in order.
  std::vector<qz::BattleCommand> SentCommands() const;

  // One line each, with the tags, ids and worlds as numbers: "enter 3", "word 3 crit", "sound 201".
  std::vector<std::string> events;
  // Kept whole instead of as text, so Count does not see triggers.
  std::vector<battle::TriggerEvent> triggers;
  // From OnFightOver; the separate SendGameResult leaves a "result" line in events.
  std::vector<battle::FightOverData> results;
  // One inner list for each SendGameLogic call, in the order of sending.
  std::vector<std::vector<qz::BattleCommand>> messages;

 private:
  // Defined in the .cpp file, so it can be used only there; an inline callback in this header
  // could not call it.
  template <typename... Values>
  void Note(std::string_view what, const Values&... values);

  void OnBattleStart() override;
  void OnWaitingForTurns(bool waiting) override;
  void OnActorEnter(battle::ActorBase& actor) override;
  void OnActorExit(battle::ActorBase& actor) override;
  void OnBattleWord(const battle::ActorBase& actor, std::string_view word) override;
  void OnMagicBanner(std::string_view skillName, int heroId, qz::WorldType world) override;
  void OnSound(int soundId, qz::Point at) override;
  void OnLoopSound(std::uint64_t key, int soundId, qz::Point at) override;
  void OnStopSound(std::uint64_t key) override;
  void OnShowActorMenu(battle::ActorBase& actor) override;
  void OnShowActorDetail(battle::ActorBase* actor) override;
  void OnRefused(qz::ErrorCode reason) override;
  void OnOpponentYield() override;
  void OnAddBuyMonster(int monsterId, qz::WorldType buyerWorld) override;
  void OnWaveEnd(int nextWave) override;
  void OnKingFallen(battle::King& king) override;
  // Stores a copy, so the event stays readable after the callback has returned.
  void OnTrigger(const battle::TriggerEvent& event) override { triggers.push_back(event); }
  void OnFightOver(const battle::FightOverData& result) override { results.push_back(result); }

  void SendGameLogic(const war::BattleRequest& request) override;
  void SendGameResult(qz::GameState state, const std::string& textToSign) override;
  void SendGameReconnect() override;
};

}  // namespace test
