/*
 * Keeps parsed effects by file name and shares each with the systems made from it. AddPlistData
 * and CreateParticle both load through Get, so a file that was added beforehand is not parsed
 * again on creation.
 */
#include "engine/animation/ParticleManager.h"

#include "engine/core/Problems.h"
#include "engine/files/Package.h"
#include "engine/render/PictureCache.h"
#include "engine/scene/Director.h"

namespace engine {

ParticleManager& ParticleManager::GetInstance() { return Director::Get().GetParticles(); }

void ParticleManager::AddPlistData(const std::string& file) {
  const auto effect = Get(file);
  for (const ParticleEmitter& emitter : effect->emitters) pictures_.Prefetch(emitter.picture);
}

Owned<ParticleSystem> ParticleManager::CreateParticle(const std::string& file) {
  ParticleManager& manager = GetInstance();
  // Each system draws the next seed, so that the systems of one file need not look alike.
  return Make<ParticleSystem>(manager.Get(file), static_cast<unsigned>(manager.seeds_()));
}

void ParticleManager::DropUnused() {
  // A count of 1 means that only this map still holds the effect.
  std::erase_if(effects_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

std::shared_ptr<const ParticleEffect> ParticleManager::Get(const std::string& file) {
  if (const auto known = effects_.find(file); known != effects_.end()) return known->second;
  const auto text = package_.Read(file);
  if (!text) ReportProblem(ProblemKind::MissingAnimation, file);
  auto effect = text ? ParticleEffect::Parse(*text, file) : std::nullopt;
  // The empty effect is not stored, so a later request reads the file and reports the problem
  // again.
  if (!effect) return std::make_shared<ParticleEffect>();
  return effects_[file] = std::make_shared<ParticleEffect>(std::move(*effect));
}

}  // namespace engine
