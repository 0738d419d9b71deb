/*
 * Owns the actors of one world and drives them. byTag_ holds each at the index of its tag, and
 * vActors_ lists the same objects in order of creation. Actors come from a pool or the factory;
 * once marked, they are taken off at the end of Update, where defenders' troops that return next
 * wave stay in both lists. UpdateLogic spreads decisions over several calls, and searches are
 * queued for Update to serve after its pass.
 */
#include "battle/actor/ActorManager.h"

#include <algorithm>

#include "battle/GameDataManager.h"
#include "battle/StateHasher.h"
#include "battle/actor/ActorFactory.h"
#include "battle/actor/Hero.h"
#include "battle/actor/HeroAltar.h"
#include "battle/actor/King.h"

namespace battle {
namespace {

using qz::ActorType;
using qz::GroupType;

constexpr std::size_t kMaxDecisionsPerFrame = 8;

bool IsBuilding(const ActorBase& actor) {
  return actor.GetType() == ActorType::King || actor.GetType() == ActorType::HeroAltar;
}

// A soldier or hero of the defenders that has not been sold.
bool ReturnsNextWave(ActorBase& actor) {
  return actor.GetRealGroupType() == GroupType::Self && Troop::From(&actor) &&
         !actor.IsForceRemove();
}

auto IsOfGroup(GroupType group) {
  // Uses the real group, so a charmed actor is still listed with its own side.
  return [group](const ActorBase& actor) { return actor.GetRealGroupType() == group; };
}

}  // namespace

ActorManager::ActorManager(GameDataManager& battle, qz::WorldType world)
    : battle_(battle), worldType_(world) {}

ActorManager::~ActorManager() = default;

void ActorManager::PrepareActor(ActorType type, int id, int count) {
  auto& pool = vObjectPool_[{type, id}];
  // A second call for the same type and id replaces the first stock instead of adding to it.
  pool.clear();
  for (int i = 0; i < count; ++i) {
    // Pooled actors use up tags but are not in byTag_, so no lookup finds them before CreateActor
    // takes them.
    if (auto actor = Build(type, id, nullptr)) pool.push_back(std::move(actor));
  }
}

ActorBase* ActorManager::CreateActor(ActorType type, int id, GroupType group,
                                     const qz::ActorInfo* info, std::optional<int> playerId) {
  // A world has one king at a time; a second is refused.
  if (type == ActorType::King && FindKing()) return nullptr;
  std::unique_ptr<ActorBase> actor = TakeFromPool(type, id);
  // The info counts only for an actor built here; a pooled one was built without it.
  if (!actor) actor = Build(type, id, info);
  if (!actor) return nullptr;

  actor->SetGroupType(group);
  actor->SetBelongPlayerId(playerId);
  vActors_.push_back(actor.get());
  // Every tag must lie below iUniqueKey_, the king's fixed one included. If three pooled actors
  // hold tags 5 to 7, taking the first resizes to 8 and leaves 6 and 7 null until they are taken.
  byTag_.resize(iUniqueKey_);
  byTag_[actor->GetTag()] = std::move(actor);
  return vActors_.back();
}

std::unique_ptr<ActorBase> ActorManager::Build(ActorType type, int id, const qz::ActorInfo* info) {
  auto actor = MakeActor({battle_, worldType_, type, iUniqueKey_}, id, info);
  // A failed build does not use up a tag.
  if (actor) ++iUniqueKey_;
  return actor;
}

std::unique_ptr<ActorBase> ActorManager::TakeFromPool(ActorType type, int id) {
  const auto pool = vObjectPool_.find({type, id});
  if (pool == vObjectPool_.end() || pool->second.empty()) return nullptr;
  auto actor = std::move(pool->second.front());
  pool->second.pop_front();
  if (pool->second.empty()) vObjectPool_.erase(pool);
  return actor;
}

void ActorManager::CreatePathForMonster(Actor& monster, qz::Point spawnPoint) const {
  const King* king = FindKing();
  // Without a king the goal is the spawn point itself, and the monster faces right.
  const qz::Point goal = king ? king->GetPosition() : spawnPoint;
  monster.SetFinalTargetPos(goal);
  monster.SetDirType(goal.x >= spawnPoint.x ? qz::DirType::Right : qz::DirType::Left);
}

std::vector<ActorBase*> ActorManager::GetSelfVec() const {
  return FindActorByFunc(IsOfGroup(GroupType::Self));
}

std::vector<ActorBase*> ActorManager::GetEnemyVec() const {
  return FindActorByFunc(IsOfGroup(GroupType::Enemy));
}

ActorBase* ActorManager::FindActorByTag(std::optional<int> tag) const {
  // The slot of a removed actor stays null, so an old tag gives null and not another actor.
  return tag && *tag >= 0 && *tag < std::ssize(byTag_) ? byTag_[*tag].get() : nullptr;
}

Actor* ActorManager::FindFighter(std::optional<int> tag) const {
  ActorBase* actor = FindActorByTag(tag);
  return actor ? actor->AsActor() : nullptr;
}

// The cast relies on no other class being given this tag.
King* ActorManager::FindKing() const { return static_cast<King*>(FindActorByTag(King::kTag)); }

Hero* ActorManager::FindHero(int playerId) const {
  return static_cast<Hero*>(FindOwned(ActorType::Hero, playerId));
}

HeroAltar* ActorManager::FindHeroAltar(int playerId) const {
  return static_cast<HeroAltar*>(FindOwned(ActorType::HeroAltar, playerId));
}

// A fallen hero is marked too, but will be back; a sold one and a replaced altar will not.
ActorBase* ActorManager::FindOwned(ActorType type, int playerId) const {
  const auto found = std::ranges::find_if(vActors_, [&](ActorBase* actor) {
    return actor->GetType() == type && actor->GetBelongPlayerId() == playerId &&
           (!actor->IsRemove() || ReturnsNextWave(*actor));
  });
  return found == vActors_.end() ? nullptr : *found;
}

// Both tests start with the newest actor, which is the likeliest to settle them.
bool ActorManager::IsAllSideDead(GroupType side) const {
  return std::all_of(vActors_.rbegin(), vActors_.rend(), [side](const ActorBase* actor) {
    // Buildings are left out, so a side with only its king standing counts as dead, and so does a
    // side without actors.
    return actor->GetRealGroupType() != side || IsBuilding(*actor) || actor->IsDead();
  });
}

bool ActorManager::IsAllSideRemove(GroupType side) const {
  return std::all_of(vActors_.rbegin(), vActors_.rend(), [side](const ActorBase* actor) {
    // Buildings do count here: an unmarked king keeps this false.
    return actor->GetRealGroupType() != side || actor->IsRemove();
  });
}

void ActorManager::AddFindEnemyReq(GroupType askingSide, FindEnemyRequest request) {
  search_.Add(askingSide, std::move(request));
}

void ActorManager::AddFindHoleReq(GroupType askingSide, FindHoleRequest request) {
  search_.Add(askingSide, std::move(request));
}

// A charmed actor is dropped by both sides.
void ActorManager::RemoveRelation(const ActorBase& actor) {
  for (ActorBase* other : vActors_) {
    const bool opposes = actor.IsCharmed() || other->GetRealGroupType() != actor.GetRealGroupType();
    if (opposes && other->GetEnemy() == &actor) other->SetEnemy(nullptr);
  }
}

void ActorManager::ChangeActorGroup(ActorBase& actor, GroupType group) {
  if (group == actor.GetRealGroupType()) return;
  // Must come before the change, because opponents are told apart by the old group. The actor's
  // own target is kept.
  RemoveRelation(actor);
  actor.SetGroupType(group);
}

void ActorManager::ResetUnits() {
  // Indexed, because the steps below may append actors, which would invalidate iterators.
  for (std::size_t i = 0; i < vActors_.size(); ++i) {
    ActorBase& actor = *vActors_[i];
    if (actor.GetRealGroupType() != GroupType::Self || IsBuilding(actor)) continue;
    if (ReturnsNextWave(actor)) {
      actor.AsActor()->Reset();
      actor.AddToMap();
    } else {
      // Defenders that do not return, such as sold troops, are left for the next Update to remove.
      actor.SetRemove(true);
    }
  }
}

void ActorManager::Update(double dt) {
  if (bPause_) return;
  std::vector<ActorBase*> marked;
  // Indexed for the same reason: an actor created during the pass is updated in it too.
  for (std::size_t i = 0; i < vActors_.size(); ++i) {
    ActorBase& actor = *vActors_[i];
    if (!actor.IsRemove()) {
      if (actor.IsInScene()) UpdateActor(actor, dt);
    } else if (actor.IsInScene() || !ReturnsNextWave(actor)) {
      RemoveRelation(actor);
      // Removal waits until the pass is over, since erasing now would shift the indexes.
      marked.push_back(&actor);
    }
  }
  // A wave that ended later in the pass has brought some of them back.
  for (auto actor = marked.rbegin(); actor != marked.rend(); ++actor) {
    if ((*actor)->IsRemove()) RemoveActor(**actor);
  }
  // Served after the pass, when all living fighters on the map have been entered as candidates.
  search_.Serve(battle_.fighting[worldType_].IsStartFighting());
}

void ActorManager::UpdateActor(ActorBase& actor, double dt) {
  actor.Update(dt);
  Actor* fighter = actor.AsActor();
  // Checked after the update, so one that died in it is not offered as a target.
  if (fighter && !fighter->IsDead()) search_.AddCandidate(*fighter);
}

void ActorManager::RemoveActor(ActorBase& actor) {
  // Kept aside, because the actor is destroyed before the function ends.
  const int tag = actor.GetTag();
  battle_.observer().OnActorRemove(worldType_, tag);
  actor.RemoveFromMap();
  // A returning troop keeps its tag and its tile for the next wave.
  if (ReturnsNextWave(actor)) return;
  actor.ReleaseTile();
  battle_.focus.Forget(actor);
  std::erase(vActors_, &actor);
  // Destroys the actor, so nothing may use the reference after this.
  byTag_[tag].reset();
}

void ActorManager::UpdateLogic() {
  const std::size_t count = vActors_.size();
  // The cursor counts from one and runs from the newest actor down, then wraps. With 20 actors the
  // calls serve 20 to 13, 12 to 5, then 4 to 1 and 20 to 17. Zero means start at the top, and the
  // minimum pulls the cursor back after removals.
  curStartIndex_ = curStartIndex_ == 0 ? count : std::min(curStartIndex_, count);
  for (std::size_t i = 0; i < std::min(count, kMaxDecisionsPerFrame); ++i) {
    ActorBase& actor = *vActors_[curStartIndex_ - 1];
    curStartIndex_ = curStartIndex_ > 1 ? curStartIndex_ - 1 : count;
    // An actor that is off the map or marked still uses up its turn.
    if (actor.IsInScene() && !actor.IsRemove()) actor.UpdateLogic();
  }
}

void ActorManager::Hash(StateHasher& hasher) const {
  hasher.Add(bPause_, iUniqueKey_, curStartIndex_);
  for (const auto& [key, pool] : vObjectPool_) hasher.Add(key.second, pool.size());
  // Goes in order of creation, which is also the order of updates.
  for (const ActorBase* actor : vActors_) actor->Hash(hasher);
  search_.Hash(hasher);
}

}  // namespace battle
