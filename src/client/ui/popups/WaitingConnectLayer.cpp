/*
 * Dims the screen and lays a spinner and a line of text over it. The constructor keeps the label
 * it makes, and UpdateData rewrites that label for each later attempt.
 */
#include "client/ui/popups/WaitingConnectLayer.h"

#include "client/ui/MaskLayer.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/WaitingDlg.h"

namespace client {
namespace {

constexpr Color kDimming{0, 0, 0, 100};
constexpr Vec2 kSpinnerPlace{0.5, 0.55};
constexpr Vec2 kTextPlace{0.5, 0.4};
constexpr double kTextSize = 24;

}  // namespace

WaitingConnectLayer::WaitingConnectLayer(int attempt) {
  Add<MaskLayer>().SetFill(kDimming);
  auto& root = AddChild(LoadLayout("EmptyLayer"), 1);
  qz::SetAutoScale(root);

  Node& panel = root.Find("Panel_content");
  qz::AddRelaPos(panel, MakeSpinner(), 0, kSpinnerPlace);
  progressLabel_ = &qz::AddRelaPos(
      panel, qz::CreateLabel("", qz::WHITE, kTextSize, qz::OL_BLACK, 2), 0, kTextPlace);
  UpdateData(attempt);
}

void WaitingConnectLayer::UpdateData(int attempt) {
  // The current attempt counts as one still left: with a limit of 5, attempt 1 shows 5 and attempt
  // 5 shows 1.
  progressLabel_->SetText(qz::w("a00244", qz::Rules().MAX_RETRY_CONNECT_TIME - attempt + 1));
}

}  // namespace client
