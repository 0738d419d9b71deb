/*
 * Plays an icon's whole flight as one sequence of actions: wait, burst, scatter, fly, arrive,
 * linger and remove itself. Fly looks up the target and fixes the timing once, before the icon
 * joins the scene, so its position and, for the liveness item, the parent root must be set
 * beforehand. Burst and Arrive add the sounds and sparkles when the end effect is wanted. The
 * streaming sound's handle is kept between them, so that leaving the scene early stops it too.
 */
#include "client/dormant/widgets/FlyIcon.h"

#include "client/ui/GameSceneBase.h"
#include "client/ui/Toolkit.h"
#include "engine/animation/ParticleManager.h"

namespace client {
namespace {

constexpr int kHeroItem = 1;
constexpr int kLivenessItem = 70000;
constexpr int kHonorItem = 20002;

constexpr int kScatterSound = 56;
constexpr int kStreamSound = 58;
constexpr int kArrivalSound = 59;

constexpr double kWaitSeconds = 0.2;
constexpr double kScatterSeconds = 0.5;
constexpr double kShortestFlight = 0.5;
constexpr double kLingerSeconds = 1;
constexpr double kSpeed = 800;
constexpr int kScatter = 50;

const char* TargetName(int itemId) {
  const qz::Constants& rules = qz::Rules();
  const std::pair<int, const char*> targets[] = {
      {rules.ItemID_Gold, "icon_gold"},       {rules.ItemID_Stamina, "icon_strength"},
      {rules.ItemID_Diamond, "icon_diamond"}, {kHeroItem, "Button_op"},
      {kLivenessItem, "LivenessBar"},         {kHonorItem, "Button_head"},
      {rules.ItemID_Force, "icon_force"}};
  for (const auto& [item, name] : targets) {
    if (item == itemId) return name;
  }
  // The node for items that have no counter of their own in the table.
  return "Node_3";
}

}  // namespace

FlyIcon::FlyIcon(int itemId, const std::string& image, bool haveEndEffect, int num)
    : Sprite(image), iNum(num), itemId_(itemId), haveEndEffect_(haveEndEffect) {
  if (!image.empty()) return;
  if (auto icon = qz::CreateItemIcon(itemId)) {
    // The sprite has no picture here, so it takes the framed icon's size and holds the icon as a
    // child in its middle.
    SetSize(icon->GetSize());
    qz::AddRelaPos(*this, std::move(icon));
  }
}

double FlyIcon::Fly(Owned<FlyIcon> icon) {
  // The reference stays valid when the owner is moved into the scene below, since only the
  // ownership changes hands.
  FlyIcon& self = *icon;
  const Vec2 target = self.FindTarget();
  const double distance = (target - self.GetPosition()).Length();
  // At a scale of 1, a distance of 1200 takes 1.5 seconds, while 200 would take 0.25 and is raised
  // to 0.5. The distance is measured before the scatter; MoveTo still ends on the target, because
  // its goal is absolute.
  const double flight = std::max(distance / (kSpeed * qz::GetAutoScale()), kShortestFlight);
  const Vec2 scatter{qz::MenuRandom(1 - kScatter, kScatter),
                     qz::MenuRandom(1 - kScatter, kScatter)};
  const auto startTrail = [&self] {
    self.trail_ = qz::AddRelaPos(self, ParticleManager::CreateParticle("Effect/shouji.plist"), -1);
  };

  if (self.haveEndEffect_) G_SoundUtil->PlaySound(kScatterSound);
  self.Run(Sequence(Delay(kWaitSeconds), Call([&self] { self.Burst(); }),
                    Ease(MoveBy(kScatterSeconds, scatter), ease::SineOut), Call(startTrail),
                    Ease(MoveTo(flight, target), ease::SineIn), Call([&self] { self.Arrive(); }),
                    Delay(kLingerSeconds), RemoveSelf()));
  qz::AddToRunningScene(std::move(icon), qz::ZORDER::Info);
  // The time until arrival, without the linger: a flight of 1.5 seconds gives 2.2.
  return kWaitSeconds + kScatterSeconds + flight;
}

// Without a counter to fly to, it stays where it is.
Vec2 FlyIcon::FindTarget() const {
  const GameSceneBase* scene = GameSceneBase::GetRunning();
  // The liveness bar is sought under the root given by the caller, the other counters under the
  // running scene's. Either may be absent.
  const Node* root = itemId_ == kLivenessItem ? parentUIRoot_.Get()
                     : scene                  ? scene->GetUIRoot()
                                              : nullptr;
  if (const Node* target = root ? root->TryFind(TargetName(itemId_)) : nullptr) {
    return target->GetWorldPosition();
  }
  LogWarning("item {} has no counter to fly to", itemId_);
  return GetPosition();
}

void FlyIcon::Burst() {
  if (!haveEndEffect_) return;
  sound_ = G_SoundUtil->PlaySound(kStreamSound, true);
  qz::AddRelaPos(*this, ParticleManager::CreateParticle("Effect/shoujibao.plist")).SetScale(2);
}

void FlyIcon::Arrive() {
  // Hidden rather than removed, since the sequence still has its linger to run.
  SetOpacity(0);
  trail_.Remove();
  if (!haveEndEffect_) return;
  StopSound();
  G_SoundUtil->PlaySound(kArrivalSound);
  // The flash belongs to the parent, so neither the icon's opacity nor its removal takes it away.
  qz::CreateUIEffect(
      *GetParent(), qz::UIEffect("EFT_shoujiguang_01"),
      {.pos = GetPosition(), .scale = qz::GetAutoScale() / 2, .zorder = GetZOrder()});
}

// The handle is emptied as it is used, so onExit after Arrive does not stop the same sound again.
void FlyIcon::StopSound() { G_SoundUtil->StopSound(std::exchange(sound_, std::nullopt)); }

}  // namespace client
