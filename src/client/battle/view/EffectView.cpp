/*
 * Shows an effect from the look handed in, keeping only what it needs to notice changes.
 * RecordFrame stores where the last game frame's step began and ended, and Present draws a point
 * between the two on each display frame, then updates the content and the particles. Content is
 * made once in the constructor, while particles come and go with the look's emitter. Dismiss takes
 * down both, since particles may hang outside this node.
 */
#include "client/battle/view/EffectView.h"

#include "battle/effect/EffectBase.h"
#include "client/ui/Toolkit.h"
#include "engine/animation/ParticleManager.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonUnit.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"

namespace client {
namespace {

// No shot flies further in one game frame, and none turns more sharply.
constexpr double kLongestStep = 200;
constexpr double kSharpestTurn = 60;
constexpr int kContentZOrder = 1;
// How far a clip may reach beyond its resting pose.
constexpr double kOverreach = 300;

std::vector<PictureRef> FramesOf(const battle::EffectClip& clip) {
  std::vector<PictureRef> frames = Director::Get().GetPictures().GetFrames(clip.name);
  // The clip may use fewer frames than exist under its name, but never gets more.
  if (std::ssize(frames) > clip.frames) frames.resize(clip.frames);
  return frames;
}

}  // namespace

// AddContent reads info_ and sets skeleton_ or sprite_, so content_ must stay declared after all
// three; otherwise their own initialisers would run later and wipe the pointers.
EffectView::EffectView(const battle::EffectBase& effect)
    : info_(effect.GetInfo()),
      parent_(effect.GetParent()),
      place_(effect.GetPosition(), kLongestStep),
      previousRotation_(effect.GetLook().rotation),
      rotation_(previousRotation_),
      content_(AddContent()) {}

void EffectView::RecordFrame(const battle::EffectLook& look) {
  place_.StepTo(look.position);
  // The remainder takes the short way round: from 350 to 10 is a turn of 20, not -340, and the
  // easing then runs from -10 to 10.
  const double turn = std::remainder(look.rotation - rotation_, 360);
  rotation_ = look.rotation;
  previousRotation_ = std::abs(turn) > kSharpestTurn ? rotation_ : rotation_ - turn;
}

void EffectView::Present(const battle::EffectLook& look, double progress) {
  // The position is set before the particles are presented, as those beside the effect copy it.
  SetPosition(place_.At(progress)).SetZOrder(look.zOrder);
  SetRotation(Lerp(previousRotation_, rotation_, progress));
  SetScale(look.scale.x, look.scale.y).SetVisible(look.visible);
  if (content_) PresentContent(look);
  PresentParticles(look);
}

void EffectView::Dismiss() {
  // Relative particles are children of the parent, so removing this node would leave them behind.
  particles_.Remove();
  RemoveFromParent();
}

void EffectView::DrawContent(Renderer& renderer, const Paint& own, const Paint& inherited) {
  if (content_) {
    // Content of 200 by 100 is taken to reach 200 + 300 = 500 in each direction, whatever its
    // anchor or rotation.
    const double reach = std::max(content_->GetWidth(), content_->GetHeight()) + kOverreach;
    const Rect box = Rect::Between({-reach, -reach}, {reach, reach});
    // Skips only the drawing of a view that has content; one with particles alone is not tested.
    if (!renderer.IsInView(box, own.transform)) return;
  }
  Node::DrawContent(renderer, own, inherited);
}

Node* EffectView::AddContent() {
  switch (info_.type) {
    case qz::EffectType::Skeleton:
      return skeleton_ = &AddChild(Make<SkeletonUnit>(info_.file), kContentZOrder);
    case qz::EffectType::Image:
      sprite_ = &AddChild(Make<Sprite>(qz::Png(info_.file)), kContentZOrder);
      if (info_.anchor) sprite_->SetAnchor(ToVec2(*info_.anchor));
      return sprite_;
    case qz::EffectType::Frames:
      return sprite_ = &AddChild(Make<Sprite>(info_.file + "0001.png"), kContentZOrder);
    default:
      return nullptr;
  }
}

void EffectView::PresentContent(const battle::EffectLook& look) {
  content_->SetOpacity(static_cast<int>(look.opacity)).SetScaleX(look.contentScaleX);
  // A changed count, not a changed name, starts a clip, so the same clip can be played again from
  // its beginning.
  if (std::exchange(plays_, look.clip.plays) != look.clip.plays) PlayClip(look.clip);
  if (sprite_ && !look.picture.empty() && look.picture != picture_) {
    picture_ = look.picture;
    sprite_->SetPicture(qz::Png(picture_));
  }
}

void EffectView::PlayClip(const battle::EffectClip& clip) {
  if (skeleton_) {
    // With no skeleton there must be a sprite, because this is reached only when there is content.
    skeleton_->PlayAni(std::string(clip.name), clip.loop);
  } else if (auto frames = FramesOf(clip); !frames.empty()) {
    const Action round = Animate(std::move(frames), clip.frameTime);
    // Two animations running together would both keep changing the picture. A clip without frames
    // leaves the current one running.
    sprite_->StopAllActions();
    sprite_->Run(clip.loop ? Forever(round) : round);
  }
}

void EffectView::PresentParticles(const battle::EffectLook& look) {
  if (!look.emitter) return particles_.Remove();
  const battle::EffectEmitter& emitter = *look.emitter;
  if (!particles_) particles_ = AddParticles();

  // On an actor, grouped particles take the bone's offset a second time.
  const bool isBeside = particles_->GetParent() != this;
  if (isBeside || parent_.kind == battle::EffectParent::Kind::Actor) {
    particles_->SetPosition(GetPosition());
  }
  particles_->SetZOrder(look.zOrder).SetVisible(emitter.visible);
  particles_->SetScale(emitter.scale.x, emitter.scale.y);
  // Values the emitter leaves unset stay as they are in the particle system.
  if (emitter.startSpin) particles_->SetStartSpin(*emitter.startSpin);
  if (emitter.angle) particles_->SetAngle(*emitter.angle);
  if (emitter.life) particles_->SetLife(*emitter.life);
  if (!emitter.emitting) particles_->StopSystem();
}

// Relative particles live beside the effect, so that they stay behind when it moves.
ParticleSystem& EffectView::AddParticles() {
  Owned<ParticleSystem> particles = ParticleManager::CreateParticle(info_.file + ".plist");
  particles->SetRotateEnabled(false);
  if (info_.posType == battle::PositionType::Relative) {
    // The view must already hang in the scene when its first emitter is presented, as its parent
    // takes the particles.
    return GetParent()->AddChild(std::move(particles));
  }
  particles->SetPositionType(ParticleSystem::PositionType::Grouped);
  return AddChild(std::move(particles));
}

}  // namespace client
