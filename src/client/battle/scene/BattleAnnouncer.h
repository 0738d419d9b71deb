// Listens to a battle for its scene: it tells the map's views, plays the sounds, and turns all else
// into the events of BattleEvents.h.
#pragma once

#include "battle/BattleObserver.h"
#include "client/battle/view/BattleSounds.h"

namespace client {

class BattleSceneBase;
class MapView;

// What the battle tells its player. While a network battle catches up after its server, a moment
// is past and is not told; a state still holds and is told as ever. BATTLE_LIVE says when the
// battle plays live again.
enum class Announcement {
  Word,
  Sound,
  SkillBanner,
  ChatBubble,
  WaveBanner,
  KingWarning,  // its blink and toast
  KingBlow,     // which keeps the warning up
  WaveEnd,      // the wave's number, the slots and the tips
};

// Whether it is told now.
bool IsTold(Announcement announcement);

class BattleAnnouncer final : public battle::BattleObserver {
 public:
  explicit BattleAnnouncer(BattleSceneBase& scene);

  void OnBattleStart() override;
  void OnWaitingForTurns(bool waiting) override;
  void OnGameFrame() override;

  void OnActorEnter(battle::ActorBase& actor) override;
  void OnActorExit(battle::ActorBase& actor) override;
  void OnActorRemove(qz::WorldType world, int tag) override;
  void OnActorBuilt(battle::ActorBase& actor) override;
  void OnSellHero() override;
  void OnKingBeHurt(qz::WorldType world) override;
  void OnKingUpdate(battle::King& king) override;

  void OnBattleWord(const battle::ActorBase& actor, std::string_view word) override;
  void OnMagicBanner(std::string_view skillName, int heroId, qz::WorldType world) override;
  void OnSound(int soundId, qz::Point at) override;
  void OnLoopSound(std::uint64_t key, int soundId, qz::Point at) override;
  void OnStopSound(std::uint64_t key) override;

  void OnShowActorMenu(battle::ActorBase& actor) override;
  void OnShowActorDetail(battle::ActorBase* actor) override;
  void OnRefused(qz::ErrorCode reason) override;

  void OnCommand(const qz::BattleCommand& command) override;
  void OnUpdateFarm(int playerId) override;
  void OnUpdateTech(int playerId) override;
  void OnUpdatePower(int playerId) override;
  void OnUpdateIncome(int playerId) override;
  void OnUpdateRefreshUnit(int playerId) override;
  void OnOpponentYield() override;

  void OnAddBuyMonster(int monsterId, qz::WorldType buyerWorld) override;
  void OnClearBuyMonsters() override;
  void OnWaveEnd(int nextWave) override;
  void OnTrigger(const battle::TriggerEvent& event) override;

  void OnKingFallen(battle::King& king) override;
  void OnFightOver(const battle::FightOverData& result) override;

 private:
  BattleSceneBase& scene_;
  MapView& map_;
  BattleSounds sounds_;
  bool wasCatchingUp_ = false;
};

}  // namespace client
