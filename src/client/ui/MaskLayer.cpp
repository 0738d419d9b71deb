/*
 * Sizes an input-blocking panel to the scene plus its overhang, again on each placing, and
 * animates the optional backdrop. The backdrop's zoom is kept relative to bgScale_, the scale at
 * which the picture just fits, so a new fit does not disturb it.
 */
#include "client/ui/MaskLayer.h"

#include "client/ui/toolkit/Scaling.h"
#include "client/ui/toolkit/Style.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

namespace client {
namespace {

constexpr double kZoom = 1.5;
constexpr double kZoomSeconds = 0.3;

}  // namespace

MaskLayer::MaskLayer(Look look) : Panel({}, look == Look::Dim ? qz::WIN_COLOR : kTransparent) {
  SetTouchListener({});
  if (look == Look::Backdrop) {
    bg_ = &Add<Sprite>("UI/common/uibg.png");
    bg_->SetOpacity(0);
  }
  bool first = true;
  qz::KeepPlaced(*this, [this, first]() mutable {
    // For a scene 1136 wide the mask is 2736 wide and starts at -800, so its centre is still the
    // scene's.
    SetSize({SceneSize().width + 2 * kOverhang, SceneSize().height + 2 * kOverhang});
    SetPosition(-kOverhang, -kOverhang);
    if (!bg_) return;
    const double zoom = std::exchange(first, false) ? kZoom : bg_->GetScale() / bgScale_;
    FitBackdrop();
    bg_->SetScale(bgScale_ * zoom);
  });
}

void MaskLayer::SetBg(std::string_view picture) {
  if (!bg_) return;
  // The zoom must be read before the refit overwrites bgScale_: a scale of 3 over a fit of 2 is
  // 1.5, and a new fit of 2.4 then gives 3.6.
  const double zoom = bg_->GetScale() / bgScale_;
  bg_->SetPicture(picture);
  FitBackdrop();
  bg_->SetScale(bgScale_ * zoom);
}

void MaskLayer::PlayEnterAni() {
  if (bg_) bg_->Run(Parallel(FadeIn(kZoomSeconds), ScaleTo(kZoomSeconds, bgScale_)));
}

void MaskLayer::PlayExitAni() {
  if (bg_) bg_->Run(Parallel(FadeOut(kZoomSeconds), ScaleTo(kZoomSeconds, bgScale_ * kZoom)));
}

void MaskLayer::FitBackdrop() {
  qz::FitToCover(*bg_);
  bg_->SetPosition(GetSize().Center());
  bgScale_ = bg_->GetScale();
}

}  // namespace client
