/*
 * Subscribes to the guide's check before the battle starts, so that no check raised by the start
 * is missed, and answers OnActorBuilt with a GUIDE_FINISHED event.
 */
#include "client/battle/scene/OfflineBattleScene.h"

#include "client/app/Events.h"
#include "client/guide/GuideManager.h"

namespace client {

void OfflineBattleScene::onEnter() {
  BattleSceneBase::onEnter();
  AddCustomEvent<qz::CHECK_GUIDE>([this] { CheckGuide(); });
  Start();
}

void OfflineBattleScene::OnActorBuilt() {
  qz::dispatchEvent(qz::GUIDE_FINISHED{qz::UIModule::BattleScene});
}

void OfflineBattleScene::CheckGuide() { g_Guide->GuideUI(qz::UIModule::BattleScene, *this); }

}  // namespace client
