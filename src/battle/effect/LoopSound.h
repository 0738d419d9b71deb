// A looping sound that somebody in the battle has started and must stop.
#pragma once

#include "rules/Point.h"

namespace battle {

class GameDataManager;

class LoopSound {
 public:
  // Stops the sound that was playing before.
  void Start(GameDataManager& battle, int soundId, qz::Point mapPoint);
  void Stop(GameDataManager& battle);

 private:
  int key_ = 0;
};

}  // namespace battle
