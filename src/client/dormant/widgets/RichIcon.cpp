/*
 * Opens a bubble while the icon is pressed and closes it on release. One content node serves every
 * showing: ShowBubble hands it to the bubble and HideBubble takes it back, so it is owned by one
 * of the two at a time.
 */
#include "client/dormant/widgets/RichIcon.h"

#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr double kTextSize = 22;
constexpr Size kPadding{40, 50};
constexpr Size kSmallest{120, 80};
constexpr Size kLargest{1000, 500};
constexpr double kTailFromRight = 60;
constexpr double kLift = 60;
constexpr double kContentBottom = 32;

}  // namespace

RichIcon::RichIcon(const std::string& image, const std::string& text, double uiScale, bool grey)
    : Sprite(image), uiScale_(uiScale) {
  if (grey) SetColor(qz::BTN_PRESSED_COLOR);
  SetContent(text);
  OnPress([this](PressPhase phase, const Touch&) {
    if (phase == PressPhase::Began) {
      ShowBubble();
    } else if (phase != PressPhase::Moved) {
      HideBubble();
    }
  });
}

void RichIcon::SetContent(const std::string& text) {
  SetContent(qz::CreateLabel(text, qz::WHITE, kTextSize));
}

void RichIcon::SetContent(Owned<Node> content) {
  // Must come first: content still in the bubble would later be taken back over the new one.
  HideBubble();
  content_ = std::move(content);
}

void RichIcon::ShowBubble() {
  if (!content_) return;
  // Content of 50 by 20 asks for 90 by 70 and gets the smallest, 120 by 80.
  const Size size{
      std::clamp(content_->GetWidth() + kPadding.width, kSmallest.width, kLargest.width),
      std::clamp(content_->GetHeight() + kPadding.height, kSmallest.height, kLargest.height)};
  auto bubble = qz::newScale9Sprite("UI/scale9/xuanfukuang.png", size);
  // Keeps the anchor 60 from the right edge at any width: 0.5 for 120, 0.8 for 300.
  bubble->SetAnchor({1 - kTailFromRight / size.width, 0}).SetScale(uiScale_);
  bubble->SetPosition(GetWorldPosition() + Vec2{0, kLift * uiScale_});

  content_->SetAnchor(anchor::kBottom).SetPosition(size.width / 2, kContentBottom);
  // Leaves content_ empty, so another ShowBubble returns early.
  shownContent_ = bubble->AddChild(std::move(content_));
  bubble_ = NodeRef<>(*bubble);
  qz::AddToRunningScene(std::move(bubble), qz::ZORDER::Info);
}

void RichIcon::HideBubble() {
  // Detached before the bubble goes, so that the content outlives it.
  if (shownContent_) content_ = std::exchange(shownContent_, nullptr)->Detach();
  bubble_.Remove();
}

}  // namespace client
