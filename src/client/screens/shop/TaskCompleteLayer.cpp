/*
 * Chains the end of the layer to its animation: completion starts a fade, and the fade's end
 * removes the layer.
 */
#include "client/screens/shop/TaskCompleteLayer.h"

#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr Vec2 kPlace{0.5, 0.7};
constexpr double kScale = 1.5;
constexpr double kFadeSeconds = 0.5;

}  // namespace

TaskCompleteLayer::TaskCompleteLayer() {
  qz::SetAutoScale(AddChild(LoadLayout("EmptyLayer")));
  auto& flourish = qz::AddRelaPos(
      Find("Panel_content"), Make<SkeletonUnit>(qz::UIEffect("UI_renwuwancheng_01")), 0, kPlace);
  flourish.SetScale(kScale);
  // It must not loop, since only its completion leads to the removal.
  flourish.PlayAni("animation", false).OnComplete([this, &flourish](const std::string&) {
    flourish.Run(Sequence(FadeOut(kFadeSeconds), Call([this] { RemoveFromParent(); })));
  });
}

}  // namespace client
