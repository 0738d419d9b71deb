#include "client/guide/layers/GuideSpeakLayer.h"

#include "client/guide/BattleControls.h"
#include "client/guide/GuideManager.h"
#include "client/ui/Toolkit.h"
#include "engine/widget/ClippingNode.h"

namespace client {
namespace {

constexpr const char* kGuideName = "BB-9";
constexpr int kSlideSound = 73;

constexpr const char* kHolePicture = "UI/scale9/guide_hole.png";
constexpr const char* kFramePicture = "UI/scale9/guide_area.png";
constexpr Color kRedFrame{255, 80, 80};
constexpr Color kGreenFrame{155, 255, 80};
constexpr double kFrameMargin = 20;
constexpr double kSpotlightDelay = 0.2;
constexpr double kSpotlightSeconds = 0.5;

constexpr double kTinyScale = 0.01;
constexpr Vec2 kSlide{600, 0};
constexpr double kSlideSeconds = 0.3;
constexpr double kBoxTilt = 15;
constexpr double kBoxGrowSeconds = 0.3;
constexpr double kBoxTurnSeconds = 0.2;

constexpr double kTickSeconds = 0.05;
constexpr double kHighlightGrowth = 18.0 / 16;
constexpr double kHopSeconds = 0.6;  // of the arrow that asks for a tap
constexpr double kHopHeight = 6;
constexpr double kCloseDelay = 0.1;

TextStyle Highlighted(TextStyle style) {
  style.color = qz::RED;
  style.size = std::round(style.size * kHighlightGrowth);
  return style;
}

}  // namespace

GuideSpeakLayer::GuideSpeakLayer(Node* root, const GuideStep& step)
    : GuideStepLayer(root, step),
      speech_(std::get<step::Speak>(guideInfo_.type)),
      text_(speech_.content.empty() ? "" : qz::w(speech_.content)) {}

bool GuideSpeakLayer::AddToScene(Node* root, const GuideStep& step) {
  qz::AddToRunningScene(Make<GuideSpeakLayer>(root, step), qz::ZORDER::Speak);
  return true;
}

void GuideSpeakLayer::onCreate() {
  if (GetArea()) return OpenSpotlight();
  CoverLayer(Add<Panel>(GetSize(), qz::WIN_COLOR));
  BringSpeaker();
}

void GuideSpeakLayer::onEnter() {
  guide::PauseBattle(true);
  // What the battle just said, such as a purchase's receipt, would float over the bubble.
  qz::dismissAlerts();
  SetTouchListener({.began = [this](const Touch& /*touch*/) {
    OnTouch();
    return true;
  }});
}

void GuideSpeakLayer::CoverLayer(Node& dimming) {
  qz::KeepPlaced(dimming, [this, &dimming] { dimming.SetSize(GetSize()); });
}

void GuideSpeakLayer::OpenSpotlight() {
  auto& dimming = Add<ClippingNode>(/*inverted=*/true);
  dimming.SetVisible(!speech_.noMask);
  CoverLayer(dimming.Add<Panel>(GetSize(), qz::WIN_COLOR));
  auto& hole = dimming.GetStencil().Add<Sprite>(kHolePicture);

  auto& frame = Add<Sprite>(kFramePicture);
  frame.SetName("spotlight");
  frame.SetColor(speech_.color == step::Speak::Frame::Red ? kRedFrame : kGreenFrame);

  FollowTarget([&hole, &frame](const Rect& area) {
    hole.SetPosition(area.Center()).SetSize(area.size);
    frame.SetPosition(area.Center())
        .SetSize({area.size.width + kFrameMargin, area.size.height + kFrameMargin});
  });

  const Action open =
      Sequence(Delay(kSpotlightDelay), Ease(ScaleTo(kSpotlightSeconds, 1), ease::BackOut));
  hole.SetScale(0).Run(open);
  frame.SetScale(kTinyScale).Run(Sequence(open, Call([this] { BringSpeaker(); })));
}

void GuideSpeakLayer::BringSpeaker() {
  if (speech_.content.empty()) {
    phase_ = Phase::Shown;
    return;
  }

  // On the right the whole stage is mirrored, and its texts are mirrored back.
  Widget& stage = AddChild(LoadLayout("GuideSpeakLayer"));
  stage.SetAnchor(anchor::kCenter);
  // Placed again when the window changes shape, so the speaker keeps to its side.
  qz::KeepPlaced(stage, [this, &stage] {
    stage.SetPosition(GetSize().Center());
    stage.SetScale(qz::GetAutoScale() * (IsOnRight() ? -1 : 1), qz::GetAutoScale());
  });
  for (const char* text : {"Text_name", "Text_speech"}) {
    stage.Find(text).SetScaleX(IsOnRight() ? -1 : 1);
  }

  stage.Find<Sprite>("Image_icon").SetPicture(speech_.icon);
  stage.Find<Label>("Text_name")
      .SetText((speech_.name.empty() ? kGuideName : qz::w(speech_.name)) + ":");

  speaker_ = &stage.Find("Node_speaker");
  speaker_->SetPosition(speaker_->GetPosition() - kSlide);
  speaker_->Run(
      Sequence(Ease(MoveBy(kSlideSeconds, kSlide), ease::BackInOut), Call([this] { OpenBox(); })));
  G_SoundUtil->PlaySound(kSlideSound);
}

void GuideSpeakLayer::OpenBox() {
  Node& box = Find("Image_box");
  box.SetVisible(true).SetScale(kTinyScale).SetRotation(kBoxTilt);
  box.Run(Sequence(Parallel(Ease(ScaleTo(kBoxGrowSeconds, 1), ease::BackOut),
                            RotateBy(kBoxTurnSeconds, -kBoxTilt)),
                   Call([this] { Type(); })));
}

void GuideSpeakLayer::Type() {
  text_.TypeOne();
  RichText& speech = Find<RichText>("Text_speech").Clear();
  for (const auto& [text, highlighted] : text_.GetRevealed()) {
    speech.AddText(text, highlighted ? Highlighted(speech.GetStyle()) : speech.GetStyle());
  }

  phase_ = text_.IsComplete() ? Phase::Shown : Phase::Typing;
  if (phase_ == Phase::Typing) {
    After(
        kTickSeconds, [this] { Type(); }, "type");
  } else {
    Find("Image_more").SetVisible(true).Run(Forever(JumpBy(kHopSeconds, {}, kHopHeight)));
  }
}

void GuideSpeakLayer::OnTouch() {
  if (bIsDone_ || phase_ == Phase::Entering) return;
  G_SoundUtil->PlaySound(sound::kButton);
  if (phase_ == Phase::Typing) return text_.TypeAll();

  bIsDone_ = true;
  After(kCloseDelay, [this] { Close(); });
}

void GuideSpeakLayer::Close() {
  guide::PauseBattle(false);
  if (!speaker_) return Finish();

  Find("Image_box").RemoveFromParent();
  speaker_->Run(Ease(MoveBy(kSlideSeconds, -kSlide), ease::BackInOut));
  After(kSlideSeconds, [this] { Finish(); });
}

void GuideSpeakLayer::Finish() {
  g_Guide->OnGuideStepEnd();
  HandBack();
}

}  // namespace client
