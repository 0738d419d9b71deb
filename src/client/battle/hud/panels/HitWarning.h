// The red frame that blinks around the screen while the own King takes damage.
#pragma once

#include "client/app/EventDispatcher.h"
#include "engine/widget/Sprite.h"

namespace client {

class HitWarning final : public Listening<Sprite> {
 public:
  HitWarning();

  // Once per game frame.
  void Update(double dt);

 private:
  void onEnter() override;

  double showHitEffectTime_ = 0;  // seconds of game time left
};

}  // namespace client
