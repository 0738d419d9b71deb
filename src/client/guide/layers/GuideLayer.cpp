#include "client/guide/layers/GuideLayer.h"

#include <algorithm>

#include "client/guide/BattleControls.h"
#include "client/guide/GuideArea.h"
#include "client/guide/GuideManager.h"
#include "client/guide/layers/GuideBubble.h"
#include "client/ui/Toolkit.h"
#include "engine/animation/ParticleManager.h"

namespace client {
namespace {

using Style = step::UI::Style;

constexpr const char* kTapClip = "animation_02";
constexpr const char* kHoldClip = "animation_01";

constexpr double kSlideSeconds = 1;
constexpr double kSlideFadeSeconds = 0.1;
constexpr double kTrailScale = 2;

// Of a target's area: how much a plate of its words covers where the plate is the target itself.
constexpr double kWholeShare = 0.9;

constexpr double kBubbleInterval = 0.2;
constexpr double kBubbleSeconds = 5;

// What the player sees of the control's like about it: the other shown controls of its kind and
// size in the nearest of its holders that has any, such as the other offers of the tech menu, or
// the other slots of the soldier bar, each of which stands in a holder of its own.
std::vector<Rect> LikesOf(const Node& control, const Node& root) {
  std::vector<Rect> likes;
  const auto collect = [&](const Node& holder, const auto& self) -> void {
    for (const Node* other : holder.GetChildren()) {
      if (other == &control || !other->IsShown()) continue;
      if (typeid(*other) == typeid(control) && other->GetSize() == control.GetSize()) {
        likes.push_back(qz::GetDrawnBox(*other));
      }
      self(*other, self);
    }
  };
  for (const Node* holder = control.GetParent(); holder && likes.empty();
       holder = holder == &root ? nullptr : holder->GetParent()) {
    collect(*holder, collect);
  }
  return likes;
}

}  // namespace

GuideLayer::GuideLayer(Node& root, const GuideStep& step)
    : GuideStepLayer(&root, step), pointer_(std::get<step::UI>(guideInfo_.type)) {}

bool GuideLayer::AddToNode(Node& root, const GuideStep& step) {
  auto layer = Make<GuideLayer>(root, step);
  if (!layer->IsInitSuccess()) return false;
  qz::AddToRunningScene(std::move(layer), qz::ZORDER::Guide);
  return true;
}

void GuideLayer::onCreate() {
  if (pointer_.style == Style::Empty) return;
  bIsInitSuccess_ = pointer_.style == Style::Bubble ? AddBubbles() : AddFinger();
}

void GuideLayer::onEnter() {
  guide::PauseBattle(true);
  SetTouchListener({.began = [this](const Touch& touch) { return ClaimsTouch(touch.position); },
                    .swallow = pointer_.style != Style::Empty});
  if (!pointer_.needCallback) return;
  AddCustomEvent<qz::GUIDE_FINISHED>([this](const qz::GUIDE_FINISHED& used) {
    if (used.id == guideInfo_.uiId) Close();
  });
}

bool GuideLayer::AddFinger() {
  const std::optional<Rect> end = pointer_.style == Style::Slide ? Locate(pointer_.to) : GetArea();
  if (!GetArea() || !end) return false;
  guide::ClearActorPanelFrom(*GetArea(), qz::GetGuideTarget(guideInfo_.target, *GetRoot()));

  auto& finger = Add<SkeletonUnit>(qz::UIEffect("UI_shouzhi_01"));
  finger.SetName("finger");
  FollowTarget([this, &finger](const Rect& area) { PointAt(finger, area); });
  // And as what lies about the target changes, such as the tip that the first tap on an offer of
  // the tech menu opens beside it once this step has begun.
  EveryFrame([this, &finger](double /*seconds*/) { PointAt(finger, *GetArea()); });

  finger.PlayAni(kTapClip, pointer_.style != Style::Slide);
  if (pointer_.style == Style::Slide) {
    finger.OnComplete([this, &finger, to = end->Center()](const std::string& clip) {
      if (clip == kTapClip) Slide(finger, to);
    });
  }
  return true;
}

void GuideLayer::PointAt(SkeletonUnit& finger, const Rect& area) {
  Ground ground = GroundAt(area);
  if (ground == laidOn_) return;
  qz::LayHand(finger, ground.body, ground.clear, ground.ownWords);
  laidOn_ = std::move(ground);
}

GuideLayer::Ground GuideLayer::GroundAt(const Rect& area) const {
  Node* root = GetRoot();
  if (!root) return {.body = area};
  // The finger points at what the player sees of the target: its picture, not the clear margins
  // of its box.
  const Node* control = qz::GetGuideTarget(guideInfo_.target, *root);
  const Rect drawn = control ? area.Intersection(qz::GetDrawnBox(*control)) : Rect{};
  // The hand hides none of the words and prices of the screen that it points into where a way
  // allows, such as a monster's price beside the one pointed at, or its cooldown above the button
  // that sends it; those on the target are what the finger taps, but for the figures of its own
  // that reach out of it, such as the price under the monster pointed at. Nor does it lie on the
  // target's like beside it in a row of buttons or cards, where it would seem to point at that.
  std::vector<Rect> clear = qz::GetWordsOn(*root);
  const auto mine = std::ranges::stable_partition(
      clear, [&area](const Rect& word) { return !area.Contains(word.Center()); });
  std::vector<Rect> ownWords(mine.begin(), mine.end());
  clear.erase(mine.begin(), mine.end());
  // Words printed on the target itself, as on a claim's green tag, are read bare: with their plate
  // they would be the whole target, and every way would hide as much of them.
  const auto isTheTarget = [&area](const Rect& plate) {
    const Size both = plate.Intersection(area).size;
    return !both.IsEmpty() &&
           both.width * both.height >= kWholeShare * area.size.width * area.size.height;
  };
  const bool isPlate = std::erase_if(ownWords, isTheTarget) > 0;
  for (const Rect& own : qz::GetGuideWords(guideInfo_.target, *root)) {
    const bool isWithin = own.Left() >= area.Left() && own.Right() <= area.Right() &&
                          own.Bottom() >= area.Bottom() && own.Top() <= area.Top();
    if (!isWithin) clear.push_back(own);
    if (isWithin && isPlate) ownWords.push_back(own);
  }
  if (control && !guideInfo_.target.size) {
    std::ranges::copy(LikesOf(*control, *root), std::back_inserter(clear));
  }
  return {.body = drawn.size.IsEmpty() ? area : drawn,
          .clear = std::move(clear),
          .ownWords = std::move(ownWords)};
}

// From where the hand was laid on its target, and back there, not to the target's middle, which
// the hand would hide.
void GuideLayer::Slide(SkeletonUnit& finger, Vec2 to) {
  finger.PlayAni(kHoldClip, true);
  finger.AddChild(ParticleManager::CreateParticle("Effect/huomiao.plist")).SetScale(kTrailScale);
  finger.Run(Sequence(MoveTo(kSlideSeconds, to), FadeOut(kSlideFadeSeconds),
                      Place(finger.GetPosition()), FadeIn(kSlideFadeSeconds), Call([&finger] {
                        finger.RemoveAllChildren();
                        finger.PlayAni(kTapClip, false);
                      })));
}

bool GuideLayer::AddBubbles() {
  double delay = 0;
  for (const auto& [target, text] : pointer_.bubbles) {
    const std::optional<Rect> area = Locate(target);
    if (!area) return false;
    Add<GuideBubble>(qz::w(text), area->Center()).PopAfter(delay += kBubbleInterval);
  }
  if (!pointer_.needCallback) After(kBubbleSeconds, [this] { Close(); });
  return true;
}

bool GuideLayer::ClaimsTouch(Vec2 position) {
  if (bIsDone_) return true;
  const bool wholeScreen = pointer_.style == Style::Empty || pointer_.style == Style::Bubble;
  if (!wholeScreen && !GetArea()->Contains(position)) return true;

  if (!pointer_.needCallback) Close();
  return pointer_.style == Style::Bubble;
}

void GuideLayer::Close() {
  if (std::exchange(bIsDone_, true)) return;
  guide::PauseBattle(false);
  g_Guide->OnGuideStepEnd();
  HandBack();
}

}  // namespace client
