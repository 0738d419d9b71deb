/*
 * Keeps one looping sound per object: Start ends the sound still playing and takes a new key, by
 * which Stop later ends it.
 */
#include "battle/effect/LoopSound.h"

#include <utility>

#include "battle/BattleObserver.h"
#include "battle/GameDataManager.h"
#include "battle/effect/EffectManager.h"

namespace battle {

void LoopSound::Start(GameDataManager& battle, int soundId, qz::Point mapPoint) {
  Stop(battle);
  key_ = battle.EffMng().NextSoundKey();
  battle.observer().OnLoopSound(key_, soundId, mapPoint);
}

void LoopSound::Stop(GameDataManager& battle) {
  // Key 0 means that nothing plays, so a second Stop does nothing.
  if (key_ != 0) battle.observer().OnStopSound(std::exchange(key_, 0));
}

}  // namespace battle
