// Finds pictures by resource name through the baked index. Textures load when first drawn.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Picture.h"

namespace engine {

class FileTexture;
class Package;
class Renderer;

class PictureCache {
 public:
  PictureCache(const Package& package, Renderer& renderer);

  // A picture of the index, else a PNG file of that name or absolute path. Null when there is none.
  PictureRef TryGet(std::string_view name);
  // The same, but reports a missing picture.
  PictureRef Get(std::string_view name);
  // The numbered frames "<prefix>0001.png", "<prefix>0002.png" ... as far as they go.
  std::vector<PictureRef> GetFrames(std::string_view prefix);
  // Loads the picture's texture now, so that drawing it first causes no stutter.
  void Preload(std::string_view name);
  // Has the picture's texture read on another thread, for LoadPrefetched to hand to the device.
  void Prefetch(std::string_view name);
  // The same for every picture directly in the folder, named with its slash ("UI/battle/"), but
  // those named in `except`.
  void PrefetchFolder(std::string_view folder,
                      const std::set<std::string, std::less<>>& except = {});
  // Hands the device what has been read, for a few milliseconds at most, and starts reading more.
  // True once nothing is left to prefetch.
  bool LoadPrefetched();

  // Frees the textures of which nobody holds a picture; they load again when needed.
  void DropUnused();
  // Forgets a picture read from a file of its own, so that the file is read again.
  void Forget(std::string_view name);

 private:
  void ReadIndex();
  PictureRef LoadLooseFile(std::string_view name);
  void Prefetch(const Picture& picture);

  const Package& package_;
  Renderer& renderer_;
  std::map<std::string, PictureRef, std::less<>> pictures_;
  std::deque<std::shared_ptr<FileTexture>> prefetching_;  // in the order asked for
  bool indexRead_ = false;
};

}  // namespace engine
