/*
 * Opens in two timed stages. onCreate leaves the background at scale zero and the figure
 * transparent; PlayEnterAni then grows the background and fades the figure in. Closing by touch
 * waits for DidEnter, which the figure's sequence calls at its end.
 */
#include "client/screens/collection/units/UnlockedDlg.h"

#include "client/screens/collection/common/Display.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr double kOpenSeconds = 0.2;
constexpr double kFlourishSeconds = 0.25;
constexpr double kAppearSeconds = 0.2;

}  // namespace

void UnlockedDlg::onCreate() {
  bg = &LoadUI("UnlockedDlg").Find("Image_bg").SetScale(0);
  figure_ = &ShowFigure(Find("Node_figure"), actor_);
  figure_->SetOpacity(0);
  ShowNamePlate(Find<Sprite>("Image_Item"), actor_);
  ShowIcon(Find("Node_career"), qz::CreateCareerIcon(actor_.career));
}

void UnlockedDlg::PlayEnterAni() {
  const auto flourish = [this] { qz::CreateUIEffect(*bg, qz::UIEffect("UI_goumaiyingxiong_01")); };
  const auto pose = [this] {
    figure_->PlayAnimation("skill_01", false, [this] { figure_->PlayAnimation("stand"); });
    DidEnter();
  };
  bg->Run(Sequence(ScaleTo(kOpenSeconds, 1), Call(flourish)));
  // Both sequences start together, so this delay of 0.2 + 0.25 = 0.45 seconds lets the background
  // open and its effect begin first.
  figure_->Run(
      Sequence(Delay(kOpenSeconds + kFlourishSeconds), FadeIn(kAppearSeconds), Call(pose)));
}

void UnlockedDlg::DidEnter() {
  CloseOnTouchOutside(*bg);
  Find("Text_continue").SetVisible(true);
}

}  // namespace client
