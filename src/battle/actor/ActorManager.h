// The actors of one world: it builds and owns them, runs their frames and decisions in a fixed
// order, and sweeps those that are marked.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/actor/TargetSearch.h"

namespace qz {
struct ActorInfo;
}

namespace battle {

class Actor;
class ActorBase;
class GameDataManager;
class Hero;
class HeroAltar;
class King;

class ActorManager {
 public:
  ActorManager(GameDataManager& battle, qz::WorldType world);
  ~ActorManager();

  // --- Building ---

  // Replaces the pool of that kind and id by `count` new actors, which take their tags now.
  void PrepareActor(qz::ActorType type, int id, int count);
  // A pooled actor, or a new one made from `info` or else from its row; null without a row. The
  // caller places it, sets its final target and calls AddToMap.
  ActorBase* CreateActor(qz::ActorType type, int id, qz::GroupType group,
                         const qz::ActorInfo* info = nullptr, std::optional<int> playerId = {});
  // Sends the monster towards this world's King.
  void CreatePathForMonster(Actor& monster, qz::Point spawnPoint) const;

  // --- Finding ---

  // In order of creation, with those that are dead, marked or off the map. The list grows when an
  // actor is created: a loop that may create one must run by index.
  const std::vector<ActorBase*>& GetAllActors() const { return vActors_; }
  template <typename Test>
  std::vector<ActorBase*> FindActorByFunc(Test test) const {
    std::vector<ActorBase*> found;
    for (ActorBase* actor : vActors_) {
      if (test(*actor)) found.push_back(actor);
    }
    return found;
  }
  // By the group of creation, in order.
  std::vector<ActorBase*> GetSelfVec() const;
  std::vector<ActorBase*> GetEnemyVec() const;

  ActorBase* FindActorByTag(std::optional<int> tag) const;
  // The same, but null for a hero altar.
  Actor* FindFighter(std::optional<int> tag) const;
  King* FindKing() const;
  Hero* FindHero(int playerId) const;
  HeroAltar* FindHeroAltar(int playerId) const;

  // The King and hero altars do not count.
  bool IsAllSideDead(qz::GroupType side) const;
  bool IsAllSideRemove(qz::GroupType side) const;

  // Answered at the end of an update of this world. `askingSide` is the effective group.
  void AddFindEnemyReq(qz::GroupType askingSide, FindEnemyRequest request);
  void AddFindHoleReq(qz::GroupType askingSide, FindHoleRequest request);

  // --- Changing ---

  // Every opponent that targets the actor drops it.
  void RemoveRelation(const ActorBase& actor);
  void ChangeActorGroup(ActorBase& actor, qz::GroupType group);
  // For a new wave: soldiers and heroes return to their tiles, and what they summoned goes.
  void ResetUnits();

  void Update(double dt);
  // Lets a few actors decide, in turn.
  void UpdateLogic();
  void SetPause(bool pause) { bPause_ = pause; }
  bool IsPause() const { return bPause_; }

  void Hash(StateHasher& hasher) const;

 private:
  using PoolKey = std::pair<qz::ActorType, int>;

  std::unique_ptr<ActorBase> Build(qz::ActorType type, int id, const qz::ActorInfo* info);
  std::unique_ptr<ActorBase> TakeFromPool(qz::ActorType type, int id);
  ActorBase* FindOwned(qz::ActorType type, int playerId) const;
  void UpdateActor(ActorBase& actor, double dt);
  void RemoveActor(ActorBase& actor);

  GameDataManager& battle_;
  const qz::WorldType worldType_;
  bool bPause_ = false;
  int iUniqueKey_ = 2;
  std::size_t curStartIndex_ = 0;  // the next actor to decide, from 1; 0 stands for the last
  std::map<PoolKey, std::deque<std::unique_ptr<ActorBase>>> vObjectPool_;
  std::vector<std::unique_ptr<ActorBase>> byTag_;
  std::vector<ActorBase*> vActors_;
  TargetSearch search_{*this};
};

}  // namespace battle
