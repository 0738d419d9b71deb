/*
 * Plays the tutorial by looking at the screen, reacting, and looking again. FollowUntil is the
 * loop: it runs the game for one reaction time while checking the condition, then calls Act, or
 * sometimes Fidget for a restless player. Act answers whatever guide layer is up, and GetStep
 * names the place in the guide that the waits, pictures and callbacks go by. All random choices
 * draw from one seeded generator, so adding or reordering a draw changes what a given seed plays.
 */
#include "support/client/Pupil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "client/app/ModuleControl.h"
#include "client/app/Services.h"
#include "client/guide/GuideManager.h"
#include "client/guide/layers/GuideChooseLayer.h"
#include "client/guide/layers/GuideLayer.h"
#include "client/guide/layers/GuideSpeakLayer.h"
#include "client/guide/layers/GuideTipsDlg.h"
#include "client/ui/popups/InformationManager.h"
#include "engine/animation/SkeletonUnit.h"
#include "support/client/Hand.h"

namespace test {

using namespace client;

constexpr Vec2 kEmptySpot{8, 300};
constexpr double kSettleSeconds = 0.8;
constexpr double kTakeSeconds = 0.5;

Settings TutorialSettings(const ScreenShape& shape) {
  Settings settings = TestSettings(shape);
  settings.Guide_Flag = true;
  return settings;
}

bool Pupil::FollowUntil(const std::function<bool()>& condition, double seconds) {
  // The limit counts reaction times, not the time that Act itself spends: 400 seconds at 0.4 make
  // about 1000 rounds.
  for (double spent = 0; spent < seconds; spent += manner_.reaction) {
    const auto isThere = [&] {
      // Noting the group at each check, rather than once a round, catches groups that come and go
      // within one reaction time.
      TakeNote();
      return condition();
    };
    if (game_.AdvanceUntil(isThere, manner_.reaction)) return true;
    if (manner_.restless && dice_() % 3 != 0 && !GetStep().empty()) {
      Fidget();
    } else {
      Act();
    }
  }
  ADD_FAILURE() << "stuck at step '" << GetStep() << "': see "
                << game_.Screenshot("tutorial-stuck");
  return false;
}

bool Pupil::FollowTo(const std::string& step) {
  return FollowUntil([&] { return GetStep() == step; });
}

void Pupil::Enrol(const std::string& name, const std::string& button) {
  // An empty step means that the guide has stopped, so the dialog can be used without the pupil
  // tapping on.
  const auto isSilent = [this] { return GetStep().empty(); };
  ASSERT_TRUE(FollowTo("0/1") && FollowUntil(isSilent));
  game_.TypeInto("Edit_name", name);
  game_.Tap("Button_1");

  ASSERT_TRUE(FollowTo("0.1/1") && FollowUntil(isSilent));
  if (!manner_.album.empty()) game_.Look(manner_.album + "-choice");
  game_.Tap(button);
  game_.Advance(kSettleSeconds);
  game_.TapText(qz::w("a00004"));
  // This waits without following the guide, so that the pupil taps nothing while the choice
  // closes.
  ASSERT_TRUE(game_.AdvanceUntil([this] { return !game_.FindByType<GuideChooseLayer>(); }));
}

std::string Pupil::GetStep() {
  // The guide is looked up through a global, so this pupil's client has to be current first.
  game_.GetApp();
  if (!g_Guide->IsGuiding()) return "";
  return g_Guide->GetCurGuideGroup()->ToString() + "/" + std::to_string(g_Guide->GetCurGuideIdx());
}

void Pupil::Act() {
  // A pointer that is already done falls through to the other cases, so it is not tapped twice.
  if (const auto* pointer = game_.FindByType<GuideLayer>(); pointer && !pointer->IsDone()) {
    Photograph();
    // The exchange stores the current step and returns the one before, so the callback runs once
    // however many rounds the pointer stays.
    if (manner_.pointing && std::exchange(pointed_, GetStep()) != GetStep())
      manner_.pointing(game_, pointed_);
    // A player taps where the finger points, and a tap there is taken at once.
    const auto* finger = pointer->TryFind<engine::SkeletonUnit>("finger");
    const bool isAtTip = finger && !manner_.restless;
    const Vec2 spot = isAtTip ? LookOf(*finger).tip : AimAt(*pointer->GetArea());
    const std::string step = GetStep();
    EXPECT_TRUE((Rect{{}, SceneSize()}.Contains(spot))) << step << " points off the screen";
    game_.TapAt(lastSpot_ = spot);
    // A restless player may miss, and without a finger there is no tip to check, so a tap that
    // does nothing is no failure here.
    if (!isAtTip) return;
    // What the tap starts, such as a soldier's placement, may take the battle a moment.
    const auto isTaken = [&] {
      const auto* after = game_.FindByType<GuideLayer>();
      return !after || after->IsDone() || GetStep() != step;
    };
    if (game_.AdvanceUntil(isTaken, kTakeSeconds)) return;
    ADD_FAILURE() << step << ": a tap at the fingertip " << spot.x << "," << spot.y
                  << " was not taken; see " << game_.Screenshot("tip-refused-" + step);
  } else if (const auto* tips = game_.FindByType<GuideTipsDlg>(); tips && !tips->IsClosed()) {
    Photograph();
    game_.TapAt(kEmptySpot);
  } else if (game_.FindByType<GuideSpeakLayer>()) {
    // The callback waits for this mark, but the tap below is made with or without it.
    if (game_.IsShown("Node_speaker/Image_more")) {
      Photograph();
      if (manner_.reading && std::exchange(read_, GetStep()) != GetStep())
        manner_.reading(game_, read_);
    }
    game_.TapAt(kEmptySpot);
  } else if (g_MC->IsModuleShowing(qz::UIModule::FightOver) ||
             InformationManager::GetInstance().IsShowingReward()) {
    game_.TapAt(kEmptySpot);
  }
}

void Pupil::Fidget() {
  const Rect screen{{}, SceneSize()};
  const auto* pointer = game_.FindByType<GuideLayer>();
  const Vec2 spot = AimAt(screen);
  // Of eight outcomes, 0 drags, 1 presses back if a pointer shows, 2 repeats the guide's last
  // spot, and 3 to 7 tap at random.
  switch (dice_() % 8) {
    case 0:
      return game_.Drag(pointer ? AimAt(*pointer->GetArea()) : AimAt(screen), spot, 0.05);
    case 1:
      if (pointer) game_.PressBack();
      return;
    case 2:
      return game_.TapAt(lastSpot_);
    default:
      return game_.TapAt(spot);
  }
}

Vec2 Pupil::AimAt(const Rect& area) {
  if (!manner_.restless) return area.Center();
  std::uniform_real_distribution<double> share(0, 1);
  const double x = share(dice_);
  // Cutting the area to the scene keeps the random spot on the screen even when the area reaches
  // past its edge.
  return area.Intersection({{}, SceneSize()}).At({x, share(dice_)});
}

void Pupil::TakeNote() {
  const std::string step = GetStep();
  const std::string group = step.substr(0, step.find('/'));
  // "2.1/3" gives the group "2.1". A group is listed again only after a different one, and silence
  // in between does not count.
  if (!group.empty() && (groups_.empty() || groups_.back() != group)) groups_.push_back(group);
}

void Pupil::Photograph() {
  std::string step = GetStep();
  const bool isWanted = manner_.pictured.contains(step) || std::getenv("TC_ALL_STEPS");
  // The exchange comes last, so a step is remembered as photographed only when a picture is really
  // taken.
  if (manner_.album.empty() || !isWanted || std::exchange(photographed_, step) == step) return;
  std::ranges::replace(step, '/', '-');
  game_.Look(manner_.album + "-" + step, kSettleSeconds);
}

}  // namespace test
