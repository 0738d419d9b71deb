#include "client/guide/layers/GuideLayer.h"

#include <algorithm>

#include "client/guide/BattleControls.h"
#include "client/guide/GuideManager.h"
#include "client/guide/layers/GuideBubble.h"
#include "client/ui/Toolkit.h"
#include "engine/animation/ParticleManager.h"

namespace client {
namespace {

using Style = step::UI::Style;

constexpr double kFingerScale = 0.6;
// Of the target's half size: how far in from its edge the fingertip rests at least.
constexpr double kTipInset = 0.15;
// The ring that a tap sends out from the fingertip, as the player sees it, in the hand's own units.
// The fingertip rests that far inside its target, so that the ring lies on the target alone and not
// on the seam with its neighbour.
constexpr double kRingRadius = 40;

double AreaOf(const Rect& rect) { return rect.size.width * rect.size.height; }
constexpr const char* kTapClip = "animation_02";
constexpr const char* kHoldClip = "animation_01";

constexpr double kSlideSeconds = 1;
constexpr double kSlideFadeSeconds = 0.1;
constexpr double kTrailScale = 2;

constexpr double kBubbleInterval = 0.2;
constexpr double kBubbleSeconds = 5;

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

  auto& finger = Add<SkeletonUnit>(qz::UIEffect("UI_shouzhi_01"));
  finger.SetName("finger");
  FollowTarget([this, &finger](const Rect& area) { PointAt(finger, area); });

  finger.PlayAni(kTapClip, pointer_.style != Style::Slide);
  if (pointer_.style == Style::Slide) {
    finger.OnComplete([this, &finger, to = end->Center()](const std::string& clip) {
      if (clip == kTapClip) Slide(finger, to);
    });
  }
  return true;
}

// The fingertip rests inside the target's edge, with its ring on the target, and the hand lies
// outside it, so that the target's words and price stay in sight: of the four ways the hand can
// turn, the first that keeps it whole on the screen, or else the one that keeps most of it there.
// A target smaller than the ring has the fingertip at its centre.
void GuideLayer::PointAt(SkeletonUnit& finger, const Rect& area) {
  const double scale = kFingerScale * qz::GetAutoScale();
  const Rect screen{{}, GetSize()};
  const Vec2 reach = finger.GetBounds().Center();
  const Vec2 half = area.size.At({0.5, 0.5});
  const auto toEdge = [ring = kRingRadius * scale](double halfSize) {
    return halfSize - std::min(halfSize, std::max(kTipInset * halfSize, ring));
  };
  const Vec2 fromCentre{toEdge(half.x), toEdge(half.y)};
  Vec2 bestTip;
  Vec2 bestTurn;
  double bestShown = -1;
  for (const Vec2 turn : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
    const Vec2 toHand{turn.x * reach.x >= 0 ? 1.0 : -1.0, turn.y * reach.y >= 0 ? 1.0 : -1.0};
    const Vec2 tip = area.Center() + Vec2{toHand.x * fromCentre.x, toHand.y * fromCentre.y};
    const Rect hand = Affine::Compose(tip, 0, turn * scale).Bounds(finger.GetBounds());
    const double shown = AreaOf(screen.Intersection(hand)) / AreaOf(hand);
    if (shown > bestShown + 1e-9) {
      bestShown = shown;
      bestTip = tip;
      bestTurn = turn;
    }
    if (shown >= 1) break;
  }
  finger.SetPosition(bestTip).SetScale(bestTurn.x * scale, bestTurn.y * scale);
}

void GuideLayer::Slide(SkeletonUnit& finger, Vec2 to) {
  finger.PlayAni(kHoldClip, true);
  finger.AddChild(ParticleManager::CreateParticle("Effect/huomiao.plist")).SetScale(kTrailScale);
  finger.Run(Sequence(MoveTo(kSlideSeconds, to), FadeOut(kSlideFadeSeconds),
                      Place(GetArea()->Center()), FadeIn(kSlideFadeSeconds), Call([&finger] {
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
