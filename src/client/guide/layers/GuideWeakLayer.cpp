/*
 * Puts a looping ring on a target and takes it away at the first touch. AddToNode puts the layer
 * in the scene only when its area was found, and FollowTarget relies on that in onEnter.
 */
#include "client/guide/layers/GuideWeakLayer.h"

#include "client/ui/Toolkit.h"

namespace client {

bool GuideWeakLayer::AddToNode(Node& root, const GuideStep& step) {
  auto hint = Make<GuideWeakLayer>(root, step);
  const bool found = hint->IsInitSuccess();
  if (found) qz::AddToRunningScene(std::move(hint), qz::ZORDER::Guide);
  return found;
}

void GuideWeakLayer::onEnter() {
  Node& ring = qz::CreateUIEffect(*this, qz::UIEffect("UI_ruoyindao_01"),
                                  {.scale = qz::GetAutoScale(), .loop = true});
  FollowTarget([&ring](const Rect& area) { ring.SetPosition(area.Center()); });
  SetTouchListener({.began = [this](const Touch& /*touch*/) {
    Close();
    return false;
  }});
}

void GuideWeakLayer::Close() {
  if (!std::exchange(bIsDone_, true)) HandBack();
}

}  // namespace client
