// Loads each particle file once, and makes running effects of it.
#pragma once

#include <map>
#include <memory>
#include <random>
#include <string>

#include "engine/animation/ParticleSystem.h"

namespace engine {

class Package;
class PictureCache;

// Files are named with their extension: "Effect/chuanshuo.plist".
class ParticleManager {
 public:
  ParticleManager(const Package& package, PictureCache& pictures)
      : package_(package), pictures_(pictures) {}

  // The current director's.
  static ParticleManager& GetInstance();

  // Loads the file, and has its textures prefetched (see PictureCache::Prefetch).
  void AddPlistData(const std::string& file);
  // Makes it for the current director, as all nodes are made.
  // Never null: a missing or broken file is reported, and gives an effect that emits nothing.
  static Owned<ParticleSystem> CreateParticle(const std::string& file);
  // Forgets the effects that no node shows; they load again when next asked for.
  void DropUnused();

 private:
  std::shared_ptr<const ParticleEffect> Get(const std::string& file);

  const Package& package_;
  PictureCache& pictures_;
  std::map<std::string, std::shared_ptr<const ParticleEffect>> effects_;
  std::mt19937 seeds_;
};

}  // namespace engine
