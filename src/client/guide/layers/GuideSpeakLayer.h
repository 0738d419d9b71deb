// The guide slides in and types its speech over the dimmed screen, perhaps with a spotlight on a
// target. One tap completes the text, and the next ends the step.
#pragma once

#include <vector>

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
  using Side = step::Speak::Side;
  struct Stand {
    Side side;
    Vec2 place;  // of the speaker on the unmirrored stage
    Vec2 box;    // of the speech box, from the speaker
  };

  void onCreate() override;
  void onEnter() override;

  bool IsOnTextField(Vec2 position) const;
  // The dimming stays over the whole screen, whatever shape the window takes.
  void CoverLayer(Node& dimming);
  void OpenSpotlight();
  void BringSpeaker();
  // The speaker comes in once what it speaks of stands still, so that the stand it takes is
  // already the one that leaves it in sight.
  void AwaitStillness();
  void ShowSpeaker();
  // In world space, in rows from the most needed: first what the speech lights up and is about,
  // what the guide points at next, with the words and prices they carry, and the own army; then a
  // row for each row of the controls that the player reads and uses at every step.
  using Subjects = std::vector<std::vector<Rect>>;
  Subjects GetSubjects() const;
  // The target's area and its words where they show on the screen.
  std::vector<Rect> LocateOnScene(const GuideTarget& target) const;
  // Fits the stage to the screen and puts the speaker on the chosen stand; one sliding in goes on
  // towards it. A speaker who holds his stand leaves it only for one that is clearly better.
  void TakeStand(bool isHeld = false);
  // The first of the stands that loses nothing of its words off the screen and covers nothing of
  // the subjects, or else the one that loses least, then covers least of the first row, and of the
  // next where those are alike, and so on.
  Stand ChooseStand(const Subjects& subjects);
  // The chosen stand where it covers clearly less than the held one, or else the held one.
  Stand ChooseStand(const Subjects& subjects, const Stand* held);
  void PutOn(const Stand& stand);
  // At the stand taken: first the area of the name plate and the box that would lie off the
  // screen, then for each row of the subjects the area of it that the speaker, its name plate and
  // its box cover.
  using Cover = std::vector<double>;
  Cover GetCover(const Subjects& subjects) const;
  static bool IsCovering(const Cover& cover);
  // Whether one cover is less than the other by more than a margin, in the order of its rows.
  static bool IsClearlyLess(const Cover& cover, const Cover& other);
  void OpenBox();
  void Type();
  void OnTouch();
  void Close();
  void Finish();

  const step::Speak& speech_;
  TypedText text_;
  Phase phase_ = Phase::Entering;
  Node* stage_ = nullptr;  // null for a speech without text
  Node* speaker_ = nullptr;
  Vec2 besideSpeaker_;  // where the box stands at a stand that does not place it
  Rect boxShape_;       // about the box's place, at its full size
  Stand stand_{};       // taken, or being slid to
  bool sliding_ = false;
};

}  // namespace client
