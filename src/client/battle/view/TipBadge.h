// The pulsing badge of a wave tip, with its countdown ring and an arrow that circles it.
#pragma once

#include "client/app/Prelude.h"
#include "engine/widget/Sprite.h"

namespace client {

class TipBadge : public Sprite {
 public:
  // The UI effect that draws the eye to it.
  static constexpr std::string_view kFlashEffect = "UI_kezhitishi_01";
  explicit TipBadge(double scale = 1);

  // Degrees clockwise from straight up.
  void PointArrow(double degrees);
  void SetCountdown(double percent);
  void SetLit(bool lit);
  // Draws the eye to it.
  void Flash();
  // How far, in scene units, its pictures reach from its centre at the fullest of its pulse,
  // whichever way its arrow points.
  double GetReach() const;

 private:
  double scale_;
};

}  // namespace client
