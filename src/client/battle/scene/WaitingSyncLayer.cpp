/*
 * Builds the cover even when it is hidden, so that UpdateProgress finds its label and bar either
 * way.
 */
#include "client/battle/scene/WaitingSyncLayer.h"

#include "client/ui/Toolkit.h"
#include "client/ui/popups/WaitingDlg.h"

namespace client {

WaitingSyncLayer::WaitingSyncLayer(bool shown) {
  // Set on the layer and not on the cover, whose visibility depends on `shown`.
  SetTouchListener({});
  Node& cover = Add<Layer>().SetVisible(shown);
  qz::CoverScene(cover.Add<Sprite>("UI/common/loadingbeijing.png"));
  Node& content = cover.AddChild(LoadLayout("WaitingSyncLayer"));
  qz::SetAutoScale(content);
  qz::AddRelaPos(content.Find("Node_spinner"), MakeSpinner());
}

void WaitingSyncLayer::UpdateProgress(double fraction) {
  // The number is cut, not rounded: 0.559 shows 55, while the bar gets 55.9.
  Find<Label>("Text_progress").SetText(qz::w("a00008", static_cast<int>(fraction * 100)));
  Find<ProgressBar>("Bar_progress").SetPercent(fraction * 100);
}

}  // namespace client
