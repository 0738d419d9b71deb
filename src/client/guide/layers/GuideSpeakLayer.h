// The guide slides in and types its speech over the dimmed screen, perhaps with a spotlight on a
// target. One tap completes the text, and the next ends the step.
#pragma once

#include "client/guide/layers/GuideStepLayer.h"
#include "client/guide/layers/TypedText.h"

namespace client {

class GuideSpeakLayer final : public GuideStepLayer {
 public:
  GuideSpeakLayer(Node* root, const GuideStep& step);

  // Always true: a speech whose target is not found is shown without the spotlight.
  static bool AddToScene(Node* root, const GuideStep& step);

 private:
  enum class Phase { Entering, Typing, Shown };

  void onCreate() override;
  void onEnter() override;

  // The dimming stays over the whole screen, whatever shape the window takes.
  void CoverLayer(Node& dimming);
  void OpenSpotlight();
  void BringSpeaker();
  void OpenBox();
  void Type();
  void OnTouch();
  void Close();
  void Finish();

  bool IsOnRight() const { return speech_.style == step::Speak::Side::Right; }

  const step::Speak& speech_;
  TypedText text_;
  Phase phase_ = Phase::Entering;
  Node* speaker_ = nullptr;  // null for a speech without text
};

}  // namespace client
