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

MaskLayer::MaskLayer(Look look)
    : Panel({SceneSize().width + 2 * kOverhang, SceneSize().height + 2 * kOverhang},
            look == Look::Dim ? qz::WIN_COLOR : kTransparent) {
  SetPosition(-kOverhang, -kOverhang);
  SetTouchListener({});
  if (look != Look::Backdrop) return;

  bg_ = &Add<Sprite>("UI/common/uibg.png");
  FitBackdrop();
  bg_->SetOpacity(0).SetScale(bgScale_ * kZoom);
}

void MaskLayer::SetBg(std::string_view picture) {
  if (!bg_) return;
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
  qz::CoverScene(*bg_);
  bg_->SetPosition(GetSize().Center());
  bgScale_ = bg_->GetScale();
}

}  // namespace client
