// The sounds of the fight, which are heard only from what is on the screen.
#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "client/app/SoundUtil.h"
#include "rules/Point.h"

namespace client {

class CGameTileMap;

class BattleSounds {
 public:
  explicit BattleSounds(const CGameTileMap& map) : map_(map) {}

  void Play(int soundId, qz::Point at);
  void PlayLoop(std::uint64_t key, int soundId, qz::Point at);
  void Stop(std::uint64_t key);
  void EndFrame() { heard_.clear(); }

 private:
  const CGameTileMap& map_;
  std::set<int> heard_;  // in this game frame: a volley is one sound, not a louder one
  std::map<std::uint64_t, SoundHandle> loops_;
};

}  // namespace client
