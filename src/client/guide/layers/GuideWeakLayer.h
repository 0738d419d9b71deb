// A hint at a target that blocks nothing, and goes with the first touch.
#pragma once

#include "client/guide/layers/GuideStepLayer.h"

namespace client {

class GuideWeakLayer final : public GuideStepLayer {
 public:
  GuideWeakLayer(Node& root, const GuideStep& step) : GuideStepLayer(&root, step) {}

  // False, with nothing added, when the target was not found.
  static bool AddToNode(Node& root, const GuideStep& step);
  bool IsInitSuccess() const { return GetArea().has_value(); }
  // Ends the step, once. The triggers are not told.
  void Close();

 private:
  void onEnter() override;
};

}  // namespace client
