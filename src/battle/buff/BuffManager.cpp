/*
 * Stores the buffs of all carriers, ages them and hands out those of halos. AddBuff checks, enters
 * and stores a buff and links the carrier to its entry, through which ListOf later finds it.
 * Removal has two steps: a buff is marked first, and an Update that finds the mark takes it out
 * and calls OnExit. Halo changes use the same two paths, adding through AddBuffs and taking back
 * by marking.
 */
#include "battle/buff/BuffManager.h"

#include <algorithm>

#include "battle/GameDataManager.h"
#include "battle/StateHasher.h"
#include "battle/actor/FindFighters.h"
#include "battle/buff/BuffKinds.h"
#include "rules/GameTables.h"

namespace battle {
namespace {

// The action may mark buffs but must not add or drop any in these lists, which would invalidate
// the loop.
template <typename Action>
void ForEachBuff(const BuffManager::BuffsByType& buffs, Action action) {
  for (const auto& [type, list] : buffs) {
    for (const auto& buff : list) action(*buff);
  }
}

}  // namespace

BuffBase* BuffManager::AddBuff(ActorBase& actor, int id, BuffSource source, bool force) {
  const qz::BuffInfo* info = battle_.tables().buffs.GetInfo(id);
  Actor* carrier = actor.AsActor();
  if (!info || !carrier || actor.IsDead()) return nullptr;
  if (!force && !actor.IsCanBuffed()) return nullptr;
  if (!CheckCanAdd(id, info->type, actor)) return nullptr;

  const std::shared_ptr<BuffBase> buff = MakeBuff(*carrier, *info, source);
  // No reference into the store is held yet, so entering may itself add buffs. CheckCanAdd does
  // not see this buff until it is stored below.
  buff->OnEnter();
  BuffsByType& held = vBuffs_[{actor.GetWorldType(), actor.GetTag()}];
  // A std::map does not move its entries when others come or go, so this link holds until
  // SweepCarriers erases the entry.
  carrier->LinkBuffs(&held);
  held[info->type].push_back(buff);
  buff->DidEnter();
  return buff.get();
}

void BuffManager::AddBuffs(ActorBase& actor, std::span<const int> ids, BuffSource source,
                           bool force) {
  for (const int id : ids) AddBuff(actor, id, source, force);
}

bool BuffManager::CheckCanAdd(int id, qz::BuffType type, const ActorBase& actor) const {
  const BuffList* list = ListOf(actor, type);
  // A marked buff does not block its id, so a fresh one can be added while the old one waits to
  // leave. One id has one type, so a single list is enough to search.
  return !list || std::ranges::none_of(*list, [id](const auto& buff) {
    return buff->GetID() == id && !buff->IsRemove();
  });
}

void BuffManager::RemoveBuffByTag(qz::WorldType world, int tag) {
  ForEachBuff(GetBuffByTag(world, tag), [](BuffBase& buff) { buff.SetRemove(); });
}

void BuffManager::Update(double dt) {
  // A pause stops removal as well as time: marked buffs stay and keep working.
  if (bPause_) return;
  const auto isEmpty = [](const auto& entry) { return entry.second.empty(); };
  for (auto& [carrier, buffs] : vBuffs_) {
    for (auto& [type, list] : buffs) UpdateList(list, dt);
    std::erase_if(buffs, isEmpty);
  }
  SweepCarriers();
}

void BuffManager::SweepCarriers() {
  for (auto entry = vBuffs_.begin(); entry != vBuffs_.end();) {
    if (!entry->second.empty()) {
      ++entry;
      continue;
    }
    const auto [world, tag] = entry->first;
    Actor* actor = battle_.ActorMng(world).FindFighter(tag);
    // The link must go before the entry does, or the actor would be left pointing at freed memory.
    // An actor linked to something else is left alone.
    if (actor && actor->HeldBuffs() == &entry->second) actor->LinkBuffs(nullptr);
    entry = vBuffs_.erase(entry);
  }
}

void BuffManager::UpdateList(BuffList& list, double dt) {
  // Going backwards, an erase shifts only buffs already visited. Buffs appended meanwhile lie
  // behind the index and wait for the next update, and an index survives the reallocation that an
  // append can cause.
  for (auto index = std::ssize(list) - 1; index >= 0; --index) {
    if (!list[index]->IsRemove()) {
      list[index]->Update(dt);
      continue;
    }
    // This pointer keeps the buff alive through OnExit, which runs when the list no longer holds
    // it. A buff whose time ends in the call above is marked there and leaves one update later.
    const std::shared_ptr<BuffBase> leaving = std::move(list[index]);
    list.erase(list.begin() + index);
    leaving->OnExit();
  }
}

const BuffManager::BuffsByType& BuffManager::GetBuffByTag(qz::WorldType world, int tag) const {
  static const BuffsByType kNone;
  const BuffsByType* buffs = qz::FindIn(vBuffs_, Carrier{world, tag});
  return buffs ? *buffs : kNone;
}

const BuffList* BuffManager::ListOf(const ActorBase& actor, qz::BuffType type) {
  const Actor* carrier = actor.AsActor();
  const BuffsByType* held = carrier ? carrier->HeldBuffs() : nullptr;
  return held ? qz::FindIn(*held, type) : nullptr;
}

std::size_t BuffManager::GetBuffCount() const {
  std::size_t count = 0;
  for (const auto& [carrier, buffs] : vBuffs_) ForEachBuff(buffs, [&](BuffBase&) { ++count; });
  return count;
}

void BuffManager::AddHalo(qz::WorldType world, qz::GroupType group, int key, int level,
                          std::vector<int> buffIds) {
  const Side side{world, group};
  ApplyHaloChange(side, vHalo_[side][key].AddHolder(level, std::move(buffIds)));
}

void BuffManager::RemoveHalo(qz::WorldType world, qz::GroupType group, int key, int level) {
  const Side side{world, group};
  ApplyHaloChange(side, vHalo_[side][key].RemoveHolder(level));
}

void BuffManager::ApplyHaloChange(Side side, const Halo::Change& change) {
  // Taking back comes first because it marks buffs, and marked ones do not block their id. If id 7
  // were in both lists, giving it first would be refused as a duplicate, and the old one would
  // then be marked, leaving the actor with none.
  for (const int id : change.takeBack) TakeBack(side.first, id);
  if (change.give.empty()) return;
  const auto isOfSide = [&](const Actor& actor) { return actor.GetRealGroupType() == side.second; };
  for (Actor* actor : FindFighters(battle_.ActorMng(side.first), isOfSide)) {
    // Not forced, so actors that take no buffs go without the halo's.
    AddBuffs(*actor, change.give);
  }
}

// From every actor of the world, whoever gave it.
void BuffManager::TakeBack(qz::WorldType world, int buffId) {
  for (const auto& [carrier, buffs] : vBuffs_) {
    if (carrier.first != world) continue;
    ForEachBuff(buffs, [buffId](BuffBase& buff) {
      if (buff.GetID() == buffId) buff.SetRemove();
    });
  }
}

std::vector<int> BuffManager::GetHaloBuffs(qz::WorldType world, qz::GroupType group) const {
  std::vector<int> ids;
  if (const auto* halos = qz::FindIn(vHalo_, Side{world, group})) {
    for (const auto& [key, halo] : *halos) {
      std::ranges::copy(halo.GetBuffIds(), std::back_inserter(ids));
    }
  }
  std::ranges::sort(ids);
  // Two halos giving the same id leave it here twice; AddBuff refuses the second while the first
  // is live.
  return ids;
}

void BuffManager::AddHaloBuff(ActorBase& actor) {
  AddBuffs(actor, GetHaloBuffs(actor.GetWorldType(), actor.GetRealGroupType()));
}

void BuffManager::ClearValue() {
  // The inner maps are emptied and then swept, rather than clearing vBuffs_ at once, so that
  // actors on the map lose their links to the entries.
  for (auto& [carrier, buffs] : vBuffs_) buffs.clear();
  SweepCarriers();
  vHalo_.clear();
  bPause_ = false;
}

void BuffManager::DumpBuffByTag(qz::WorldType world, int tag) const {
  ForEachBuff(GetBuffByTag(world, tag), [](const BuffBase& buff) { buff.DumpInfo(); });
}

void BuffManager::Hash(StateHasher& hasher) const {
  // Maps iterate in key order and lists in the order added, so the values reach the hasher in a
  // fixed order.
  for (const auto& [carrier, buffs] : vBuffs_) {
    ForEachBuff(buffs, [&](const BuffBase& buff) { buff.Hash(hasher); });
  }
  for (const auto& [side, halos] : vHalo_) {
    for (const auto& [key, halo] : halos) {
      hasher.Add(side.first, side.second, key);
      halo.Hash(hasher);
    }
  }
}

}  // namespace battle
