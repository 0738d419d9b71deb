/*
 * Silences the battle and starts the outcome's tune, and builds the banner that the result screens
 * open with. The two entry points are independent: one is called as a screen enters, the other
 * needs a layout that holds "Node_banner". The banner plays one clip once, then loops another, and
 * the caller's callback runs at the switch.
 */
#include "client/battle/result/Fanfare.h"

#include "client/app/Events.h"
#include "client/battle/scene/BattleSceneBase.h"
#include "client/ui/Toolkit.h"
#include "engine/animation/ParticleManager.h"

namespace client {
namespace {

constexpr const char* kDefeatBanner = "UI_zhandoujiesuan_02";
constexpr const char* kUnfoldClip = "animation_01";
constexpr const char* kShineClip = "animation_02";

void PutInterfaceAway() {
  const BattleSceneBase* scene = BattleSceneBase::GetRunning();
  if (scene && scene->GetHud()) scene->GetHud()->SetVisible(false);
  using enum qz::UIModule;
  for (const qz::UIModule dialog : {BuyMonster, Pause, AskYield}) {
    qz::dispatchEvent(qz::CLOSE_MODULE{dialog});
  }
}

}  // namespace

void AnnounceOutcome(bool won) {
  PutInterfaceAway();
  G_SoundUtil->StopAll();
  G_SoundUtil->PlaySound(won ? sound::kVictory : sound::kDefeat);
}

void ShowOutcomeBanner(Node& screen, bool won, std::string_view victory,
                       std::function<void()> onUnfolded) {
  auto& banner =
      screen.Find("Node_banner").Add<SkeletonUnit>(qz::UIEffect(won ? victory : kDefeatBanner));
  banner.PlayAni(kUnfoldClip, false);
  banner.OnComplete([&banner, onUnfolded = std::move(onUnfolded)](const std::string& clip) {
    // Only the end of the unfolding counts: a completion reported for the shining clip must
    // neither restart it nor call back again.
    if (clip != kUnfoldClip) return;
    banner.PlayAni(kShineClip, true);
    onUnfolded();
  });
  if (won)
    screen.AddChild(ParticleManager::CreateParticle("Effect/confetti.plist")).PlaceAt(anchor::kTop);
}

}  // namespace client
