/*
 * Finds a step's target on its screen, keeps something placed on it as it moves, and hands control
 * back to the guide when the step is over. The area found by the constructor is where FollowTarget
 * starts; it then looks again every frame, and HandBack stops that before it empties the layer.
 */
#include "client/guide/layers/GuideStepLayer.h"

#include "client/guide/BattleControls.h"
#include "client/guide/GuideArea.h"
#include "client/guide/GuideManager.h"

namespace client {

GuideStepLayer::GuideStepLayer(Node* root, GuideStep step, Words words)
    : guideInfo_(std::move(step)), guideUiRoot_(root), words_(words) {
  const GuideTarget& target = guideInfo_.target;
  if (target.nodeName.empty() && target.size) guide::KeepInTheField(target.pos, *target.size);
  area_ = Locate(target);
}

std::optional<Rect> GuideStepLayer::Locate(const GuideTarget& target) const {
  if (!guideUiRoot_) return std::nullopt;
  std::optional<Rect> area = qz::GetGuideArea(target, *guideUiRoot_);
  if (!area || words_ != Words::Whole) return area;
  for (const Rect& word : qz::GetGuideWords(target, *guideUiRoot_)) {
    if (word.Intersects(*area)) area = area->Union(word);
  }
  return area;
}

// Needs an area already found, since the first call dereferences it. A target that vanishes later
// keeps its last place.
void GuideStepLayer::FollowTarget(std::function<void(const Rect& area)> place) {
  place(*area_);
  EveryFrame([this, place = std::move(place)](double /*seconds*/) {
    const std::optional<Rect> area = Locate(guideInfo_.target);
    if (!area || area == area_) return;
    area_ = area;
    place(*area);
  });
}

void GuideStepLayer::HandBack() {
  CancelAllTimers();
  RemoveAllChildren();
  const auto leave = [this] {
    RemoveFromParent();
    g_Guide->UpdateGuide();
  };
  if (guideInfo_.delay > 0) {
    After(*guideInfo_.delay, leave);
  } else {
    leave();
  }
}

}  // namespace client
