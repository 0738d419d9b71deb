/*
 * Sets up an actor that takes no part in fighting and answers only its own player's focus: with a
 * menu while the battle is being prepared, and with a refusal at other times.
 */
#include "battle/actor/HeroAltar.h"

#include "battle/GameDataManager.h"

namespace battle {
namespace {

constexpr double kScale = 0.8;
constexpr qz::Size kBody{50, 80};

}  // namespace

HeroAltar::HeroAltar(const ActorIdentity& identity) : ActorBase(identity) {
  SetCanAttack(false);
  SetCanAttacked(false);
  CreateAnimation(qz::AniType::Skeleton, kSkeleton, kScale, kBody);
}

void HeroAltar::onEnter() { PlayAnimation("animation"); }

void HeroAltar::ActiveFocus() {
  if (!IsLocalPlayers()) return;
  if (GetBattle().IsPreparing()) {
    GetBattle().observer().OnShowActorMenu(*this);
  } else {
    GetBattle().observer().OnRefused(qz::ErrorCode::FORBIDDEN_IN_BATTLE);
  }
}

}  // namespace battle
