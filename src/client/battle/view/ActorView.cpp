/*
 * Shows an actor by comparing the serials in its look with those last shown: a figure, an
 * animation or a fade starts only when its serial changes, while position, tint, mirroring, ring
 * and bars are refreshed on every Present. RecordFrame feeds the actor's position in after each
 * game frame, and Present reads a point from it by the progress between frames. The figure and the
 * ring hang from this node, but the bars hang from the shared layer and are placed there by this
 * node's position.
 */
#include "client/battle/view/ActorView.h"

#include "battle/GameDataManager.h"
#include "battle/actor/Soldier.h"
#include "battle/buff/BuffManager.h"
#include "battle/buff/ShieldBuff.h"
#include "client/battle/view/AnimationComponent.h"
#include "client/battle/view/BloodBar.h"
#include "client/battle/view/Hovering.h"
#include "client/ui/Toolkit.h"
#include "engine/animation/SkeletonUnit.h"
#include "engine/render/Renderer.h"

namespace client {
namespace {

// Nobody walks or slides further in one game frame.
constexpr double kLongestStep = 80;
// Around the feet: all that an actor and its effects may cover.
constexpr Rect kReach{{-200, -120}, {400, 460}};
constexpr double kBarHeight = 1.3;  // of the body's
// A bar is as wide as a hero's body; narrower bodies get a narrower bar, down to this share, so
// that the bars of a crowd of small fighters keep apart.
constexpr double kFullBarBody = 60;
constexpr double kLeastBarScale = 0.75;
constexpr int kFadeTag = 1;
constexpr int kRingZOrder = -1;

constexpr Vec2 kPlatePlace{0, 200};
constexpr Size kPlateMargin{50, 50};

bool IsHovering(const battle::ActorBase& actor) {
  const auto* soldier = dynamic_cast<const battle::Soldier*>(&actor);
  return soldier && soldier->IsHovering();
}

const battle::ShieldBuff* FindShield(const battle::Actor& fighter) {
  // The order matters: a fighter with both kinds shows the Shield_P one. A buff already marked as
  // removed does not count.
  for (const qz::BuffType type : {qz::BuffType::Shield_P, qz::BuffType::Shield}) {
    const auto* shield = fighter.GetBattle().BuffMng().GetFirst<battle::ShieldBuff>(fighter, type);
    if (shield && !shield->IsRemove()) return shield;
  }
  return nullptr;
}

}  // namespace

ActorView::ActorView(battle::ActorBase& actor, Node& barLayer)
    : actor_(actor), barLayer_(barLayer), place_(actor.GetPosition(), kLongestStep) {
  if (actor.GetType() == qz::ActorType::King) AddNamePlate();
}

BloodBar* ActorView::GetHpBar() const { return hpBar_.Get(); }

BloodBar* ActorView::GetShieldBar() const { return shieldBar_.Get(); }

void ActorView::RecordFrame() { place_.StepTo(actor_.GetPosition()); }

void ActorView::Present(double progress) {
  const battle::ActorLook& look = actor_.GetLook();
  SetPosition(place_.At(progress)).SetZOrder(actor_.GetZOrder());
  SetScale(look.scale).SetVisible(look.visible);

  // Stores the new serial and compares the old one. An empty optional differs from every number,
  // so the first Present builds, plays and fades whatever the serials are.
  const auto isNew = [](std::optional<int>& shown, int serial) {
    return std::exchange(shown, serial) != serial;
  };
  // The figure must come first, since the animation, the fade and the lines below all use the body
  // that it makes.
  if (isNew(figureSerial_, look.figure.serial)) BuildFigure(look.figure);
  if (isNew(animationSerial_, look.animation.serial)) Play(look.animation);
  if (isNew(fadeSerial_, look.opacity.serial)) Fade(look.opacity);
  // Starts from the original scale, not the present one, so that the sign does not flip back on
  // the next frame: 1.2 with a direction of -1 stays at -1.2.
  figure_->SetScaleX(figure_->GetOriScale() * qz::ToInt(actor_.GetDirType()));
  figure_->SetColor({look.tint.r, look.tint.g, look.tint.b});

  ShowRing(look.selected);
  if (const battle::Actor* fighter = actor_.AsActor()) ShowBars(*fighter);
}

void ActorView::Dismiss() {
  // The bars are children of barLayer_, so removing this node alone would leave them on the
  // screen.
  hpBar_.Remove();
  shieldBar_.Remove();
  RemoveFromParent();
}

void ActorView::DrawContent(Renderer& renderer, const Paint& own, const Paint& inherited) {
  // The test uses the fixed reach, not the measured size of the content: whatever sticks out
  // further vanishes as soon as the reach is out of view.
  if (renderer.IsInView(kReach, own.transform)) Node::DrawContent(renderer, own, inherited);
}

void ActorView::AddNamePlate() {
  // Without a selfWorld the comparison is false, and every King's name is red.
  const bool isOwn = actor_.GetBattle().room.selfWorld == actor_.GetWorldType();
  auto name = qz::CreateLabel(qz::w("a00089"), isOwn ? qz::WHITE : qz::RED, 20, kBlack, 2);
  const Size size{name->GetWidth() + kPlateMargin.width, kPlateMargin.height};
  Node& plate = AddAt<Sprite>(kPlatePlace, "UI/scale9/lanse_tishikuang.png", size).SetZOrder(1);
  plate.SetName("KingPlate");
  qz::AddRelaPos(plate, std::move(name));
}

std::string ActorView::FigureName(const battle::Figure& figure) const {
  const bool isBlueKing =
      actor_.GetType() == qz::ActorType::King && actor_.GetWorldType() == qz::WorldType::Left;
  return isBlueKing ? figure.name + kBlueSuffix : figure.name;
}

void ActorView::BuildFigure(const battle::Figure& figure) {
  body_.Remove();
  Owned<AnimationComponent> made = MakeAnimationComponent(figure.type, FigureName(figure));
  // Taken before `made` is moved into the tree below. The pointer does not own the figure, and
  // holds only until the next body_.Remove().
  figure_ = made.get();
  figure_->SetOriScale(figure.scale);
  if (IsHovering(actor_)) {
    body_ = hovering_ = &Add<Hovering>(std::move(made));
  } else {
    body_ = AddChild(std::move(made));
  }
  // The new body has neither animation nor fade yet. Forgetting both serials makes Present apply
  // them again, even if the actor has not changed them.
  animationSerial_ = fadeSerial_ = std::nullopt;
}

void ActorView::Play(const battle::AnimationRequest& request) {
  // A hovering body meets its death by dropping, and the rest of the request, its time scale and
  // following loop, is not used.
  if (hovering_ && request.name == battle::Clip::kDead) return hovering_->Drop();
  std::function<void()> goOn;
  if (!request.thenLoop.empty()) {
    // The name is copied because the callback runs after this call has returned.
    goOn = [this, name = request.thenLoop] { figure_->PlayAnimation(name); };
  }
  const bool hasSteepRuns = figure_->FindAnimation(std::string(battle::Clip::kRunDown));
  figure_->setTimeScale(request.timeScale);
  figure_->PlayAnimation(std::string(request.NameFor(hasSteepRuns)), request.loop, goOn);
}

void ActorView::Fade(const battle::Fade& fade) {
  // A fade still running would go on changing the opacity set below. A fade of 0 seconds jumps
  // straight to its end value; a longer one starts at `from` and runs to `to`.
  body_->StopAction(kFadeTag);
  body_->SetOpacity(static_cast<int>(fade.seconds > 0 ? fade.from : fade.to));
  if (fade.seconds > 0) body_->Run(FadeTo(fade.seconds, static_cast<int>(fade.to)), kFadeTag);
}

void ActorView::ShowRing(bool selected) {
  if (!selected) return ring_.Remove();
  if (ring_) return;
  ring_ = Add<SkeletonUnit>(qz::UIEffect(kSelectionRing))
              .PlayAni("animation", true)
              .SetZOrder(kRingZOrder);
}

// Bars lower on the screen lie over those higher up, as the fighters under them do, and a shield's
// bar lies over the health bar that it covers.
void ActorView::ShowBars(const battle::Actor& fighter) {
  const auto [width, height] = fighter.GetContentSize();
  const Vec2 place = GetPosition() + Vec2{0, height * kBarHeight};
  // A body 54 wide gives 0.9; one 30 wide would give 0.5 and is held at 0.75; one 90 wide is held
  // at 1.
  const double scale = std::clamp(width / kFullBarBody, kLeastBarScale, 1.0);
  const auto show = [&](NodeRef<BloodBar>& bar, BloodBar::Type type, double percent) {
    if (!bar) bar = barLayer_.AddChild(Make<BloodBar>(type, fighter));
    bar->SetPosition(place).SetScale(scale);
    // Doubling the rounded height leaves room between neighbours for the bar's type: y 100 gives
    // -200 and y 99 gives -198, before the type's number is added, so the lower bar is drawn
    // later.
    bar->SetZOrder(-static_cast<int>(std::lround(place.y)) * 2 + qz::ToInt(type) - 1);
    bar->SetPercentage(percent);
  };
  if (fighter.HasHpBar()) show(hpBar_, BloodBar::Type::HP, fighter.GetHpPercentage());
  if (const battle::ShieldBuff* shield = FindShield(fighter)) {
    show(shieldBar_, BloodBar::Type::Shield, shield->GetArmorPercent());
  } else {
    shieldBar_.Remove();
  }
}

}  // namespace client
