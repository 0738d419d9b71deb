#include "client/guide/layers/GuideSpeakLayer.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>

#include "client/battle/view/TipBadge.h"
#include "client/guide/BattleControls.h"
#include "client/guide/GuideArea.h"
#include "client/guide/GuideManager.h"
#include "client/ui/BaseDlg.h"
#include "client/ui/Toolkit.h"
#include "engine/widget/ClippingNode.h"
#include "engine/widget/EditBox.h"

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
constexpr double kAnnouncementPoll = 0.1;
// How long the speaker waits for what it speaks of to stand still, as the map under a panning
// camera or the soldier slots rising, before it takes its stand all the same.
constexpr double kLongestSettling = 1;
// How much better, as the side of a square in design units, another stand must keep a row of the
// subjects than the one taken before the speaker leaves it: the marker of a gate off the screen
// glides and the slots rise, and a speaker who followed every pixel would flit between two stands.
constexpr double kStandMargin = 24;
constexpr std::string_view kStandPrefix = "Stand_";  // the layout's stands, in their order
constexpr const char* kBoxMark = "Box";              // a stand's own place for the box

constexpr double kFigureLeft = 0.05;  // of the portrait's width
constexpr double kFigureWidth = 0.65;
constexpr double kFigureHeight = 0.78;  // of its height, from the bottom

// What the player reads and uses at every step while it shows, whatever the speech is about, in
// rows from the most needed: the speaker stands clear of all of it where a stand allows, and
// otherwise of as much of the first rows as it can. The soldier slots with their prices, the gold
// and the wave box with its clock; the coming wave's badge at its gate or its marker at the edge;
// the menu's chest slots; the menu's ways on, to the training camp, ranked play and the other
// modes; its side column; the rest of its bottom row; and its top strip.
constexpr std::string_view kBattleHud[] = {
    "SoldierBtn_1", "SoldierBtn_2", "SoldierBtn_3",  "SoldierBtn_4",
    "SoldierBtn_5", "SoldierBtn_6", "CoinLabelNode", "Panel_wave",
};
constexpr std::string_view kWaveBadge[] = {"TroopTip", "TroopTipMarker"};
constexpr std::string_view kChests[] = {"box1", "box2", "box3", "box4"};
constexpr std::string_view kWaysOn[] = {
    "Panel_bottom/Button_6",     "Panel_center/Button_battle",   "Panel_center/Button_mission",
    "Panel_center/Button_arena", "Panel_center/Button_battle_2",
};
constexpr std::string_view kSideColumn[] = {
    "Panel_center/Button_act",
    "Panel_center/Button_task",
    "Panel_center/Button_mail",
    "Panel_center/Button_friend",
};
constexpr std::string_view kBottomRow[] = {
    "Panel_bottom/Button_1", "Panel_bottom/Button_2", "Panel_bottom/Button_3",
    "Panel_bottom/Button_4", "Panel_bottom/Button_5",
};
constexpr std::string_view kTopStrip[] = {
    "Panel_top/Button_head",    "Panel_top/Button_strength", "Panel_top/Button_gold",
    "Panel_top/Button_diamond", "Panel_top/Button_chat",     "Panel_top/Button_setting",
};
struct LiveRow {
  std::span<const std::string_view> controls;
  bool isMenu = false;  // out of reach while a dialog is open over the menu
};
constexpr LiveRow kLiveControls[] = {
    {kBattleHud},        {kWaveBadge},       {kChests, true},   {kWaysOn, true},
    {kSideColumn, true}, {kBottomRow, true}, {kTopStrip, true},
};

double Area(const Rect& rect) {
  return rect.size.IsEmpty() ? 0 : rect.size.width * rect.size.height;
}

// Whether nothing of these has come, gone or moved by more than a pulse since the last frame.
bool IsStill(const std::vector<std::vector<Rect>>& before,
             const std::vector<std::vector<Rect>>& now) {
  constexpr double kPulse = 1;  // in pixels; what a badge's throb moves its edges in a frame
  const auto near = [](const Rect& a, const Rect& b) {
    return std::abs(a.Left() - b.Left()) < kPulse && std::abs(a.Right() - b.Right()) < kPulse &&
           std::abs(a.Top() - b.Top()) < kPulse && std::abs(a.Bottom() - b.Bottom()) < kPulse;
  };
  const auto sameRow = [&near](const std::vector<Rect>& a, const std::vector<Rect>& b) {
    return std::ranges::equal(a, b, near);
  };
  return std::ranges::equal(before, now, sameRow);
}

// Whether a dialog lies over the scene's own controls.
bool IsDialogOpen(const Node& scene) {
  return std::ranges::any_of(scene.GetChildren(), [](const Node* child) {
    const auto* dialog = dynamic_cast<const BaseDlg*>(child);
    return dialog && dialog->IsShown() && !dialog->IsClosed();
  });
}

// The pictures and words that a control shows, each on its own. A pulsing badge counts as far as it
// reaches at the fullest of its pulse, so that what it covers does not come and go with its throb.
void CollectShown(const Node& control, std::vector<Rect>& parts) {
  if (const auto* badge = dynamic_cast<const TipBadge*>(&control)) {
    const double reach = badge->GetReach();
    const Vec2 centre = badge->GetPosition();
    const Rect reached{{centre.x - reach, centre.y - reach}, {2 * reach, 2 * reach}};
    const Node* parent = badge->GetParent();
    parts.push_back(parent ? parent->GetWorldTransform().Bounds(reached) : reached);
    return;
  }
  if (!control.GetSize().IsEmpty()) parts.push_back(control.GetWorldBox());
  for (const Node* child : control.GetChildren()) {
    if (child->IsShown()) CollectShown(*child, parts);
  }
}

TextStyle Highlighted(TextStyle style) {
  style.color = qz::RED;
  style.size = std::round(style.size * kHighlightGrowth);
  return style;
}

}  // namespace

GuideSpeakLayer::GuideSpeakLayer(Node* root, const GuideStep& step)
    : GuideStepLayer(root, step, Words::Whole),
      speech_(std::get<step::Speak>(guideInfo_.type)),
      text_(speech_.content.empty() ? "" : qz::w(speech_.content)) {}

bool GuideSpeakLayer::AddToScene(Node* root, const GuideStep& step) {
  qz::AddToRunningScene(Make<GuideSpeakLayer>(root, step), qz::ZORDER::Speak);
  return true;
}

void GuideSpeakLayer::onCreate() {
  if (GetArea()) return OpenSpotlight();
  CoverLayer(Add<Panel>(GetSize(), qz::WIN_COLOR));
  // After the receipt has been sent away.
  After(
      0, [this] { BringSpeaker(); }, "announcement");
}

void GuideSpeakLayer::onEnter() {
  guide::PauseBattle(true);
  // What the battle just said, such as a purchase's receipt, would float over the bubble. The tap
  // that ended the last step may still be bringing it, so it goes on the next frame.
  After(
      0, [] { qz::dismissAlerts(); }, "receipt");
  // Every tap counts for the speech; one on a text field that it speaks of also reaches the field,
  // so that what the player types at once is not lost.
  SetTouchListener({.began = [this](const Touch& touch) {
    OnTouch();
    return !IsOnTextField(touch.position);
  }});
}

bool GuideSpeakLayer::IsOnTextField(Vec2 position) const {
  Node* scene = Director::Get().GetRunningScene();
  if (!scene) return false;
  return std::ranges::any_of(speech_.about, [&](const GuideTarget& target) {
    const auto* field = dynamic_cast<const EditBox*>(qz::GetGuideTarget(target, *scene));
    return field && field->IsShown() && field->HitTest(position);
  });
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
  // What the battle is announcing would lie under the speech, as would a toast while it fades.
  if (guide::IsAnnouncing() || !qz::GetToastWays().empty()) {
    After(
        kAnnouncementPoll, [this] { BringSpeaker(); }, "announcement");
    return;
  }
  AwaitStillness();
}

void GuideSpeakLayer::AwaitStillness() {
  EveryFrame(
      [this, waited = 0.0, last = Subjects()](double seconds) mutable {
        Subjects now = GetSubjects();
        waited += seconds;
        if (!IsStill(last, now) && waited < kLongestSettling) {
          last = std::move(now);
          return;
        }
        CancelTimer("settling");
        ShowSpeaker();
      },
      "settling");
}

void GuideSpeakLayer::ShowSpeaker() {
  // On the right the whole stage is mirrored, and its texts are mirrored back.
  stage_ = &AddChild(LoadLayout("GuideSpeakLayer"));
  stage_->SetAnchor(anchor::kCenter);
  stage_->Find<Sprite>("Image_icon").SetPicture(speech_.icon);
  stage_->Find<Label>("Text_name")
      .SetText((speech_.name.empty() ? kGuideName : qz::w(speech_.name)) + ":");
  speaker_ = &stage_->Find("Node_speaker");
  Node& box = speaker_->Find("Image_box");
  besideSpeaker_ = box.GetPosition();
  boxShape_ = {{-box.GetAnchor().x * box.GetWidth(), -box.GetAnchor().y * box.GetHeight()},
               box.GetSize()};
  stand_ = {speech_.style, speaker_->GetPosition(), besideSpeaker_};
  // Taken again when the window changes shape, and when what it speaks of moves under it: the
  // camera may still be on its way, and the soldier slots coming up.
  qz::KeepPlaced(*stage_, [this] { TakeStand(); });
  EveryFrame([this](double /*seconds*/) {
    if (!bIsDone_ && IsCovering(GetCover(GetSubjects()))) TakeStand(/*isHeld=*/true);
  });

  // The slide ends at the stand, wherever the stand is by then.
  speaker_->SetPosition(stand_.place - kSlide);
  sliding_ = true;
  speaker_->Run(Sequence(Ease(MoveBy(kSlideSeconds, kSlide), ease::BackInOut), Call([this] {
                           sliding_ = false;
                           speaker_->SetPosition(stand_.place);
                           OpenBox();
                         })));
  G_SoundUtil->PlaySound(kSlideSound);
}

GuideSpeakLayer::Subjects GuideSpeakLayer::GetSubjects() const {
  Subjects rows(1 + std::size(kLiveControls));
  std::vector<Rect>& subjects = rows.front();
  subjects = guide::GetOwnArmy();
  // What is read whatever the speech says: the lesson's goal, and a toast until it has faded.
  std::ranges::copy(guide::GetGoals(), std::back_inserter(subjects));
  std::ranges::copy(qz::GetToastWays(), std::back_inserter(subjects));
  if (GetArea()) subjects.push_back(*GetArea());
  // The frame around the spotlight is part of what it lights up.
  if (const Node* frame = TryFind("spotlight")) subjects.push_back(frame->GetWorldBox());
  const auto add = [this, &subjects](const GuideTarget& target) {
    std::ranges::copy(LocateOnScene(target), std::back_inserter(subjects));
  };
  if (guideInfo_.uiId) add(guideInfo_.target);
  std::ranges::for_each(speech_.about, add);
  const GuideStep* next = g_Guide->GetNextStep();
  if (next && std::holds_alternative<step::UI>(next->type)) add(next->target);

  if (const Node* scene = Director::Get().GetRunningScene()) {
    const bool isMenuCovered = IsDialogOpen(*scene);
    // What lies under the panel of a soldier that the player has opened is neither read nor used
    // while it is open.
    const std::vector<Rect> panels = guide::GetActorPanels();
    const auto isUnderPanel = [&panels](const Rect& part) {
      return std::ranges::any_of(
          panels, [&part](const Rect& panel) { return panel.Contains(part.Center()); });
    };
    for (size_t row = 0; row < std::size(kLiveControls); ++row) {
      if (kLiveControls[row].isMenu && isMenuCovered) continue;
      std::vector<Rect>& live = rows[row + 1];
      for (const std::string_view name : kLiveControls[row].controls) {
        const Node* control = scene->TryFind(name);
        if (control && control->IsShown()) CollectShown(*control, live);
      }
      std::erase_if(live, isUnderPanel);
    }
  }
  return rows;
}

std::vector<Rect> GuideSpeakLayer::LocateOnScene(const GuideTarget& target) const {
  Node* scene = Director::Get().GetRunningScene();
  if (!scene) return {};
  // A control still hidden, such as a button that a lesson pops in later, is not yet in the way.
  if (!target.nodeName.empty()) {
    const Node* control = qz::GetGuideTarget(target, *scene);
    if (!control || !control->IsShown()) return {};
  }
  std::vector<Rect> found = qz::GetGuideWords(target, *scene);
  if (const std::optional<Rect> area = qz::GetGuideArea(target, *scene)) found.push_back(*area);
  std::erase_if(found, [this](const Rect& part) { return !part.Intersects({{}, GetSize()}); });
  return found;
}

void GuideSpeakLayer::TakeStand(bool isHeld) {
  // What the slide still has to go, from whichever stand it ends at: taken before the stage is
  // fitted to the screen, which moves the speaker where the layout places him.
  const Vec2 slide = sliding_ ? speaker_->GetPosition() - stand_.place : Vec2();
  const double scale = qz::GetAutoScale();
  stage_->SetSize({qz::kDesignSize.width, GetSize().height / scale});
  stage_->SetPosition(GetSize().Center());
  const Stand held = stand_;
  PutOn(ChooseStand(GetSubjects(), isHeld ? &held : nullptr));
  speaker_->SetPosition(stand_.place + slide);
}

GuideSpeakLayer::Stand GuideSpeakLayer::ChooseStand(const Subjects& subjects, const Stand* held) {
  const Stand chosen = ChooseStand(subjects);
  if (!held) return chosen;
  PutOn(chosen);
  const Cover better = GetCover(subjects);
  PutOn(*held);
  return IsClearlyLess(better, GetCover(subjects)) ? chosen : *held;
}

bool GuideSpeakLayer::IsClearlyLess(const Cover& cover, const Cover& other) {
  // A stand must do better by more than this much of a row to be worth a step away.
  const double scale = qz::GetAutoScale();
  const double margin = kStandMargin * kStandMargin * scale * scale;
  for (size_t row = 0; row < std::min(cover.size(), other.size()); ++row) {
    if (cover[row] < other[row] - margin) return true;
    if (cover[row] > other[row] + margin) return false;
  }
  return false;
}

GuideSpeakLayer::Stand GuideSpeakLayer::ChooseStand(const Subjects& subjects) {
  const Side preferred = speech_.style;
  const Side other = preferred == Side::Left ? Side::Right : Side::Left;
  std::optional<Stand> best;
  Cover bestCover;
  for (const Node* mark : stage_->GetChildren()) {
    if (!mark->GetName().starts_with(kStandPrefix)) continue;
    const Node* box = mark->TryFind(kBoxMark);
    for (const Side side : {preferred, other}) {
      const Stand stand{side, mark->GetPosition(), box ? box->GetPosition() : besideSpeaker_};
      PutOn(stand);
      Cover cover = GetCover(subjects);
      if (!IsCovering(cover)) return stand;
      if (!best || cover < bestCover) {
        best = stand;
        bestCover = std::move(cover);
      }
    }
  }
  return *best;
}

void GuideSpeakLayer::PutOn(const Stand& stand) {
  stand_ = stand;
  const double mirror = stand.side == Side::Right ? -1 : 1;
  stage_->SetScale(qz::GetAutoScale() * mirror, qz::GetAutoScale());
  for (const char* text : {"Text_name", "Text_speech"}) stage_->Find(text).SetScaleX(mirror);
  if (Node* box = speaker_->TryFind("Image_box")) box->SetPosition(stand.box);
}

GuideSpeakLayer::Cover GuideSpeakLayer::GetCover(const Subjects& subjects) const {
  // The speaker as he stands at his stand, also while he is still sliding there.
  const Affine atStand = stage_->GetWorldTransform() *
                         Affine::Translation(stand_.place - speaker_->GetPosition()) *
                         speaker_->GetTransform();
  const Node& icon = speaker_->Find("Image_icon");
  const Size size = icon.GetSize();
  // The figure fills the lower left of its portrait; the rest of the picture is clear.
  const Rect figure{{kFigureLeft * size.width, 0},
                    {kFigureWidth * size.width, kFigureHeight * size.height}};
  const Node& plate = *speaker_->Find("Text_name").GetParent();
  // The box as it stands once open, whether it is still growing or not yet shown.
  const Rect box{stand_.box + boxShape_.origin, boxShape_.size};
  const Rect words[] = {
      (atStand * plate.GetTransform()).Bounds({{}, plate.GetSize()}),
      atStand.Bounds(box),
  };
  const Rect parts[] = {(atStand * icon.GetTransform()).Bounds(figure), words[0], words[1]};

  // First what of its own words would leave the screen, and then what it hides of each row of
  // the subjects; what lies off the screen is not hidden by it.
  const Rect screen{{}, GetSize()};
  Cover cover;
  double lost = 0;
  for (const Rect& part : words) lost += Area(part) - Area(part.Intersection(screen));
  cover.push_back(lost);
  for (const std::vector<Rect>& row : subjects) {
    double covered = 0;
    for (const Rect& shown : row) {
      const Rect subject = shown.Intersection(screen);
      for (const Rect& part : parts) covered += Area(part.Intersection(subject));
    }
    cover.push_back(covered);
  }
  return cover;
}

bool GuideSpeakLayer::IsCovering(const Cover& cover) {
  return std::ranges::any_of(cover, [](double area) { return area > 0; });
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
