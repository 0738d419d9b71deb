// Points at a control or a place on the map, holds the battle still, and lets no other touch
// through until the player has done as shown.
#pragma once

#include <vector>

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

  // What the hand is laid against: the target's drawn body, what the hand keeps clear of about it,
  // and the target's own words.
  struct Ground {
    Rect body;
    std::vector<Rect> clear;
    std::vector<Rect> ownWords;
    bool operator==(const Ground&) const = default;
  };

  bool AddFinger();
  // Lays the hand again where the ground it was laid on has changed.
  void PointAt(SkeletonUnit& finger, const Rect& area);
  Ground GroundAt(const Rect& area) const;
  bool AddBubbles();
  void Slide(SkeletonUnit& finger, Vec2 to);
  bool ClaimsTouch(Vec2 position);

  const step::UI& pointer_;
  bool bIsInitSuccess_ = true;
  std::optional<Ground> laidOn_;
};

}  // namespace client
