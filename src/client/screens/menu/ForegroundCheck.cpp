/*
 * Blocks the UI and changes the heartbeat gap on a return to the foreground; a heartbeat reply,
 * going to the background or leaving the scene undoes both.
 */
#include "client/screens/menu/ForegroundCheck.h"

#include "client/app/ModuleControl.h"
#include "client/app/Services.h"
#include "client/net/NetManager.h"
#include "engine/scene/Director.h"

namespace client {

void ForegroundCheck::onEnter() {
  Hold(GetDirector().OnForeground([this] { Start(); }));
  Hold(GetDirector().OnBackground([this] { Finish(); }));
}

void ForegroundCheck::Start() {
  g_MC->SetEnableUI(false);
  g_Net->SetHeartbeatGap(qz::Rules().HB_GAP_BATTLE);
  heartbeat_ = g_Net->Register<qz::RequestID::Heartbeat>([this] { Finish(); });
  g_Net->SendPrivate(qz::RequestID::Heartbeat);
}

void ForegroundCheck::Finish() {
  // The token doubles as the running flag, so Finish() may be called from every exit, even when no
  // check was started.
  if (!heartbeat_) return;
  g_MC->SetEnableUI(true);
  g_Net->SetHeartbeatGap(qz::Rules().HB_GAP_NORMAL);
  heartbeat_.Cancel();
}

}  // namespace client
