#include "client/ui/popups/WaitingDlg.h"

#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr double kDegreesPerSecond = 75;

// A spinner that removed only itself would make the next one miss the event.
void RemoveAllSpinners(const Node& scene) {
  for (Node* child : scene.GetChildren()) {
    if (dynamic_cast<WaitingDlg*>(child)) child->RemoveFromParent();
  }
}

}  // namespace

Owned<Sprite> MakeSpinner() {
  auto wheel = Make<Sprite>("UI/common/waiting_icon.png");
  wheel->Run(Forever(RotateBy(1, kDegreesPerSecond)));
  return wheel;
}

WaitingDlg::WaitingDlg() { qz::AddRelaPos(*this, MakeSpinner(), 1); }

void WaitingDlg::onEnter() {
  BaseDlg::onEnter();
  AddCustomEvent<qz::STOP_WAITING>([this] { RemoveAllSpinners(*GetParent()); });
}

}  // namespace client
