// The store of a battle's buffs, by world, actor and type, and of the halos that give them.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "battle/buff/BuffBase.h"
#include "battle/buff/Halo.h"

namespace battle {

class ActorBase;

class BuffManager {
 public:
  using BuffList = battle::BuffList;
  using BuffsByType = battle::BuffsByType;

  explicit BuffManager(GameDataManager& battle) : battle_(battle) {}

  // Null when refused: no such row, a dead actor, the id already live on it, or (unless forced) an
  // actor that takes no buffs. Buffs are destroyed in Update only.
  BuffBase* AddBuff(ActorBase& actor, int id, BuffSource source = {}, bool force = false);
  void AddBuffs(ActorBase& actor, std::span<const int> ids, BuffSource source = {},
                bool force = false);
  bool CheckCanAdd(int id, qz::BuffType type, const ActorBase& actor) const;
  void RemoveBuffByTag(qz::WorldType world, int tag);
  void Update(double dt);

  const BuffsByType& GetBuffByTag(qz::WorldType world, int tag) const;
  // `Kind` must be the class of that type. Visits the buffs that the actor holds when it is
  // called, so buffs may be added meanwhile.
  template <typename Kind = BuffBase, typename Action>
  void ForEachOf(const ActorBase& actor, qz::BuffType type, Action action) const {
    const BuffList* list = ListOf(actor, type);
    if (!list) return;
    for (std::size_t i = 0, count = list->size(); i < count; ++i) {
      action(static_cast<Kind&>(*(*list)[i]));
    }
  }
  template <typename Kind = BuffBase>
  Kind* GetFirst(const ActorBase& actor, qz::BuffType type) const {
    const BuffList* list = ListOf(actor, type);
    return !list || list->empty() ? nullptr : static_cast<Kind*>(list->front().get());
  }
  std::size_t GetBuffCount() const;

  // All holders of one key on one side share a halo; only the highest level gives its buffs.
  void AddHalo(qz::WorldType world, qz::GroupType group, int key, int level,
               std::vector<int> buffIds);
  void RemoveHalo(qz::WorldType world, qz::GroupType group, int key, int level);
  // In ascending order.
  std::vector<int> GetHaloBuffs(qz::WorldType world, qz::GroupType group) const;
  // Gives an actor that enters the map the halos of its side.
  void AddHaloBuff(ActorBase& actor);

  void SetPause(bool pause) { bPause_ = pause; }
  bool IsPause() const { return bPause_; }
  // Drops every buff and halo, without undoing anything.
  void ClearValue();

  void DumpBuffByTag(qz::WorldType world, int tag) const;
  void Hash(StateHasher& hasher) const;

 private:
  // Ordered, so that an update visits the left world first, then by tag, then by type.
  using Carrier = std::pair<qz::WorldType, int>;
  using Side = std::pair<qz::WorldType, qz::GroupType>;

  // Through the actor's own link to its buffs: no search.
  static const BuffList* ListOf(const ActorBase& actor, qz::BuffType type);
  static void UpdateList(BuffList& list, double dt);
  // Drops the carriers that hold no buff, and their actors' links to them.
  void SweepCarriers();
  void ApplyHaloChange(Side side, const Halo::Change& change);
  void TakeBack(qz::WorldType world, int buffId);

  GameDataManager& battle_;
  // The buffs of every carrier, even of one that has left the battle, until they are swept. An
  // actor on the map reaches its own entry through `Actor::HeldBuffs`.
  std::map<Carrier, BuffsByType> vBuffs_;
  std::map<Side, std::map<int, Halo>> vHalo_;
  bool bPause_ = false;
};

}  // namespace battle
