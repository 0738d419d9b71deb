/*
 * Builds, places and animates a ring of buttons and passes its taps on to the subclass. The
 * entries of GetConfig become buttons in onCreate, PlaceNear sets the ring on its actor, and
 * FollowFeet keeps it there frame by frame. BtnClicked remembers the selected button and so
 * decides between OnSelected and OnConfirmed. Two flags bound the ring's life: bIsAniOver_ holds
 * back closing by an outside tap until the opening is done, and closing_ ends taps and following
 * once Disapear has begun.
 */
#include "client/battle/hud/menus/RingMenu.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/actor/ActorBase.h"
#include "battle/actor/ActorManager.h"
#include "client/battle/BattleSession.h"
#include "client/battle/hud/command/OwnSeat.h"
#include "client/battle/scene/BattleSceneBase.h"
#include "client/battle/view/BattleTargetUI.h"
#include "client/guide/GuideManager.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr const char* kRingPicture = "UI/battle/huan.png";
constexpr int kOpenSound = 54;
constexpr double kFoldedScale = 0.01;
constexpr double kGrowSeconds = 0.3;
constexpr double kGuideSeconds = 0.1;
constexpr double kSpinSeconds = 0.2;
constexpr double kFullTurn = 360;
constexpr double kHalfTurn = 180;
constexpr double kClosingTurn = -270;
constexpr double kFloorMargin = 1.5;  // in ring heights: room for the actor's details
constexpr double kTipDistance = 250;
constexpr double kBodyHeight = 26;    // from an actor's feet to its middle
constexpr double kStillDistance = 1;  // on the screen: what the map's rounding may move the feet

void MarkSelected(Node& button, bool selected) {
  button.Find("Image_icon").SetVisible(!selected);
  button.Find("Image_check").SetVisible(selected);
}

}  // namespace

RingMenu::RingMenu(const Kind& kind)
    : uiId(kind.uiId), kind_(kind), bg_(Add<Sprite>(kRingPicture)) {
  bg_.SetName(kind.ringName).SetScale(kFoldedScale);
  SetTouchListener({.ended = [this](const Touch&) {
    if (bIsAniOver_ && !closing_) RequestClose();
  }});
}

// GetConfig is virtual, so it can't be called from the constructor, where the subclass's override
// is not yet in reach.
void RingMenu::onCreate() {
  for (const Entry& entry : GetConfig()) AddButton(entry);
  LayButtons(0);
}

void RingMenu::AddButton(const Entry& entry) {
  auto& button = static_cast<Button&>(bg_.AddChild(LoadLayout("RingButton")));
  buttons_.push_back(&button);
  button.SetTag(entry.tag);

  button.Find<Sprite>("Image_icon").SetPicture(qz::Png(entry.image));
  button.Find("Image_price").SetVisible(entry.cost.has_value());
  button.Find<Label>("Text_cost").SetNumber(entry.cost.value_or(0));
  button.Find(kind_.currency == Currency::Coin ? "Image_coin" : "Image_wood").SetVisible(true);

  // The entry is captured by value, because the list it comes from is a temporary that ends with
  // the loop in onCreate. The button takes no taps until its spin is over.
  button.OnTap([this, &button, entry] { BtnClicked(button, entry); }).SetEnabled(false);
  button.Run(
      Sequence(RotateBy(kSpinSeconds, kFullTurn), Call([&button] { button.SetEnabled(true); })));
}

// The first at the bottom, or turned from there, and the others clockwise at equal angles.
void RingMenu::LayButtons(double turn) {
  const double step = kFullTurn / static_cast<double>(buttons_.size());
  const double radius = bg_.GetWidth() / 2;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    // The angle runs clockwise from the top, so 180 is the bottom. Four buttons stand at 180, 270,
    // 360 and 450 degrees: bottom, left, top and right.
    const double radians =
        (kHalfTurn + turn + step * static_cast<double>(i)) * std::numbers::pi / kHalfTurn;
    buttons_[i]->SetPosition(bg_.GetSize().Center() +
                             Vec2{std::sin(radians), std::cos(radians)} * radius);
  }
}

double RingMenu::GetButtonsTop() const {
  double top = 0;
  for (const Button* button : buttons_) {
    top = std::max(top, button->GetPosition().y + button->GetHeight() / 2);
  }
  return top - bg_.GetHeight() / 2;
}

double RingMenu::GetLowestCentre() {
  // Measured once from a sprite made for the purpose, so the limit is known without an open ring.
  // The scale is read on each call instead and may change.
  static const double ringHeight = Make<Sprite>(kRingPicture)->GetHeight();
  return kFloorMargin * ringHeight * qz::GetAutoScale();
}

double RingMenu::GetLowestFeet() { return GetLowestCentre() - kBodyHeight * qz::GetAutoScale(); }

Rect RingMenu::GetOpenBox(Vec2 feet) {
  static const Size ring = Make<Sprite>(kRingPicture)->GetSize();
  static const Size button = LoadLayout("RingButton")->GetSize();
  const double scale = qz::GetAutoScale();
  // Button centres lie on the rim, so half a button stands out on either side: a ring 200 wide
  // with buttons 60 wide reaches 260.
  const Size reach = Size{ring.width + button.width, ring.height + button.height} * scale;
  const Vec2 centre = feet + Vec2{0, kBodyHeight * scale};
  return {centre - Vec2{reach.width, reach.height} / 2, reach};
}

void RingMenu::PlaceNear(Vec2 feet, int actorTag) {
  feet_ = feet;
  actorTag_ = actorTag;
  if (const BattleSceneBase* scene = BattleSceneBase::GetRunning()) {
    feetOnMap_ = scene->GetMap().GetMapPosFromWorldPos(feet);
  }
  Place(feet);
}

void RingMenu::FollowFeet() {
  const BattleSceneBase* scene = BattleSceneBase::GetRunning();
  if (closing_ || !feetOnMap_ || !scene) return;
  // If the actor is gone, the last point on the map is kept, and the ring still moves with the
  // map.
  if (const battle::ActorBase* actor = own::Actors().FindActorByTag(actorTag_)) {
    feetOnMap_ = actor->GetPosition();
  }
  const Vec2 feet = scene->GetMap().GetWorldPosFromMapPos(*feetOnMap_);
  // feet_ keeps its old value here, so small moves add up: at 0.4 a frame in one direction, the
  // ring moves on the third frame, at 1.2.
  if ((feet - feet_).Length() < kStillDistance) return;
  feet_ = feet;
  Place(feet);
}

void RingMenu::Place(Vec2 feet) {
  const double scale = qz::GetAutoScale();
  const Vec2 point = feet + Vec2{0, kBodyHeight * scale};
  const Size ring = bg_.GetSize() * scale;
  // The centre stays a whole ring width from either side, half of it for the ring and half for the
  // buttons that stand out. std::clamp needs its lower bound to be no greater than the upper one.
  bg_.SetPosition(std::clamp(point.x, ring.width, GetWidth() - ring.width),
                  std::clamp(point.y, GetLowestCentre(), GetHeight() - ring.height));

  // Up against the top strip or a goal banner, the buttons open to the sides, and the ring stays
  // on its actor.
  const std::optional<double> fieldTop = FreeFieldTop();
  const auto ReachesStrip = [&] {
    return fieldTop && ToWorld(bg_.GetPosition() + Vec2{0, GetButtonsTop() * scale}).y > *fieldTop;
  };
  if (buttons_.empty()) return;
  // An earlier call may have left the buttons turned, so both the test and the height to beat
  // start from the plain layout.
  LayButtons(0);
  if (!ReachesStrip()) return;
  const double before = GetButtonsTop();
  // Half a step puts the gaps where the buttons were. With two, the upper one drops from the top
  // to the side; with three, the highest would rise from 60 degrees off the top to the very top,
  // so the turn is undone.
  LayButtons(kHalfTurn / static_cast<double>(buttons_.size()));
  if (GetButtonsTop() >= before) LayButtons(0);
}

void RingMenu::onEnter() {
  G_SoundUtil->PlaySound(kOpenSound);
  EveryFrame([this](double /*seconds*/) { FollowFeet(); });
  std::vector<Action> opening{ScaleTo(kGrowSeconds, qz::GetAutoScale())};
  if (kind_.guided)
    opening.push_back(Sequence(Call([this] { StartGuide(); }), Delay(kGuideSeconds)));
  // Comes last in the sequence, so a guided ring can't be closed by an outside tap until the guide
  // has started and its short delay has passed.
  opening.push_back(Call([this] { bIsAniOver_ = true; }));
  bg_.Run(Sequence(std::move(opening)));
}

void RingMenu::StartGuide() {
  const auto CheckGuide = [this] {
    if (!closing_) g_Guide->GuideUI(uiId, *this);
  };
  AddCustomEvent<qz::CHECK_GUIDE>(CheckGuide);
  CheckGuide();
}

void RingMenu::BtnClicked(Button& button, const Entry& entry) {
  if (closing_ || (!kind_.guided && !g_MC->GetEnableUI())) return;
  G_SoundUtil->PlaySound(sound::kButton);
  if (kind_.guided) qz::dispatchEvent(qz::GUIDE_FINISHED{uiId});
  // The selection stays as it is, so in a ring that remains open each further tap on this button
  // confirms again.
  if (iSeleBtn_ == &button) return OnConfirmed(entry);

  if (Button* previous = std::exchange(iSeleBtn_, &button)) MarkSelected(*previous, false);
  MarkSelected(button, true);
  OnSelected(entry);
}

Node& RingMenu::SetTip(Owned<Node> tip) {
  pTip.Remove();
  const double scale = qz::GetAutoScale();
  // A ring right of the middle gets its tip on the left, and any other on the right.
  const double side = bg_.GetPosition().x > GetWidth() / 2 ? -1 : 1;
  tip->SetScale(scale).SetPosition(bg_.GetPosition() + Vec2{side * kTipDistance * scale, 0});
  pTip = AddChild(std::move(tip));
  return *pTip;
}

void RingMenu::Disapear() {
  if (std::exchange(closing_, true)) return;
  pTip.Remove();
  // Otherwise an opening still under way would go on growing the ring while the closing shrinks
  // it.
  bg_.StopAllActions();
  bg_.Run(Parallel(RotateBy(kGrowSeconds, kClosingTurn), ScaleTo(kGrowSeconds, kFoldedScale)));
  After(kGrowSeconds, [this] { RemoveFromParent(); });
  qz::gdMng->focus.SetFocusNode(nullptr);
}

}  // namespace client
