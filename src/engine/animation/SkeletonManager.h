// Loads each skeleton once, and shares it between the nodes that show it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/render/Picture.h"

namespace engine {

class Package;
class PictureCache;

struct Skeleton {
  SkeletonData data;
  std::vector<PictureRef> pictures;
  Rect bounds;  // around all of its resting clip
};

class SkeletonManager {
 public:
  SkeletonManager(const Package& package, PictureCache& pictures)
      : package_(package), pictures_(pictures) {}

  // The current director's.
  static SkeletonManager& GetInstance();

  // `path` has no extension: "Spine/UI_effect/UI_shouzhi_01". A missing or broken skeleton is
  // reported, and null.
  std::shared_ptr<const Skeleton> Get(const std::string& path);
  // Has its textures prefetched as well (see PictureCache::Prefetch).
  void PreloadData(const std::string& path);
  // Forgets the skeletons that no node shows, which lets their textures be dropped.
  void DropUnused();

 private:
  std::shared_ptr<const Skeleton> Load(const std::string& path) const;

  const Package& package_;
  PictureCache& pictures_;
  std::map<std::string, std::shared_ptr<const Skeleton>> skeletons_;
};

}  // namespace engine
