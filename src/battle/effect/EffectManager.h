// Builds a battle's effects, runs the live ones once per game frame and pools the removed ones.
// Building an effect may draw random numbers, so the pools are part of the shared state.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/effect/EffectHandle.h"
#include "rules/Log.h"
#include "rules/Point.h"
#include "rules/enums/SkillEnums.h"

namespace battle {

class ActorBase;
class EffectBase;
class EffectConfigManager;
class GameDataManager;
class StateHasher;
struct EffectInfo;

// What must be loaded to show an effect and all that it starts.
struct EffectResources {
  struct File {
    qz::EffectType type;
    std::string file;

    bool operator==(const File&) const = default;
  };

  std::vector<File> files;
  std::vector<int> sounds;
};

class EffectManager {
 public:
  EffectManager(GameDataManager& battle, const EffectConfigManager& config);
  ~EffectManager();

  // Null for an id without a usable row. The caller attaches the effect; to keep it beyond the
  // call, it takes its handle.
  EffectBase* CreateEffect(int id, ActorBase* self = nullptr, const ActorBase* target = nullptr,
                           qz::Point position = {});

  // Each of these creates an effect and attaches it; without a row the handle finds nothing.
  EffectHandle ShowOnMap(int id, qz::Point position = {}, ActorBase* self = nullptr,
                         const ActorBase* target = nullptr);
  EffectHandle ShowOnActor(int id, const ActorBase& actor, int zOrder = 0);
  // At the feet of an actor that has just appeared.
  EffectHandle AddSpawnEffect(const ActorBase& actor, int id);

  void Update(double dt);
  // Takes the actor's effects out of the scene, and removes those that do not end by themselves.
  void OnActorExit(const ActorBase& actor);

  void RemoveEffect(EffectBase& effect);
  void RemoveEffectForID(int id);
  void SetPause(bool pause) { bPause_ = pause; }
  bool IsPause() const { return bPause_; }
  // A debugging aid: logs how long effects took to update. No update is timed, so it logs only
  // that.
  static void LogTime() { qz::LogDebug("effect update times: none taken"); }

  // Builds effects ahead of need, and gives up the idle ones of an id.
  void PrepareEffect(int id, int count);
  void ClearEffectPool(int id);
  // Gives up every effect, without running callbacks.
  void ClearValue();
  // Appends the row's attributes to the effect's timeline; the row must outlive the effect.
  static void CreateAttribute(EffectBase& effect, const EffectInfo& info);

  // The live effects, in the order of their serials.
  const std::vector<std::unique_ptr<EffectBase>>& GetEffects() const { return vEffects_; }
  EffectBase* Find(EffectSerial serial) const;
  std::size_t GetIdleCount() const;
  const EffectConfigManager& GetConfig() const { return eiMng_; }
  int NextSoundKey() { return ++lastSoundKey_; }

  static EffectResources GetEffectRes(const EffectConfigManager& config, int id);

  void Hash(StateHasher& hasher) const;

 private:
  std::unique_ptr<EffectBase> GetEffectInPool(int id);
  std::unique_ptr<EffectBase> BuildEffect(int id);
  void RescycleEffect(std::size_t index);

  GameDataManager& battle_;
  const EffectConfigManager& eiMng_;
  // Oldest first.
  std::map<int, std::deque<std::unique_ptr<EffectBase>>> vObjectPool_;
  std::vector<std::unique_ptr<EffectBase>> vEffects_;
  bool bPause_ = false;
  EffectSerial lastSerial_ = 0;
  int lastSoundKey_ = 0;
};

}  // namespace battle
