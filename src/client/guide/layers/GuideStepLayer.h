// The base of the layers that show a step over the whole scene. It keeps up with the target, which
// may still be sliding into place when the step begins.
#pragma once

#include <optional>

#include "client/app/EventDispatcher.h"
#include "client/guide/GuideStep.h"
#include "engine/scene/Scene.h"

namespace client {

class GuideStepLayer : public Listening<Layer> {
 public:
  // In world space; nothing when the step has no target, or it was not found.
  const std::optional<Rect>& GetArea() const { return area_; }
  // The step is over, and the layer is on its way out.
  bool IsDone() const { return bIsDone_; }
  // The screen that holds the target, while it is there.
  Node* GetRoot() const { return guideUiRoot_.Get(); }

 protected:
  // `root` is the screen that holds the target, if any. A layer that lights its target up takes
  // whole each word of it that the area reaches, such as a title under a button.
  enum class Words { AsTheyFall, Whole };
  GuideStepLayer(Node* root, GuideStep step, Words words = Words::AsTheyFall);

  // Where a target is now.
  std::optional<Rect> Locate(const GuideTarget& target) const;
  // Calls `place` with the target's area now, and whenever that moves.
  void FollowTarget(std::function<void(const Rect& area)> place);
  // Empties the layer; after the step's delay it goes, and the guide moves on.
  void HandBack();

  const GuideStep guideInfo_;
  bool bIsDone_ = false;

 private:
  NodeRef<> guideUiRoot_;
  Words words_;
  std::optional<Rect> area_;
};

}  // namespace client
