// Covers the screen and swallows every touch: dim, clear, or with a backdrop that zooms in.
#pragma once

#include <string_view>

#include "client/app/Prelude.h"
#include "engine/widget/Panel.h"

namespace client {

class MaskLayer final : public Panel {
 public:
  enum class Look { Dim, Clear, Backdrop };

  // How far it reaches beyond each edge of the screen, so that it covers under a moved parent too.
  static constexpr double kOverhang = 800;

  explicit MaskLayer(Look look = Look::Dim);

  // These concern the backdrop, and do nothing without one.
  void SetBg(std::string_view picture);
  void PlayEnterAni();
  void PlayExitAni();

 private:
  void FitBackdrop();

  Sprite* bg_ = nullptr;
  double bgScale_ = 1;
};

}  // namespace client
