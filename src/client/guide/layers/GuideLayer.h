// Points at a control or a place on the map, holds the battle still, and lets no other touch
// through until the player has done as shown.
#pragma once

#include "client/guide/layers/GuideStepLayer.h"

namespace engine {
class SkeletonUnit;
}  // namespace engine

namespace client {

class GuideLayer final : public GuideStepLayer {
 public:
  GuideLayer(Node& root, const GuideStep& step);

  // False, with nothing added, when a target was not found.
  static bool AddToNode(Node& root, const GuideStep& step);
  bool IsInitSuccess() const { return bIsInitSuccess_; }
  // Ends the step, once.
  void Close();

 private:
  void onCreate() override;
  void onEnter() override;

  bool AddFinger();
  void PointAt(SkeletonUnit& finger, const Rect& area);
  bool AddBubbles();
  void Slide(SkeletonUnit& finger, Vec2 to);
  bool ClaimsTouch(Vec2 position);

  const step::UI& pointer_;
  bool bIsInitSuccess_ = true;
};

}  // namespace client
