// The pulsing badge of a wave tip, with its countdown ring and an arrow that circles it.
#pragma once

#include "client/app/Prelude.h"
#include "engine/widget/Sprite.h"

namespace client {

class TipBadge : public Sprite {
 public:
  explicit TipBadge(double scale = 1);

  // Degrees clockwise from straight up.
  void PointArrow(double degrees);
  void SetCountdown(double percent);
  void SetLit(bool lit);
  // Draws the eye to it.
  void Flash();
};

}  // namespace client
