/*
 * Creates plain sprites, converts between a node's own coordinates and its parent's or the
 * world's, and gives nodes small behaviours such as taps, a stamp and pulsing arrows. Touch state
 * lives in the listener that the node holds, and animations run as actions on the node they
 * change.
 */
#include "client/ui/toolkit/Nodes.h"

#include "client/ui/toolkit/Style.h"
#include "engine/Engine.h"

namespace qz {

using namespace engine;

namespace {

constexpr double kStampSeconds = 0.3;
constexpr double kStampStartScale = 3;
constexpr double kPulseSeconds = 0.5;
constexpr int kPulseOpacity = 140;

void ShowArrow(Node& arrow, bool leadsSomewhere) {
  // Stopping first keeps repeated updates from piling up endless pulses. The opacity is then
  // restored, since a pulse may be cut off while the arrow is half faded.
  arrow.StopAllActions();
  arrow.SetOpacity(kOpaque).SetGrey(!leadsSomewhere);
  if (leadsSomewhere) {
    arrow.Run(Forever(Sequence(FadeTo(kPulseSeconds, kPulseOpacity), FadeIn(kPulseSeconds))));
  }
}

}  // namespace

Owned<Sprite> newScale9Sprite(std::string_view file, Size size, std::optional<Insets> insets) {
  auto sprite = Make<Sprite>(file, size);
  if (insets) sprite->SetInsets(*insets);
  return sprite;
}

Owned<Sprite> newGraySprite(std::string_view file) {
  auto sprite = Make<Sprite>(file);
  sprite->SetColor(BTN_PRESSED_COLOR);
  return sprite;
}

bool isTouchInNode(const Node& node, Vec2 world) {
  // The point is tested in the node's own coordinates, so its position and scale are already
  // accounted for.
  return Rect{{}, node.GetSize()}.Contains(node.ToLocal(world));
}

Vec2 calcOffsetByAnchor(const Node& node, Vec2 anchor) {
  return node.GetTransform().Apply(node.GetSize().At(anchor));
}

void ChangeAnchor(Node& node, Vec2 anchor) {
  // The position is worked out before the anchor changes, because the transform depends on the
  // anchor. An unscaled 100 by 50 node with its lower left corner at (10, 10) moves its position
  // to (60, 35) for a centre anchor.
  const Vec2 position = calcOffsetByAnchor(node, anchor);
  node.SetAnchor(anchor).SetPosition(position);
}

void AddToRunningScene(Owned<Node> view, int zOrder) {
  if (Scene* scene = Director::Get().GetRunningScene()) scene->AddChild(std::move(view), zOrder);
}

Sprite& AfterReceive(Node& node, std::function<void()> onStamped) {
  Node& parent = node.GetParent() ? *node.GetParent() : node;
  auto& stamp = parent.AddAt<Sprite>(node.GetPosition(), WordPicture("yilingqu_icon.png"));
  node.SetVisible(false);
  stamp.SetOpacity(0).SetScale(kStampStartScale);
  // The stamp shrinks from three times its size while it fades in, and `onStamped` runs only after
  // both have ended.
  stamp.Run(Sequence(Parallel(ScaleTo(kStampSeconds, 1), FadeIn(kStampSeconds)),
                     onStamped ? Call(std::move(onStamped)) : Action()));
  return stamp;
}

void OnPassingTap(Node& node, std::function<void()> handler, std::optional<double> slack) {
  // Shared because the three handlers are separate closures that must see one sum. It adds up
  // movement without regard to direction, so 6 up and 6 down make 12, which a slack of 10 rejects.
  // Sideways movement does not count.
  auto travelled = std::make_shared<double>(0);
  node.SetTouchListener({
      .began =
          [&node, travelled](const Touch& touch) {
            *travelled = 0;
            return node.HitTest(touch.position);
          },
      .moved = [travelled](const Touch& touch) { *travelled += std::abs(touch.GetDelta().y); },
      .ended =
          [handler = std::move(handler), travelled, slack](const Touch&) {
            if (!slack || *travelled < *slack) handler();
          },
      .swallow = false,
  });
}

// Of three pages, the first greys the left arrow and pulses the right one. With a single page both
// are grey.
void UpdatePageArrow(const PageArrows& arrows) {
  ShowArrow(arrows.left, arrows.page > 1);
  ShowArrow(arrows.right, arrows.page < arrows.pages);
}

}  // namespace qz
