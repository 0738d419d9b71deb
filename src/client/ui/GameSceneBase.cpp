/*
 * Keeps what the game's scenes share from entering to leaving: the per-frame pump, the sounds of
 * the scene's type and the overlay shown while the link is being restored. Entering starts the
 * pump, loads the sounds and subscribes to the link's events; leaving stops and unloads the
 * sounds. The first reconnect attempt creates the overlay, later ones update it, and success or
 * final failure removes it.
 */
#include "client/ui/GameSceneBase.h"

#include "client/app/Events.h"
#include "client/app/SoundUtil.h"
#include "client/guide/trigger/TriggerManager.h"
#include "client/net/NetManager.h"
#include "client/ui/MaskLayer.h"
#include "client/ui/popups/InformationManager.h"
#include "client/ui/popups/WaitingConnectLayer.h"
#include "engine/scene/Director.h"

namespace client {
namespace {

constexpr int kReconnectTag = 1;

}  // namespace

GameSceneBase* GameSceneBase::GetRunning() {
  return dynamic_cast<GameSceneBase*>(Director::Get().GetRunningScene());
}

// Pauses nest, so two calls with true need two with false. A surplus false is dropped and does not
// cancel a later pause.
void GameSceneBase::SetPause(bool pause) { pauses_ = std::max(0, pauses_ + (pause ? 1 : -1)); }

void GameSceneBase::CreateForgroundMask() {
  // The handle holds one mask, so the old one must go before it is overwritten, or nothing could
  // remove it.
  RemoveForgroundMask();
  foregroundMask_ = AddChild(Make<MaskLayer>(MaskLayer::Look::Clear), qz::ZORDER::Guide);
}

void GameSceneBase::onEnter() {
  StartUpdates();
  for (const int id : PreloadedSounds(type_)) G_SoundUtil->PreloadSound(id);

  const auto hideReconnect = [this] { reconnectOverlay_.Remove(); };
  AddCustomEvent<qz::RECONNECT>([this](const auto& event) { ShowReconnect(event.attempt); });
  AddCustomEvent<qz::CONNECT_SUCCESS>(hideReconnect);
  AddCustomEvent<qz::RECONNECT_FAILED>(hideReconnect);

  InformationManager::GetInstance().ShowRewardsSoon();
}

void GameSceneBase::onExit() {
  timeScale = 1;
  G_SoundUtil->StopAll();
  for (const int id : PreloadedSounds(type_)) G_SoundUtil->UnloadSound(id);
}

void GameSceneBase::StartUpdates() {
  EveryFrame([this](double dt) { Update(dt); }, "update");
}

void GameSceneBase::UpdateSystem(double dt) {
  g_Triggers->Update();
  g_Net->Update(dt);
}

void GameSceneBase::ShowReconnect(int attempt) {
  if (reconnectOverlay_) {
    reconnectOverlay_->UpdateData(attempt);
    return;
  }
  reconnectOverlay_ = AddChild(Make<WaitingConnectLayer>(attempt), qz::ZORDER::Pause);
  reconnectOverlay_->SetTag(kReconnectTag);
}

}  // namespace client
