/*
 * Creates effects from their rows, or takes idle ones from a pool by id, and keeps the live ones
 * in a list sorted by serial. Removal has two steps: SetRemove only marks an effect, and a later
 * turn of Update takes it off the list, ends its use and returns it to its pool. Handles carry a
 * serial instead of a pointer, so they depend on each use getting a new serial and on the list
 * staying sorted.
 */
#include "battle/effect/EffectManager.h"

#include <algorithm>
#include <set>

#include "battle/StateHasher.h"
#include "battle/actor/ActorBase.h"
#include "battle/effect/AirshipEffect.h"
#include "battle/effect/EffectConfigManager.h"
#include "battle/effect/EffectIds.h"
#include "battle/effect/ParticleEffect.h"
#include "battle/effect/attribute/AttributeKinds.h"

namespace battle {
namespace {

constexpr qz::Point kSpawnOffset{0, -3};
constexpr int kSpawnZOrder = 2;

// Null for a kind without content, such as Group; CreateEffect then returns null as it does for an
// unknown id. The airship's own class is chosen only while its row is a Skeleton.
std::unique_ptr<EffectBase> MakeContentKind(GameDataManager& battle, const EffectInfo& info) {
  switch (info.type) {
    case qz::EffectType::Skeleton:
      if (info.id == EffectId::kAirship) return std::make_unique<AirshipEffect>(battle, info);
      return std::make_unique<SkeletonEffect>(battle, info);
    case qz::EffectType::Particle:
      return std::make_unique<ParticleEffect>(battle, info);
    case qz::EffectType::Image:
      return std::make_unique<ImageEffect>(battle, info);
    case qz::EffectType::Frames:
      return std::make_unique<FrameEffect>(battle, info);
    default:
      return nullptr;
  }
}

EffectParent AsParent(const ActorBase& actor) {
  return {EffectParent::Kind::Actor, actor.GetWorldType(), actor.GetTag()};
}

// Follows the whole timeline, including effects that start after a delay. Such delayed references
// may lead back to an earlier id, since loading refuses only cycles on entering; the visited set
// ends the recursion. It tells ids apart, not files, so two effects with one picture list it
// twice.
void ListResources(const EffectConfigManager& config, int id, std::set<int>& visited,
                   EffectResources& resources) {
  const EffectInfo* info = config.GetInfo(id);
  if (!info || !visited.insert(id).second) return;

  resources.files.push_back({info->type, info->file});
  for (const EffectMemberInfo& member : info->members) {
    ListResources(config, member.id, visited, resources);
  }
  for (const AttributeInfo& record : info->attrs) {
    if (record.type == qz::AttributeType::NewEffect) {
      ListResources(config, record.newID, visited, resources);
    } else if (record.type == qz::AttributeType::PlaySound) {
      resources.sounds.push_back(record.sound);
    }
  }
}

}  // namespace

EffectBase* EffectHandle::Get() const { return manager_ ? manager_->Find(serial_) : nullptr; }

void EffectHandle::Remove() {
  if (EffectBase* effect = Get()) effect->SetRemove();
  *this = {};
}

EffectManager::EffectManager(GameDataManager& battle, const EffectConfigManager& config)
    : battle_(battle), eiMng_(config) {}

// Defined here because the header only declares EffectBase, and unique_ptr needs the complete type
// to delete it.
EffectManager::~EffectManager() = default;

EffectBase* EffectManager::CreateEffect(int id, ActorBase* self, const ActorBase* target,
                                        qz::Point position) {
  std::unique_ptr<EffectBase> effect = GetEffectInPool(id);
  if (!effect) return nullptr;
  // A reused effect gets a new number too: a handle with serial 5 finds nothing once the same
  // object is live again as 9. Appending the highest serial keeps the list sorted for Find.
  effect->serial_ = ++lastSerial_;
  effect->SetSelfActor(self);
  effect->SetTargetActor(target);
  effect->SetPosition(position);
  return vEffects_.emplace_back(std::move(effect)).get();
}

EffectHandle EffectManager::ShowOnMap(int id, qz::Point position, ActorBase* self,
                                      const ActorBase* target) {
  EffectBase* effect = CreateEffect(id, self, target, position);
  if (!effect) return {};
  effect->AddToMap();
  return effect->GetHandle();
}

EffectHandle EffectManager::ShowOnActor(int id, const ActorBase& actor, int zOrder) {
  EffectBase* effect = CreateEffect(id);
  if (!effect) return {};
  effect->AddToActor(actor, zOrder);
  return effect->GetHandle();
}

EffectHandle EffectManager::AddSpawnEffect(const ActorBase& actor, int id) {
  EffectBase* effect = CreateEffect(id, nullptr, nullptr, kSpawnOffset);
  if (!effect) return {};
  effect->AddTo(AsParent(actor), kSpawnZOrder);
  return effect->GetHandle();
}

// From the back, so that effects created meanwhile wait for the next frame.
void EffectManager::Update(double dt) {
  // A pause also holds back recycling, so marked effects stay in the list and handles still find
  // them.
  if (bPause_) return;
  // Recycling erases an entry, which shifts only the later ones, already visited. If the effect at
  // 1 marks the one at 0, that is recycled in this pass; if it marks itself or the one at 2, that
  // waits for the next.
  for (std::size_t index = vEffects_.size(); index-- > 0;) {
    EffectBase& effect = *vEffects_[index];
    if (effect.IsRemove()) {
      RescycleEffect(index);
    } else if (effect.IsEntered()) {
      effect.Update(dt);
    }
  }
}

void EffectManager::OnActorExit(const ActorBase& actor) {
  const EffectParent parent = AsParent(actor);
  for (std::size_t index = 0; index < vEffects_.size(); ++index) {
    EffectBase& effect = *vEffects_[index];
    if (effect.GetParent() != parent) continue;
    effect.LeaveScene();
    // Effects that end by themselves are not marked here, so they stay in the list after leaving
    // the scene.
    if (!effect.IsAutoRemove()) effect.SetRemove();
  }
}

void EffectManager::RemoveEffect(EffectBase& effect) { effect.SetRemove(); }

void EffectManager::RemoveEffectForID(int id) {
  for (const auto& effect : vEffects_) {
    if (effect->GetID() == id) effect->SetRemove();
  }
}

// Builds anew even when idle effects exist, so the pool grows by count. The first failure ends the
// loop, as the same id would fail again.
void EffectManager::PrepareEffect(int id, int count) {
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<EffectBase> effect = BuildEffect(id);
    if (!effect) return;
    vObjectPool_[id].push_back(std::move(effect));
  }
}

// Live effects of the id are untouched, and recycling them later starts a new pool.
void EffectManager::ClearEffectPool(int id) { vObjectPool_.erase(id); }

// lastSerial_ keeps counting, so a handle from before the clearing cannot match an effect created
// after it.
void EffectManager::ClearValue() {
  vEffects_.clear();
  vObjectPool_.clear();
  bPause_ = false;
}

void EffectManager::CreateAttribute(EffectBase& effect, const EffectInfo& info) {
  for (const AttributeInfo& record : info.attrs) {
    // Records for which MakeAttribute gives nothing are skipped; the others keep the row's order.
    if (auto attribute = MakeAttribute(effect, record)) effect.AddAttribute(std::move(attribute));
  }
}

// Binary search for the first serial not below the wanted one. Among 3, 5 and 8, looking for 6
// lands on 8, and the comparison turns that into null.
EffectBase* EffectManager::Find(EffectSerial serial) const {
  const auto found = std::ranges::lower_bound(vEffects_, serial, {}, &EffectBase::GetSerial);
  return found != vEffects_.end() && (*found)->GetSerial() == serial ? found->get() : nullptr;
}

std::size_t EffectManager::GetIdleCount() const {
  std::size_t count = 0;
  for (const auto& [id, pool] : vObjectPool_) count += pool.size();
  return count;
}

EffectResources EffectManager::GetEffectRes(const EffectConfigManager& config, int id) {
  EffectResources resources;
  std::set<int> visited;
  ListResources(config, id, visited, resources);
  return resources;
}

void EffectManager::Hash(StateHasher& hasher) const {
  hasher.Add(lastSerial_, vEffects_.size());
  for (const auto& effect : vEffects_) effect->Hash(hasher);
  // Idle effects count only by id and number. An emptied pool keeps its entry and adds a size of
  // 0.
  for (const auto& [id, pool] : vObjectPool_) hasher.Add(id, pool.size());
}

std::unique_ptr<EffectBase> EffectManager::GetEffectInPool(int id) {
  const auto pool = vObjectPool_.find(id);
  if (pool == vObjectPool_.end() || pool->second.empty()) return BuildEffect(id);
  // Taken from the front while recycling appends at the back, so the longest idle effect is reused
  // first. Reset runs on prepared effects as well, but not on one built on the spot.
  std::unique_ptr<EffectBase> effect = std::move(pool->second.front());
  pool->second.pop_front();
  effect->Reset();
  return effect;
}

std::unique_ptr<EffectBase> EffectManager::BuildEffect(int id) {
  const EffectInfo* info = eiMng_.GetInfo(id);
  if (!info) return nullptr;
  std::unique_ptr<EffectBase> effect = MakeContentKind(battle_, *info);
  if (effect) CreateAttribute(*effect, *info);
  return effect;
}

void EffectManager::RescycleEffect(std::size_t index) {
  std::unique_ptr<EffectBase> effect = std::move(vEffects_[index]);
  // Erasing keeps the order that Find relies on; swapping in the last entry would break it. The
  // effect leaves the list before EndUse, so its handles already find nothing while it ends.
  vEffects_.erase(vEffects_.begin() + static_cast<std::ptrdiff_t>(index));
  effect->EndUse();
  vObjectPool_[effect->GetID()].push_back(std::move(effect));
}

}  // namespace battle
